#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "engine/EditOutcome.h"
#include "engine/EngineDocument.h"
#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/ParagraphEdits.h"
#include "engine/RGBA.h"
#include "engine/TextBlock.h"
#include "engine/TextStyle.h"

namespace tolva {

class DocumentSession;
class PDFPage;

// The window's link between the page view and the engine for paragraph editing. It answers the
// page view's questions (which paragraph lies under the pointer, which style new text near a point
// takes, which typed letters a paragraph's fonts lack) and carries out the paragraph edits: replace,
// delete, move and add text. Each edit sends the page through the engine in the one-page edit cycle
// (PageEdits::rewritePage): the engine works on the page alone and upright, and what it wrote
// becomes what the page draws as one undoable step. The engine never sees the user's document; a
// failure anywhere leaves the document, its undo history and the cached paragraphs as they were.
//
// Paragraphs are analysed once per page content and kept; points and frames are in page space,
// whatever the page's rotation. The characters each font of the document shows (what tells the
// engine whether a subset font can draw a new letter) are gathered off the main thread once per
// revision of the document; an edit never waits for them but uses what is known, together with
// what the page itself shows.
//
// Made by the session on first use (DocumentSession::controller) and kept for its life. Main thread
// only; the edits call the engine synchronously.
class TextEditController : public QObject {
    Q_OBJECT

public:
    explicit TextEditController(DocumentSession& session);
    ~TextEditController() override;

    DocumentSession& session() const { return session_; }

    // The paragraphs of the page; none when the engine cannot read it (asked again next time).
    const std::vector<TextBlock>& blocks(const std::shared_ptr<PDFPage>& page);
    // The first paragraph whose frame, grown by 3 points on every side, holds the point.
    std::optional<TextBlock> block(const Point& point, const std::shared_ptr<PDFPage>& page);
    // The style most of the nearest paragraph's text is in (for new text near the point); none on a
    // page without paragraphs.
    std::optional<TextStyle> style(const Point& point, const std::shared_ptr<PDFPage>& page);
    // The letters (grapheme clusters) of the runs that the embedded fonts of the paragraph's own
    // styles are not known to hold (by what the page shows and what is known of the document), each
    // once, in order of first appearance. Spaces and line breaks are never missing, and text in a
    // style whose font is not embedded reports nothing.
    QStringList missingCharacters(const std::vector<StyledText>& runs, const TextBlock& block,
                                  const std::shared_ptr<PDFPage>& page);

    // The paragraph with the runs' text as replaceParagraph would set it, line by line, in page space;
    // none when the engine cannot tell (the page cannot be copied, or no font can draw a letter).
    // The page's copy and the paragraph's place on it are kept for the next question: an editor asks
    // at every key.
    std::optional<ParagraphLayout> paragraphLayout(const TextBlock& block, const std::shared_ptr<PDFPage>& page,
                                                   const std::vector<StyledText>& runs);

    // The edits. Each throws EngineError (the engine's own, or editFailed "The edited page couldn't
    // be read back."), and then nothing has changed.
    // "Edit Text": the paragraph's text becomes the runs (styles index block.styles).
    EditOutcome replaceParagraph(const TextBlock& block, const std::shared_ptr<PDFPage>& page,
                                 const std::vector<StyledText>& runs);
    // "Delete Paragraph".
    void deleteParagraph(const TextBlock& block, const std::shared_ptr<PDFPage>& page);
    // "Move Paragraph", by (dx, dy) in page space.
    void moveParagraph(const TextBlock& block, const std::shared_ptr<PDFPage>& page, double dx, double dy);
    // "Add Text": one line per line of the text, the first baseline starting at `origin`, the next
    // ones 1.25 x the font's size lower; blank lines keep their place.
    void addText(const std::shared_ptr<PDFPage>& page, const std::string& text, const Font& font, RGBA color,
                 const Point& origin);

    // The page alone in a document of its own at rotation 0, as PDF bytes; empty when it cannot be
    // copied.
    static std::vector<uint8_t> singlePageData(const PDFPage& page);

    // The characters per font of the whole document as far as they are known: all that the pages
    // read so far show, at this revision or before (fonts keep the glyphs they had). Asking starts
    // the reading for the current revision when it has not started yet: the open document is read
    // page by page off the main thread, from the page in view on, giving way to any other engine
    // work between two pages, and only pages not read before (or changed since) are read. The
    // `coverageChanged` signal tells when it is done.
    const CharactersByFont& documentCoverage();
    // Whether documentCoverage() holds the current revision.
    bool hasCurrentCoverage() const;
    // How often the document was read for its characters (for tests and measuring).
    int coverageReadings() const { return coverageReadings_; }
    // How many pages those readings read (a page read once is read again only when it changed).
    int coveragePagesRead() const;

    // The message of a rewritten page that does not come back as a page.
    static constexpr const char* kReadBackFailed = "The edited page couldn't be read back.";

signals:
    // The characters per font of a newer revision arrived.
    void coverageChanged();

private:
    struct CachedPage {
        std::shared_ptr<PDFPage> page;
        std::vector<TextBlock> blocks;
    };
    struct PageCoverage {
        std::shared_ptr<PDFPage> page;
        CharactersByFont coverage;
    };
    // What the readings off the main thread share with the controller: the characters known and
    // the pages they were read from, so that after an edit only the pages that changed are read
    // again.
    struct CoverageReader;

    // The one-page edit cycle: `edit` runs on page 0 of the page's upright copy opened in the
    // engine, whose page, as it stands, becomes the page's content under the action name.
    void rewrite(const std::shared_ptr<PDFPage>& page, const char* actionName,
                 const std::function<void(EngineDocument& copy)>& edit);
    // What the page shows per font (kept for the page asked about last).
    const CharactersByFont& pageCoverage(const std::shared_ptr<PDFPage>& page);
    void forget(const PDFPage* page);
    // The character origins of the page's current content read with its text objects (those of the
    // page analysed last); null when none are kept.
    const OriginSnapshot* knownOrigins(const std::shared_ptr<PDFPage>& page) const;
    // What the pages read so far show, a reading under way included.
    CharactersByFont knownCoverage() const;
    void startCoverage();
    void coverageArrived(int revision, CharactersByFont coverage);

    // The paragraph an editor lays out, on its page's copy.
    struct Preview {
        std::shared_ptr<PDFPage> page;
        uint64_t contentRevision = 0;
        TextBlock block;
        std::shared_ptr<ParagraphPreview> preview;  // none when it could not be made
    };

    DocumentSession& session_;
    std::map<const PDFPage*, CachedPage> cache_;
    std::optional<Preview> preview_;
    // The upright copy of the page analysed last, kept for the editor that opens on it next, and
    // the character origins read with its text objects, for the snapshot of an edit of the page (a
    // dense page's take some 100 KB).
    struct Copy {
        std::shared_ptr<PDFPage> page;
        uint64_t contentRevision = 0;
        std::shared_ptr<EngineDocument> document;
        OriginSnapshot origins;
    };
    std::optional<Copy> lastCopy_;
    std::optional<PageCoverage> pageCoverage_;
    CharactersByFont coverage_;
    int coverageRevision_ = -1;
    // The revision being gathered off the main thread; none while nothing is.
    std::optional<int> gathering_;
    std::shared_ptr<CoverageReader> reader_;
    int coverageReadings_ = 0;
};

}  // namespace tolva
