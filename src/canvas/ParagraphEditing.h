#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTextFormat>
#include <QTimer>

#include "canvas/ParagraphPointer.h"
#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/RGBA.h"
#include "engine/TextBlock.h"
#include "engine/TextStyle.h"

class QTextDocument;

namespace tolva {

class DocumentSession;
class PDFPage;
class ParagraphTextView;
class TextEditController;
class TolvaPDFView;

// In-place paragraph editing, the heart of edit mode. While the pointer moves over a page, the
// paragraph under it is outlined; a press and release on it opens an editor exactly over the
// paragraph, in its own fonts, sizes, colours, alignment and line spacing; a press on empty page
// area opens one for new text. Ctrl+Return, a press elsewhere, a change of mode or of zoom commit
// it, Escape cancels it. The commit hands the typed text, as runs over the paragraph's styles, to
// the session's TextEditController, which has the engine rewrite the page as one undoable step: an
// unchanged text does nothing, a blank one deletes the paragraph, and new text is added.
//
// Typed text is never lost: when the engine refuses a commit made in place (Ctrl+Return, a press)
// the message is shown and the editor opens again with what was typed; when the user was leaving
// (a change of mode or zoom) the text goes to the clipboard and the message says so.
//
// The state lives on the page view (its paragraph editor and hover outline); this is the view's
// behaviour for edit mode, made by the view for its life. Main thread only.
class ParagraphEditing : public QObject, public ParagraphPointer {
    Q_OBJECT

public:
    // The property of an editor's characters that holds the index of their style in the
    // paragraph's list of styles ("TolvaStyle").
    static constexpr int kStyleProperty = QTextFormat::UserProperty + 0x546f;
    // A press on a paragraph becomes a move past this distance (page space).
    static constexpr double kDragThreshold = 3;
    // At most this many missing letters are named in the notice.
    static constexpr int kNoticeLetters = 5;
    // The letters of the document's fonts are read again once typing pauses this long.
    static constexpr std::chrono::milliseconds kCoveragePause{400};

    // How an editor ends: cancelled (Escape), committed where it stands (Ctrl+Return, a press in
    // edit mode: a refusal opens it again), or committed as the user leaves it (a change of mode or
    // zoom: a refusal puts the text on the clipboard).
    enum class Ending { cancel, commitInPlace, commitLeaving };

    explicit ParagraphEditing(TolvaPDFView& view);
    ~ParagraphEditing() override;

    // -- The pointer in edit mode (the canvas's dispatch hands these on) -------------------------

    // The pointer moved without a button: the paragraph under it is outlined.
    void updateParagraphHover(const QPointF& viewPoint) override;
    // A press at the page point: ends an open editor (committing it; the press does nothing else),
    // else starts a paragraph press on the paragraph there (opened or moved at the release), else
    // opens an editor for new text. True when the press was taken (always with a page).
    bool mousePressed(const std::shared_ptr<PDFPage>& page, const Point& pagePoint) override;
    // The pointer moved with the button down: past 3 points a paragraph press moves the paragraph,
    // the outline following. False when no paragraph press is under way.
    bool mouseDragged(const QPointF& viewPoint) override;
    // The release: a moved paragraph is moved ("Move Paragraph"), one pressed in place opens. False
    // when no paragraph press was under way.
    bool mouseReleased() override;
    bool hasPress() const { return press_.has_value(); }

    // -- Editors ----------------------------------------------------------------------------------

    // Opens the editor over the paragraph at the page point; false when there is none (or no
    // session or document view).
    bool beginParagraphEdit(const std::shared_ptr<PDFPage>& page, const Point& pagePoint);
    // Opens an editor for new text whose first baseline starts at the page point, in the style of
    // the nearest paragraph (12-point Helvetica Neue's stand-in in black without one).
    void beginNewTextBox(const std::shared_ptr<PDFPage>& page, const Point& pagePoint);
    // Closes the open editor (nothing when none is open).
    void endParagraphEdit(Ending ending);
    // The text of the open paragraph editor changed: the session's edit notice names the letters
    // the paragraph's fonts lack.
    void paragraphTextDidChange();

    // The open editor's view; none while no editor is open.
    ParagraphTextView* editorView() const;

    // -- The editor's text ------------------------------------------------------------------------

    // The editor's text as runs over the paragraph's styles, in order, never two neighbours in one
    // style. Line breaks come back as "\n" and no-break spaces as they are.
    static std::vector<StyledText> collectStyledRuns(const QTextDocument& document);
    // The runs' texts, joined.
    static std::string joinedText(const std::vector<StyledText>& runs);
    // Fills an empty editor's document with the runs, each in its style's look (the installed font
    // that stands in for its font, its colour) at `scale` view units per point, tagged with its style
    // index; the paragraph's alignment and line advance for all lines. `dpi` is the editor's.
    static void fill(QTextDocument& document, const TextBlock& block, const std::vector<StyledText>& runs,
                     double scale, double dpi);
    // The notice for missing letters: the first five, quoted, and what happens to them; empty for
    // none.
    static QString missingLettersNotice(const QStringList& missing);

private:
    // The editor for a paragraph, showing `runs` (its own, or what was typed before a refusal).
    bool openParagraphEditor(const TextBlock& block, const std::shared_ptr<PDFPage>& page,
                             const std::vector<StyledText>& runs);
    // Lays the editor's text out in the lines the page will set it in, as the engine lays them out
    // at every change; `origin` is the page point at the top left of the editor's text.
    void followPageLines(ParagraphTextView* editor, const TextBlock& block, const std::shared_ptr<PDFPage>& page,
                         const Point& origin);
    // Once the editor is shown: its text starts no further in than the page point `origin`, and is
    // laid out where it stands.
    void alignToPage(ParagraphTextView* editor, const PDFPage& page, const Point& origin);
    // The editor for new text at `origin` on the page, showing `text`.
    bool openNewTextEditor(const std::shared_ptr<PDFPage>& page, const Point& origin, const Font& font, RGBA color,
                           const QString& text);
    void commitParagraph(const TextBlock& block, const std::shared_ptr<PDFPage>& page,
                         const std::vector<StyledText>& runs, Ending ending);
    void commitNewText(const std::shared_ptr<PDFPage>& page, const Point& origin, const Font& font, RGBA color,
                       const QString& text, Ending ending);
    // The engine refused: the message, and the typed text kept as the ending asks.
    void refused(const QString& message, const QString& typed, Ending ending, const std::function<bool()>& reopen);
    // The hover outline over a page rectangle (grown as an outline is); removes it for none.
    void showOutline(const Rect& frame, const PDFPage& page);
    void removeOutline();
    // Wires and shows an editor: keys, its place in the document view, the keyboard.
    void present(ParagraphTextView* editor);
    DocumentSession* session() const;
    TextEditController* controller() const;

    struct Press {
        TextBlock block;
        std::shared_ptr<PDFPage> page;
        Point start;
        Size offset;
        bool moving = false;
    };

    TolvaPDFView& view_;
    std::optional<Press> press_;
    QTimer coverageTimer_;
    // The paragraph editor's text as it was opened: committing it unchanged does nothing.
    std::string openedText_;
};

}  // namespace tolva
