#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <fpdfview.h>

#include "engine/EngineError.h"
#include "engine/Font.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"

namespace tolva {

class EnginePage;

// A font's base name (subset prefix included; empty for text without a font) -> the characters
// the document shows in it.
using CharactersByFont = std::map<std::string, std::set<char32_t>>;

// One open PDF in the engine: opened from bytes, its pages, saved to bytes, and the fonts loaded into
// it. It owns a copy of the bytes it was opened from for its whole life, since PDFium reads from them
// lazily. Every page keeps its document alive. What is done to a document lives with each feature:
// a page edit runs as a PageTransaction; paragraph edits are in ParagraphEdits.h, image
// recompression in ImageRecompression.h, the recognised-text layer in RecognizedTextLayer.h.
class EngineDocument : public std::enable_shared_from_this<EngineDocument> {
public:
    enum class SaveMode { full, incremental };

    // Throws EngineError: passwordRequired, badPassword or cannotOpen(code).
    static std::shared_ptr<EngineDocument> open(std::span<const uint8_t> bytes,
                                                const std::optional<std::string>& password = std::nullopt);
    ~EngineDocument();

    EngineDocument(const EngineDocument&) = delete;
    EngineDocument& operator=(const EngineDocument&) = delete;

    int pageCount() const;
    // A freshly loaded page; throws pageOutOfRange(index).
    std::shared_ptr<EnginePage> page(int index);
    // The whole document as bytes; throws saveFailed, also when the bytes would not open again with
    // every page that loads now. Once saves must be full, an incremental save is a full one.
    std::vector<uint8_t> data(SaveMode mode = SaveMode::full);
    // From now on every save writes the whole file anew: an incremental save appends to the bytes
    // the document was opened from, and would hand out again what redaction removed.
    void requireFullSaves() { requiresFullSaves_ = true; }

    // The characters the document shows, per font, pages that cannot be loaded left out. Releases the
    // lock between pages. Callers that ask again after edits keep a FontCharacterCache instead.
    CharactersByFont charactersByFont();

    // Lock held by the caller for every use of the handle; a checked build stops a caller without it.
    FPDF_DOCUMENT handle(std::source_location where = std::source_location::current()) const
    {
        return pdfium_->handle(where);
    }
    // Fonts loaded into this document by PostScript name; closed with the document. Lock held.
    std::map<std::string, FPDF_FONT>& loadedFonts(std::source_location where = std::source_location::current())
    {
        EngineLock::assertHeldForHandle(where);
        return loadedFonts_;
    }
    // An installed font embedded into this document (as a TrueType CID font), once per PostScript
    // name; the handle belongs to the document. Null when the font makes no file PDFium accepts.
    FPDF_FONT loadFont(const Font& font);

    // The save flags handed to FPDF_SaveAsCopy for a mode: the engine embeds whole installed fonts,
    // which are subset on the way out.
    static SaveFlags saveFlags(SaveMode mode)
    {
        return {mode == SaveMode::full ? SaveFlags::Kind::full : SaveFlags::Kind::incremental, true};
    }

private:
    explicit EngineDocument(std::shared_ptr<PDFiumDocument> pdfium);

    std::shared_ptr<PDFiumDocument> pdfium_;
    std::map<std::string, FPDF_FONT> loadedFonts_;
    bool requiresFullSaves_ = false;
};

}  // namespace tolva
