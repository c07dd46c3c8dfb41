// Fuzz target over the PDF framework: open, read text and selections, find, read annotations, mark
// up and draw, take a page out, set the attributes, make a clean save, and read the save back. Every
// save handed out must open again with the document's pages (each page that loaded before loads
// again), as an independent reader (plain PDFium) and the framework see it.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QPainterPath>

#include <fpdfview.h>

#include "fuzz/FuzzCheck.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"

namespace {

using namespace tolva;

// Pages looked at per input: enough for every path, few enough for a quick run.
constexpr int kPagesExamined = 6;

void examine(PDFDocument& doc, int index)
{
    const auto page = doc.page(index);
    if (!page)
        return;
    const QString text = page->string();
    const int length = int(std::min<qsizetype>(text.size(), 40));
    if (const auto selection = page->selection(0, length)) {
        (void)selection->string();
        const Rect bounds = selection->bounds(*page);
        (void)selection->selectionsByLine();
        if (auto highlight = PDFAnnotation::create(bounds, PDFAnnotation::highlightType))
            page->addAnnotation(highlight);
    }
    (void)page->characterBounds(0);
    auto annotations = page->annotations();
    for (const auto& annotation : annotations) {
        (void)annotation->type();
        (void)annotation->bounds();
        (void)annotation->contents();
        (void)annotation->color();
    }
    if (!annotations.empty())
        page->removeAnnotation(annotations.front());
    const Rect box = page->bounds(PDFPage::Box::crop);
    if (auto ink = PDFAnnotation::create(Rect(box.origin.x, box.origin.y, 50, 50), PDFAnnotation::inkType)) {
        QPainterPath path;
        path.moveTo(5, 5);
        path.lineTo(40, 30);
        ink->addPath(path);
        page->addAnnotation(ink);
    }
    (void)page->thumbnail(QSize(48, 48));
}

// The save as plain PDFium reads it: the document's page count, and every page that loads in the
// document loads there.
void checkSave(const PDFDocument& doc, const QByteArray& bytes)
{
    EngineLock lock;
    const int count = doc.pageCount();
    FPDF_DOCUMENT copy = FPDF_LoadMemDocument64(bytes.constData(), size_t(bytes.size()), nullptr);
    TOLVA_FUZZ_CHECK(copy, "a save that PDFium cannot open");
    TOLVA_FUZZ_CHECK(FPDF_GetPageCount(copy) == count, "a save with another page count");
    for (int i = 0; i < count; ++i) {
        FPDF_PAGE before = FPDF_LoadPage(PDFiumAccess::handle(doc), i);
        if (!before)
            continue;
        FPDF_ClosePage(before);
        FPDF_PAGE after = FPDF_LoadPage(copy, i);
        TOLVA_FUZZ_CHECK(after, "a page that loaded before does not load from the save");
        FPDF_ClosePage(after);
    }
    FPDF_CloseDocument(copy);
    const auto reread = PDFDocument::fromData(bytes);
    TOLVA_FUZZ_CHECK(reread, "a save that the framework cannot open");
    TOLVA_FUZZ_CHECK(reread->pageCount() == count, "a save that the framework reads with another page count");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto opened = PDFDocument::open(bytes);
    if (!opened.document)
        return 0;
    PDFDocument& doc = *opened.document;

    // A clean save of the untouched document first: no change may lose anything.
    if (const auto untouched = doc.savedData())
        checkSave(doc, untouched->bytes);

    const int examined = std::min(doc.pageCount(), kPagesExamined);
    for (int i = 0; i < examined; ++i)
        examine(doc, i);
    (void)doc.find(QStringLiteral("e"));
    (void)doc.outlineRoot();
    // A removed page exercises the clean-up of references to it.
    if (doc.pageCount() > 1) {
        auto removed = doc.removePage(doc.pageCount() - 1);
        TOLVA_FUZZ_CHECK(removed, "a page that loaded could not be removed");
        doc.movePage(0, doc.pageCount() - 1);
    }
    doc.setAttributes({{QString::fromLatin1(PDFDocument::titleAttribute), QStringLiteral("Fuzz")}});
    if (const auto saved = doc.savedData())
        checkSave(doc, saved->bytes);
    return 0;
}
