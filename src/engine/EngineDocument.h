#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <fpdf_save.h>
#include <fpdfview.h>

#include "engine/EngineError.h"
#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/RGBA.h"

namespace tolva {

class EnginePage;

// The look of one page object, kept across a content regeneration.
struct ObjectStyle {
    int type = 0;  // PDFium's page object type: 1 text, 2 path, 3 image, 4 shading, 5 form
    Rect bounds;
    std::optional<RGBA> fill;    // absent for a pattern fill or when PDFium gives none
    std::optional<RGBA> stroke;  // likewise for the stroke
    friend bool operator==(const ObjectStyle&, const ObjectStyle&) = default;
};

// A font's base name (subset prefix included; empty for text without a font) -> the characters
// the document shows in it.
using CharactersByFont = std::map<std::string, std::set<char32_t>>;

// Collects the bytes of one save. writeBlock is PDFium's WriteBlock callback.
struct DataWriter {
    std::vector<uint8_t> data;
    static int writeBlock(FPDF_FILEWRITE* record, const void* bytes, unsigned long count);
};

// One open PDF in the engine. It owns a copy of the bytes it was opened from for its whole life,
// since PDFium reads from them lazily. Every page keeps its document alive.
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
    // The whole document as bytes; throws saveFailed.
    std::vector<uint8_t> data(SaveMode mode = SaveMode::full);

    // The characters the document shows, per font. Releases the lock between pages.
    CharactersByFont charactersByFont();

    // Whether an image object's rendered bitmap has a pixel with alpha below 250. Lock held by the caller.
    bool imageHasTransparency(FPDF_PAGEOBJECT image) const;

    FPDF_DOCUMENT handle() const { return handle_; }
    // Fonts loaded into this document by PostScript name; closed with the document.
    std::map<std::string, FPDF_FONT>& loadedFonts() { return loadedFonts_; }
    // An installed font embedded into this document (as a TrueType CID font), once per PostScript
    // name; the handle belongs to the document. Null when the font makes no file PDFium accepts.
    FPDF_FONT loadFont(const Font& font);
    // Object styles per page index, stored by content commit for layout repair.
    std::map<int, std::vector<std::optional<ObjectStyle>>>& pendingStyles() { return pendingStyles_; }

    // Repairs a page after its content was committed: characters of the objects in `before` (one
    // origin list per text object the edit left alone, in page order) that the rewrite moved go back
    // where they were, colours recorded at the commit that came back changed are set again, and the
    // page is rewritten once more when anything was corrected. Lists without a partner are skipped.
    // Runs inside the caller's hold of the lock; throws pageOutOfRange or editFailed.
    void restoreLayout(int pageIndex, const std::vector<std::vector<Point>>& before);

    // The save flags handed to FPDF_SaveAsCopy for a mode.
    static int saveFlags(SaveMode mode) { return mode == SaveMode::full ? 10 : 9; }

private:
    EngineDocument(FPDF_DOCUMENT handle, std::unique_ptr<uint8_t[]> bytes);

    FPDF_DOCUMENT handle_;
    std::unique_ptr<uint8_t[]> bytes_;
    std::map<std::string, FPDF_FONT> loadedFonts_;
    std::map<int, std::vector<std::optional<ObjectStyle>>> pendingStyles_;
};

}  // namespace tolva
