// Embedding installed fonts into an engine document.

#include <limits>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/FontResolver.h"
#include "pdfium/EngineLock.h"

namespace tolva {

FPDF_FONT EngineDocument::loadFont(const Font& font)
{
    EngineLock lock;
    if (auto it = loadedFonts_.find(font.postScriptName); it != loadedFonts_.end())
        return it->second;
    // The font service has a lock of its own and never takes this one: reading the tables here,
    // with the engine lock held, cannot deadlock.
    const auto file = FontResolver::sfntData(font);
    if (!file || file->empty() || file->size() > std::numeric_limits<uint32_t>::max())
        return nullptr;
    // Always a TrueType CID font, CFF-based ("OTTO") files included: PDFium files them as FontFile2
    // and subsets them as OpenType when the document is saved.
    FPDF_FONT handle = FPDFText_LoadFont(this->handle(), file->data(), static_cast<uint32_t>(file->size()),
                                         FPDF_FONT_TRUETYPE, 1);
    if (!handle)
        return nullptr;  // nothing cached: a later call tries again
    loadedFonts_.emplace(font.postScriptName, handle);
    return handle;
}

}  // namespace tolva
