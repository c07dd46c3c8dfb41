/*
 * Builds a blank page and an empty document, lets the caller draw into a list of objects, moves
 * those objects into the page and writes the document out. The engine lock covers the drawing and
 * the content step and is released before the page joins the document.
 */
#include "pdf/PDFPageDrawing.h"

#include <fpdf_edit.h>

#include "pdf/PDFAppearance.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"

namespace tolva::PDFPageDrawing {

std::optional<QByteArray> onePageData(Size size, const Draw& draw)
{
    if (!allFinite({size.width, size.height}) || !(size.width > 0) || !(size.height > 0))
        return std::nullopt;
    const auto page = PDFPage::blank(Rect(0, 0, size.width, size.height));
    const auto document = PDFDocument::create();
    if (!page || !document)
        return std::nullopt;
    {
        EngineLock lock;
        FPDF_PAGE handle = PDFiumAccess::handle(*page);
        if (!handle)
            return std::nullopt;
        PDFAppearance drawing(*PDFiumAccess::store(*page), size);
        if (draw)
            draw(drawing);
        // The page takes each object, also one it fails to place.
        for (FPDF_PAGEOBJECT object : PDFiumAccess::take(drawing))
            FPDFPage_InsertObject(handle, object);
        // Inserted objects reach the page's content stream only here, so this follows the last
        // insertion and precedes the copy and save.
        if (!FPDFPage_GenerateContent(handle))
            return std::nullopt;
    }
    page->contentDidChange();
    if (!document->insertPage(page, 0))
        return std::nullopt;
    return document->data();
}

}  // namespace tolva::PDFPageDrawing
