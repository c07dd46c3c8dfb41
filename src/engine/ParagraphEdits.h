#pragma once

// The edits of a page's text: replacing a paragraph with new text (in its own fonts where they can
// draw it, in installed stand-ins where they cannot, laid out where its lines were), deleting and
// moving a paragraph, and adding new text. Each runs as one PageTransaction, so no other text on the
// page moves. A block must come from the analysis of the page as it is now; it is stale after the
// edit. On a failure the page is left as it was (but for a failed repair), and the caller discards
// the document anyway.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fpdfview.h>

#include "engine/EditOutcome.h"
#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/RGBA.h"
#include "engine/TextBlock.h"
#include "engine/TextObject.h"

namespace tolva {

// Writes `runs` (styles index block.styles) in place of the paragraph, in its own fonts where they
// can draw the text and in installed stand-ins where they cannot, laid out from where its lines start
// to its right edge, or to `width` past the start of its continuation lines. `fontCharacters` holds
// the characters the document is known to show per font name. `knownOrigins` are the page's
// character origins when they were read with the text objects the block came from (as
// PageTransaction takes them). Throws pageOutOfRange or editFailed.
EditOutcome replaceParagraph(EngineDocument& document, const TextBlock& block, int pageIndex,
                             const std::vector<StyledText>& runs, std::optional<double> width,
                             const CharactersByFont& fontCharacters, const OriginSnapshot* knownOrigins = nullptr);
// A paragraph as replaceParagraph (without a width) would set a text, line by line, with nothing
// written: what an editor over the paragraph shows while the user types. Points in page space.
struct ParagraphLayout {
    // A word, or a stretch of text the page sets as one (a kept line's object, a leader's dots), where
    // it starts and how far it advances.
    struct Span {
        std::string text;
        double x = 0;
        double width = 0;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Line {
        double baseline = 0;
        std::vector<Span> spans;  // in order; the spaces between them are the room between them
        bool endsHard = false;    // ended by a line break in the text
        bool isKept = false;      // one of the paragraph's own lines that the edit leaves as it is
        friend bool operator==(const Line&, const Line&) = default;
    };
    std::vector<Line> lines;
    double left = 0;   // where the lines start, the leftmost
    double right = 0;  // the edge the lines wrap at
};

// Lays out texts for one paragraph of a loaded page, as often as asked (at every key of an editor):
// its objects are found once, and where its lines go is worked out once per shape of the edit.
// Upright paragraphs only; for others every layout is empty. Takes the engine lock; throws
// editFailed (ParagraphEdits::kPageChanged) when the block's objects are not on the page.
class ParagraphPreview {
public:
    ParagraphPreview(std::shared_ptr<EnginePage> page, TextBlock block);
    ~ParagraphPreview();
    ParagraphPreview(const ParagraphPreview&) = delete;
    ParagraphPreview& operator=(const ParagraphPreview&) = delete;

    // `runs` (styles index the block's styles) as they would be set. Stand-in fonts are loaded into
    // the page's document. Throws editFailed as replaceParagraph does (no stand-in for a letter).
    ParagraphLayout layout(const std::vector<StyledText>& runs, const CharactersByFont& fontCharacters);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Removes the paragraph's text objects. Throws pageOutOfRange or editFailed.
void deleteParagraph(EngineDocument& document, const TextBlock& block, int pageIndex,
                     const OriginSnapshot* knownOrigins = nullptr);
// Moves the paragraph by (dx, dy) in page space, its clip with it. Throws pageOutOfRange or editFailed.
void moveParagraph(EngineDocument& document, const TextBlock& block, int pageIndex, double dx, double dy,
                   const OriginSnapshot* knownOrigins = nullptr);
// Writes `text` one object per line in an installed font, embedded, the first baseline starting at
// (x, y), each next one 1.25 x the font's size lower (or `lineHeight` lower without the font's
// leading); blank lines keep their place. The union of the new objects' bounds, all zeros when
// nothing was written. Throws pageOutOfRange or editFailed.
Rect addText(EngineDocument& document, std::string_view text, int pageIndex, const Font& font, RGBA color,
             double lineHeight, double x, double y, bool useFontLeading);

namespace ParagraphEdits {

// The message of an edit whose block no longer matches the page.
inline constexpr const char* kPageChanged = "The page changed since this paragraph was read. Try again.";
// The message of an edit handed a distance, width or position that is no finite number.
inline constexpr const char* kNotANumber = "The edit's position or size isn't a finite number.";

// The page objects of a block's text objects, in order, after checking that each is still a text
// object at its index and origin. Throws editFailed kPageChanged at the first that is not. Lock held
// by the caller.
std::vector<FPDF_PAGEOBJECT> locateObjects(const EnginePage& page, const std::vector<TextObject>& objects);

// Whether a paragraph's own font may draw a character (a grapheme cluster): spaces, tabs and line
// breaks always; in an embedded font what the document is known to show in it (`coverage`); in a
// standard font Latin-1; in any other font ASCII; and in each case only what the font's encoding can
// write. Never without a font.
bool canKeep(std::string_view character, FPDF_FONT paragraphFont, bool isEmbedded, const std::set<char32_t>& coverage,
             bool isStandard);
// The 14 standard PDF font names.
const std::set<std::string, std::less<>>& standardFontNames();

}  // namespace ParagraphEdits
}  // namespace tolva
