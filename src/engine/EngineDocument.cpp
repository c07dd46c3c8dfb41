#include "engine/EngineDocument.h"

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/EnginePage.h"
#include "engine/FontCharacters.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"

namespace tolva {

EngineDocument::EngineDocument(std::shared_ptr<PDFiumDocument> pdfium)
    : pdfium_(std::move(pdfium))
{
}

std::shared_ptr<EngineDocument> EngineDocument::open(std::span<const uint8_t> input,
                                                     const std::optional<std::string>& password)
{
    PDFiumDocument::OpenResult opened = PDFiumDocument::open(input, password);
    if (!opened.document) {
        switch (opened.failure.kind) {
        case PDFiumDocument::OpenFailure::Kind::passwordRequired:
            throw EngineError::passwordRequired();
        case PDFiumDocument::OpenFailure::Kind::badPassword:
            throw EngineError::badPassword();
        case PDFiumDocument::OpenFailure::Kind::damaged:
        case PDFiumDocument::OpenFailure::Kind::cannotOpen:
            break;
        }
        throw EngineError::cannotOpen(static_cast<long>(opened.failure.code));
    }
    return std::shared_ptr<EngineDocument>(new EngineDocument(std::move(opened.document)));
}

EngineDocument::~EngineDocument()
{
    EngineLock lock;
    for (auto& [name, font] : loadedFonts_)
        FPDFFont_Close(font);
    // The document itself closes after its fonts, with pdfium_, and frees its bytes after that.
}

int EngineDocument::pageCount() const
{
    EngineLock lock;
    return FPDF_GetPageCount(handle());
}

std::shared_ptr<EnginePage> EngineDocument::page(int index)
{
    EngineLock lock;
    if (index < 0 || index >= FPDF_GetPageCount(handle()))
        throw EngineError::pageOutOfRange(index);
    FPDF_PAGE page = FPDF_LoadPage(handle(), index);
    if (!page)
        throw EngineError::pageOutOfRange(index);
    return std::make_shared<EnginePage>(shared_from_this(), page, index);
}

std::vector<uint8_t> EngineDocument::data(SaveMode mode)
{
    EngineLock lock;
    std::optional<std::vector<uint8_t>> saved = pdfium_->save(saveFlags(requiresFullSaves_ ? SaveMode::full : mode));
    // Bytes that would not open with every page are never handed out as a save.
    if (!saved || !pdfium_->saveHolds(*saved, FPDF_GetPageCount(pdfium_->handle())))
        throw EngineError::saveFailed();
    return std::move(*saved);
}

CharactersByFont EngineDocument::charactersByFont()
{
    // Page by page; a page that cannot be loaded is skipped, not the whole table lost.
    FontCharacterCache cache;
    return cache.table(*this, 0);
}

}  // namespace tolva
