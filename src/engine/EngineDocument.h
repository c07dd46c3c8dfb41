#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fpdfview.h>

#include "engine/EditOutcome.h"
#include "engine/EngineError.h"
#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/RGBA.h"
#include "pdfium/PDFiumDocument.h"

namespace tolva {

class EnginePage;
struct StyledText;
struct TextBlock;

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

    // The characters the document shows, per font, pages that cannot be loaded left out. Releases the
    // lock between pages. Callers that ask again after edits keep a FontCharacterCache instead.
    CharactersByFont charactersByFont();

    // Whether an image object has a mask under which a pixel of it has alpha below 250 (tested at the
    // image's own pixel size). Lock held by the caller.
    bool imageHasTransparency(FPDF_PAGEOBJECT image) const;

    FPDF_DOCUMENT handle() const { return pdfium_->handle(); }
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

    // --- Editing the text of a page. Each edit holds the lock throughout and runs in one order: the
    // snapshot of character origins, the object changes, the commit and the layout repair, so that no
    // other text on the page moves. A block must come from the analysis of the page as it is now;
    // it is stale after the edit. On a failure the page is left as it was (except when the repair
    // itself fails), and the caller discards the document anyway.

    // Writes `runs` (styles index block.styles) in place of the paragraph, in its own fonts where
    // they can draw the text and in installed stand-ins where they cannot, laid out from where its
    // lines start to its right edge, or to `width` past the start of its continuation lines.
    // `fontCharacters` holds the characters the document is known to show per font name.
    // Throws pageOutOfRange or editFailed.
    EditOutcome replaceParagraph(const TextBlock& block, int pageIndex, const std::vector<StyledText>& runs,
                                 std::optional<double> width, const CharactersByFont& fontCharacters);
    // Removes the paragraph's text objects. Throws pageOutOfRange or editFailed.
    void deleteParagraph(const TextBlock& block, int pageIndex);
    // Moves the paragraph by (dx, dy) in page space, its clip with it. Throws pageOutOfRange or editFailed.
    void moveParagraph(const TextBlock& block, int pageIndex, double dx, double dy);
    // Writes `text` one object per line in an installed font, embedded, the first baseline starting
    // at (x, y), each next one 1.25 x the font's size lower (or `lineHeight` lower without the font's
    // leading); blank lines keep their place. The union of the new objects' bounds, all zeros when
    // nothing was written. Throws pageOutOfRange or editFailed.
    Rect addText(std::string_view text, int pageIndex, const Font& font, RGBA color, double lineHeight, double x,
                 double y, bool useFontLeading);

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
    std::map<int, std::vector<std::optional<ObjectStyle>>> pendingStyles_;
};

}  // namespace tolva
