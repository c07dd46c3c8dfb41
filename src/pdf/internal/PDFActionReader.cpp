/*
 * Turns PDFium's destination and action handles into PDFDestination and PDFAction values. action()
 * picks the kind from PDFium's action type and fills in only what that kind carries, calling
 * destination() for a jump inside the document. The values point at a page through its object
 * number and the weak document pointer, so they hold no PDFium handle.
 */
#include "pdf/internal/PDFActionReader.h"

#include <fpdf_tolva_doc.h>

#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/PDFiumString.h"

namespace tolva {

PDFActionReader::PDFActionReader(std::weak_ptr<const PDFDocument> document, FPDF_DOCUMENT handle)
    : document_(std::move(document)), handle_(handle)
{
}

std::optional<PDFDestination> PDFActionReader::destination(FPDF_DEST dest) const
{
    if (!dest)
        return std::nullopt;
    // By page object, so that the destination follows the page wherever it moves.
    uint32_t number = FPDFTolva_GetDestPageObjectNumber(handle_, dest);
    // Zero means that no page object number was found; the destination's page index is then looked
    // up and turned into one. If the index is negative too, the destination keeps number 0.
    if (!number) {
        const int index = FPDFDest_GetDestPageIndex(handle_, dest);
        if (index >= 0)
            number = FPDFTolva_GetPageObjectNumber(handle_, index);
    }
    PDFDestination destination(document_, number);
    FPDF_BOOL hasX = false, hasY = false, hasZoom = false;
    FS_FLOAT x = 0, y = 0, zoom = 0;
    // Each value has its own flag, so one that the destination leaves open stays as PDFDestination
    // set it and is not mistaken for 0.
    if (FPDFDest_GetLocationInPage(dest, &hasX, &hasY, &hasZoom, &x, &y, &zoom)) {
        if (hasX)
            destination.x = x;
        if (hasY)
            destination.y = y;
        if (hasZoom)
            destination.zoom = zoom;
    }
    return destination;
}

PDFAction PDFActionReader::action(FPDF_ACTION action) const
{
    PDFAction a;
    switch (FPDFAction_GetType(action)) {
    case PDFACTION_GOTO:
        a.kind = PDFAction::Kind::goTo;
        a.destination = destination(FPDFAction_GetDest(handle_, action));
        break;
    case PDFACTION_REMOTEGOTO:
        a.kind = PDFAction::Kind::remoteGoTo;
        break;
    case PDFACTION_URI: {
        a.kind = PDFAction::Kind::uri;
        const QByteArray uri = qbytes(PDFiumString::bytes(
            [&](auto buffer, unsigned long length) { return FPDFAction_GetURIPath(handle_, action, buffer, length); }));
        // An empty address leaves a.uri as constructed, while the kind still says uri.
        if (!uri.isEmpty())
            a.uri = QString::fromUtf8(uri);
        break;
    }
    case PDFACTION_LAUNCH:
        a.kind = PDFAction::Kind::launch;
        break;
    default:
        a.kind = PDFAction::Kind::other;
        break;
    }
    return a;
}

}  // namespace tolva
