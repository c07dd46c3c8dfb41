#include "pdf/PDFPageEditCycle.h"

#include <fpdf_annot.h>
#include <fpdf_edit.h>
#include <fpdf_tolva_doc.h>
#include <fpdf_tolva_redact.h>

#include "engine/EngineDocument.h"
#include "engine/Redaction.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "pdfium/PDFiumPage.h"

namespace tolva {
namespace {

// The copy is read once by the engine: a plain full save, no fonts of the framework's own to subset.
constexpr SaveFlags kCopySave{SaveFlags::Kind::full, false};

// The edited bytes, opened with the password of the page's document: bytes of the whole document
// (saved for undo, say) are locked as it is.
std::shared_ptr<PDFiumDocument> openEdited(const PDFPage& page, std::span<const uint8_t> edited)
{
    return PDFiumDocument::open(edited, PDFiumAccess::store(page)->password()).document;
}

}  // namespace

std::optional<std::vector<uint8_t>> PDFPageEditCycle::uprightBytes(const PDFPage& page)
{
    const auto store = PDFiumDocument::createEmpty();
    if (!store)
        return std::nullopt;
    EngineLock lock;
    // The copy takes the value of a field being typed into.
    if (const auto document = page.document())
        PDFiumAccess::endFieldEdit(*document);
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
    EngineLock lock;
    const auto opened = openEdited(page, edited);
    if (!opened)
        return false;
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

bool PDFPageEditCycle::putBack(PDFPage& page, EngineDocument& edited)
{
    EngineLock lock;
    // Installed fonts are embedded whole and cut down to what the page shows by a save only; a copy
    // that has pages beyond its first comes back by its first alone, as its bytes do.
    if (!edited.loadedFonts().empty() || FPDF_GetPageCount(edited.handle()) != 1) {
        try {
            return putBack(page, edited.data(EngineDocument::SaveMode::full));
        } catch (const EngineError&) {
            return false;
        }
    }
    const unsigned int number = page.objectNumber();
    if (!FPDFTolva_ReplacePagesContent(PDFiumAccess::documentHandle(page), &number, edited.handle(), 1))
        return false;
    // The loaded page still holds the content it parsed before.
    PDFiumAccess::reload(page);
    return true;
}

bool PDFPageEditCycle::putBack(const std::vector<std::shared_ptr<PDFPage>>& pages, std::span<const uint8_t> edited)
{
    if (pages.empty() || !pages.front())
        return false;
    EngineLock lock;
    const auto opened = openEdited(*pages.front(), edited);
    if (!opened)
        return false;
    std::vector<unsigned int> numbers;
    for (const auto& page : pages) {
        if (!page || PDFiumAccess::store(*page) != PDFiumAccess::store(*pages.front()))
            return false;
        numbers.push_back(page->objectNumber());
    }
    if (!FPDFTolva_ReplacePagesContent(PDFiumAccess::documentHandle(*pages.front()), numbers.data(), opened->handle(),
                                       static_cast<unsigned long>(numbers.size())))
        return false;
    for (const auto& page : pages)
        PDFiumAccess::reload(*page);
    return true;
}

std::optional<PDFPageEditCycle::Cleared> PDFPageEditCycle::putBackRedacted(PDFPage& page, std::span<const uint8_t> edited,
                                                                           const std::vector<Rect>& marks)
{
    EngineLock lock;
    if (!putBack(page, edited))
        return std::nullopt;
    Cleared cleared;
    if (FPDF_PAGE handle = PDFiumAccess::handle(page)) {
        const int annotationsBefore = FPDFPage_GetAnnotCount(handle);
        // Taken here (clearBesideContent takes it too) to tell whether there was any.
        cleared.besideContent = FPDFTolva_RemovePagePrivateData(handle);
        cleared.annotations = clearBesideContent(handle, marks);
        cleared.besideContent = cleared.besideContent || FPDFPage_GetAnnotCount(handle) != annotationsBefore;
    }
    // Annotations and form fields may have gone: the page is drawn anew and the form read again.
    page.appearanceDidChange();
    if (const auto document = page.document())
        PDFiumAccess::fieldsDidChange(*document);
    return cleared;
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

std::optional<std::vector<uint8_t>> PDFPageEditCycle::applyInEngine(PDFPage& page, const EngineEdit& edit)
{
    auto before = uprightBytes(page);
    if (!before)
        return std::nullopt;
    const auto copy = EngineDocument::open(*before);
    if (!edit(*copy) || !putBack(page, *copy))
        return std::nullopt;
    return before;
}

}  // namespace tolva
