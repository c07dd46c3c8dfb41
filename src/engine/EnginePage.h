#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fpdf_text.h>
#include <fpdfview.h>

#include "engine/EditOutcome.h"
#include "engine/EngineDocument.h"
#include "engine/EngineImage.h"
#include "engine/Geometry.h"
#include "engine/LayoutRepair.h"
#include "engine/ObjectTexts.h"
#include "engine/TextBlock.h"
#include "engine/TextObject.h"
#include "pdfium/PDFiumText.h"

namespace tolva {

// One loaded page of an EngineDocument. It holds its document, so the document closes after it.
class EnginePage {
public:
    EnginePage(std::shared_ptr<EngineDocument> document, FPDF_PAGE handle, int index);
    ~EnginePage();

    EnginePage(const EnginePage&) = delete;
    EnginePage& operator=(const EnginePage&) = delete;

    const std::shared_ptr<EngineDocument>& document() const { return document_; }
    FPDF_PAGE handle() const { return handle_; }
    int index() const { return index_; }

    Size size() const;
    // The crop box, else the media box, normalised; else (0, 0, width, height). Lock held by the caller.
    Rect visibleBox() const;
    int objectCount() const;
    // The page's whole text, empty when it has none.
    std::string text() const;
    // The page's text objects in page-object order.
    std::vector<TextObject> textObjects() const;
    // The page at `scale` pixels per point on white, annotations drawn; none for a size that is not
    // positive, not finite or over the pixel budget.
    std::optional<EngineImage> render(double scale) const;

    // Lock held by the caller.
    std::optional<ObjectStyle> objectStyle(int index) const;
    // One slot per object index (absent where PDFium gives no object). Lock held by the caller.
    std::vector<std::optional<ObjectStyle>> objectStyles() const;

    // Every edit runs, in one hold of the lock: characterOrigins, the object changes, commit, and
    // EngineDocument::restoreLayout with the snapshot less the objects the edit replaced or removed.

    // Records the page's object styles for the repair, then writes the page's content anew.
    // Throws editFailed; the styles stay recorded even then.
    void commit();
    // The character origins of every text object, in page-object order.
    OriginSnapshot characterOrigins() const;
    // Sets the colours of `saved` (styles recorded at a commit) again on the objects whose colours
    // came back different; the number of objects recoloured. Lock held by the caller.
    int reapplyColors(const std::vector<std::optional<ObjectStyle>>& saved);

    // Writes new text in place of a paragraph and commits the page, without the layout repair (that
    // is the caller's, EngineDocument::replaceParagraph). Throws editFailed.
    EditOutcome relayoutParagraph(const TextBlock& block, const std::vector<StyledText>& runs,
                                  std::optional<double> width, const CharactersByFont& fontCharacters);
    // Whether a paragraph's own font may draw a character (a grapheme cluster): spaces, tabs and line
    // breaks always; in an embedded font what the document is known to show in it (`coverage`); in
    // a standard font Latin-1; in any other font ASCII; and in each case only what the font's
    // encoding can write. Never without a font.
    static bool canKeep(std::string_view character, FPDF_FONT paragraphFont, bool isEmbedded,
                        const std::set<char32_t>& coverage, bool isStandard);
    // The 14 standard PDF font names.
    static const std::set<std::string, std::less<>>& standardFontNames();
    // The page objects of a block's text objects, in order, after checking that each is still a text
    // object at its index and origin. Throws editFailed "The page changed since this paragraph was
    // read. Try again." at the first that is not. Lock held by the caller.
    std::vector<FPDF_PAGEOBJECT> locateObjects(const std::vector<TextObject>& objects) const;

    // Reads one text object whose text (objectTexts) is known; lock held.
    static TextObject readTextObject(FPDF_PAGEOBJECT object, ObjectText text, int objectIndex);
    // A font's base name as UTF-8, empty when unknown. Lock held by the caller.
    static std::string fontBaseName(FPDF_FONT font);

    // The message of an edit handed a distance, width or position that is no finite number.
    static constexpr const char* kNotANumber = "The edit's position or size isn't a finite number.";

    // The message of an edit whose page content could not be regenerated.
    static constexpr const char* kRewriteFailed = "The page couldn't be rewritten.";

    // What PDFium's text page reports for a hyphen at the end of a line.
    static constexpr char16_t kLineEndHyphen = PDFiumText::kLineEndHyphen;

    // The pixel budget of render: at most this many pixels a side and in all.
    static constexpr long long kMaxRenderSide = 32767;
    static constexpr long long kMaxRenderPixels = 1LL << 28;

private:
    std::shared_ptr<EngineDocument> document_;
    FPDF_PAGE handle_;
    int index_;
};

}  // namespace tolva
