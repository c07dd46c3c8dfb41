#include "pdf/PDFPageEditCycle.h"

#include <fpdf_edit.h>
#include <fpdf_tolva_doc.h>

#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "pdfium/PDFiumPage.h"

namespace tolva {
namespace {

// The copy is read once by the engine: a plain full save, no fonts of the framework's own to subset.
constexpr SaveFlags kCopySave{SaveFlags::Kind::full, false};

}  // namespace

std::optional<std::vector<uint8_t>> PDFPageEditCycle::uprightBytes(const PDFPage& page)
{
    const auto store = PDFiumDocument::createEmpty();
    if (!store)
        return std::nullopt;
    EngineLock lock;
    FPDF_PAGE source = PDFiumAccess::handle(page);
    if (!source || !FPDFTolva_ImportPage(store->handle(), source, 0))
        return std::nullopt;
    {
        FPDF_PAGE copy = FPDF_LoadPage(store->handle(), 0);
        if (!copy)
            return std::nullopt;
        const PDFiumPage held(copy);
        FPDFPage_SetRotation(copy, 0);
    }
    return store->save(kCopySave);
}

bool PDFPageEditCycle::putBack(PDFPage& page, std::span<const uint8_t> edited)
{
    const auto opened = PDFiumDocument::open(edited).document;
    if (!opened)
        return false;
    EngineLock lock;
    FPDF_PAGE source = FPDF_LoadPage(opened->handle(), 0);
    if (!source)
        return false;
    const PDFiumPage held(source);
    if (!FPDFTolva_ReplacePageContent(PDFiumAccess::documentHandle(page), page.objectNumber(), source))
        return false;
    // The loaded page still holds the content it parsed before.
    PDFiumAccess::reload(page);
    return true;
}

std::optional<std::vector<uint8_t>> PDFPageEditCycle::apply(PDFPage& page, const Edit& edit)
{
    auto before = uprightBytes(page);
    if (!before)
        return std::nullopt;
    const auto after = edit(*before);
    if (!after || !putBack(page, *after))
        return std::nullopt;
    return before;
}

}  // namespace tolva
