/*
 * Drives paragraph editing on a real canvas and checks what reaches the page, the undo stack and
 * the session. A typical test opens an editor over a paragraph or on empty area, sends it keys,
 * ends it by key, pointer, mode or zoom, and then compares the page's text and character bounds
 * with values taken beforehand. The fixture must have the session in edit mode and its page shown
 * before an editor is opened. The tests at the top work on text documents and notices alone,
 * without a canvas.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include "canvas/CanvasFixture.h"
#include "canvas/HoverOutlineView.h"
#include "canvas/ParagraphEditing.h"
#include "canvas/ParagraphTextView.h"
#include "canvas/TextEditController.h"
#include "engine/ParagraphEdits.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "support/EditChecks.h"
#include "support/EditFixtures.h"

namespace tolva {
namespace {

using Ending = ParagraphEditing::Ending;

// The fox paragraph of the fixture page: "The quick brown fox jumps over" / "the lazy dog by the
// river." at x 72, baselines 700 and 686.
constexpr Point kInFox{100, 696};
// No paragraph lies here: hovering shows no outline, and a press opens an editor for new text.
constexpr Point kEmptyArea{300, 400};

// Gives the bounds of the first character of the first occurrence of the text, not of the whole
// text, or a null rect when the page doesn't contain it. That is enough to tell whether a
// paragraph has moved.
Rect boundsOf(const PDFPage& page, const QString& text)
{
    const int at = int(page.string().indexOf(text));
    return at < 0 ? Rect::null() : page.characterBounds(at);
}

// A shown window in edit mode at scale 1, with the first page current. The zoom is set here,
// before any editor exists, because a zoom change commits an open editor. The fixture keeps the
// page in a shared pointer, so tests can compare its identity after a commit or an undo.
struct EditCanvas : test::CanvasFixture {
    explicit EditCanvas(std::vector<uint8_t> pdf = test::paragraphPage()) : CanvasFixture(test::openDocument(pdf))
    {
        show({900, 900});
        session().setMode(WorkMode::edit);
        view->setScaleFactor(1);
        page = session().pdf().page(0);
        view->goToPage(page);
        settle();
    }

    ParagraphEditing& editing() { return view->paragraphEditing(); }
    ParagraphTextView* editor() { return editing().editorView(); }
    // Returns what beginParagraphEdit() reports, so callers assert on it before they use editor(),
    // which is null while no editor is open.
    bool open(Point at = kInFox) { return editing().beginParagraphEdit(page, at); }
    // Keys as a keyboard layout sends them, letters beyond ASCII included.
    void type(const QString& text)
    {
        // A newline is sent as the Return key with "\r". Other characters go as an unknown key
        // that carries the character as its text, so the editor has to insert the event's text and
        // can't rely on the key code.
        for (const QChar c : text) {
            const Qt::Key key = c == QLatin1Char('\n') ? Qt::Key_Return : Qt::Key_unknown;
            const QString sent = key == Qt::Key_Return ? QStringLiteral("\r") : QString(c);
            QTest::sendKeyEvent(QTest::Press, editor(), key, sent, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, editor(), key, sent, Qt::NoModifier);
        }
    }
    // Return with Ctrl commits, while Return alone puts a line break into the text.
    void commitWithKeys() { QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier); }

    std::shared_ptr<PDFPage> page;
};

// -- The editor's text ----------------------------------------------------------------------------

TEST(ParagraphEditing, StyledRunsComeBackFromTheEditorAsTheyWentIn)
{
    // No canvas is made in this test, but text documents with fonts need a GUI application to
    // exist.
    test::widgetApplication();
    TextBlock block;
    // The number in each run below is an index into this list.
    block.styles = {TextStyle("Helvetica", "Helvetica", 12, RGBA::black(), 400, false, 0),
                    TextStyle("Helvetica-Bold", "Helvetica", 12, RGBA::black(), 700, false, 0),
                    TextStyle("Times-Italic", "Times", 10, {200, 0, 0, 255}, 400, true, 0)};
    using Runs = std::vector<StyledText>;
    const struct {
        const char* name;
        Runs in;
        // Differs from the input in just two rows, where runs are normalized. For {"a",0} {"",1}
        // {"b",0} {"",2} the empty runs are dropped, which makes "a" and "b" neighbours in style
        // 0, and they join to {"ab",0}.
        Runs out;
    } cases[] = {
        {"one style", {{"Plain words.", 0}}, {{"Plain words.", 0}}},
        {"mixed styles", {{"Some ", 0}, {"bold", 1}, {" and ", 0}, {"red italic", 2}, {" words", 0}},
         {{"Some ", 0}, {"bold", 1}, {" and ", 0}, {"red italic", 2}, {" words", 0}}},
        {"a line break inside a run", {{"first line\nsecond line", 0}}, {{"first line\nsecond line", 0}}},
        {"a line break at a run's end and start", {{"end\n", 0}, {"\nstart", 1}}, {{"end\n", 0}, {"\nstart", 1}}},
        {"blank lines", {{"a\n\n\nb", 1}}, {{"a\n\n\nb", 1}}},
        {"no-break spaces", {{"10\u00a0kg and 5\u00a0m", 0}}, {{"10\u00a0kg and 5\u00a0m", 0}}},
        {"empty runs fall away", {{"a", 0}, {"", 1}, {"b", 0}, {"", 2}}, {{"ab", 0}}},
        {"neighbours in one style join", {{"a", 1}, {"b", 1}}, {{"ab", 1}}},
        {"non-Latin letters", {{"Grüße, 日本語 ", 0}, {"😀", 2}}, {{"Grüße, 日本語 ", 0}, {"😀", 2}}},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        ParagraphEditing::fill(document, block, c.in, 1.5, 96);
        EXPECT_EQ(ParagraphEditing::collectStyledRuns(document), c.out) << c.name;
    }
    // A raised mark is shown raised, and comes back in its own style.
    TextBlock marked = block;
    // This becomes style 3, the one the mark "2" uses. Its rise of 4 has to appear as a positive
    // baseline offset in the editor.
    marked.styles.push_back(TextStyle("Helvetica", "Helvetica", 7, RGBA::black(), 400, false, 0));
    marked.styles.back().rise = 4;
    const Runs withMark = {{"the end.", 0}, {"2", 3}};
    QTextDocument document;
    ParagraphEditing::fill(document, marked, withMark, 1.5, 96);
    EXPECT_EQ(ParagraphEditing::collectStyledRuns(document), withMark);
    QTextCursor atMark(&document);
    // QTextCursor::charFormat() describes the character before the cursor. "the end." has 8
    // characters, so position 9 reports on the "2" and position 1 on the "t".
    atMark.setPosition(int(withMark[0].text.size()) + 1);
    EXPECT_GT(atMark.charFormat().baselineOffset(), 0);
    atMark.setPosition(1);
    EXPECT_EQ(atMark.charFormat().baselineOffset(), 0);
    // Text without the style property (pasted from elsewhere) is in the paragraph's first style.
    QTextDocument plain;
    // setPlainText() makes two text blocks out of this. Collecting joins them with "\n" into a
    // single run of style 0.
    plain.setPlainText(QStringLiteral("pasted\nlines"));
    EXPECT_EQ(ParagraphEditing::collectStyledRuns(plain), (Runs{{"pasted\nlines", 0}}));
}

TEST(ParagraphEditing, TheMissingLettersNoticeNamesAtMostFiveInQuotes)
{
    // With no missing letters the notice is empty, which is also how the session shows that there
    // is nothing to report.
    EXPECT_EQ(ParagraphEditing::missingLettersNotice({}), QString());
    const QString tail =
        QStringLiteral(" isn't in this document's font; words using it will be drawn in the closest font on your computer.");
    EXPECT_EQ(ParagraphEditing::missingLettersNotice({"ß"}), QStringLiteral("“ß”") + tail);
    // Of seven letters the first five are named in the order given, and "f" and "g" are left out.
    // The sentence after them is the same as for one letter.
    EXPECT_EQ(ParagraphEditing::missingLettersNotice({"a", "b", "c", "d", "e", "f", "g"}),
              QStringLiteral("“a” “b” “c” “d” “e”") + tail);
}

// -- Opening, typing and committing ---------------------------------------------------------------

TEST(ParagraphEditing, OpeningAndCommittingWithoutAChangeDoesNothing)
{
    // When nothing was typed, committing must be as free of effects as cancelling, so the three
    // endings share the same expectations.
    for (const Ending ending : {Ending::commitInPlace, Ending::commitLeaving, Ending::cancel}) {
        EditCanvas f;
        const uint64_t pageRevision = f.page->revision();
        ASSERT_TRUE(f.open());
        EXPECT_TRUE(f.session().isEditingParagraph());
        ASSERT_TRUE(f.editor());
        // The paragraph stands on two lines of the page, yet its text has a space where the line
        // wraps: a wrap on the page is not a line break in the editor.
        EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("The quick brown fox jumps over the lazy dog by the river."));
        f.editing().endParagraphEdit(ending);
        EXPECT_FALSE(f.session().isEditingParagraph());
        EXPECT_FALSE(f.view->paragraphEditor());
        // An equal revision shows that the page wasn't rewritten at all, which comparing its text
        // alone could not tell.
        EXPECT_EQ(f.page->revision(), pageRevision);
        EXPECT_EQ(f.session().revision(), 0);
        EXPECT_FALSE(f.undo.canUndo());
        EXPECT_TRUE(f.session().toast().isEmpty());
    }
}

TEST(ParagraphEditing, TypedTextAndCtrlReturnRewriteThePageAndUndoBringsBackTheVeryPage)
{
    // Runs once upright and once turned by 90 degrees, since the rotation has to survive both the
    // rewrite and its undo.
    for (const int rotation : {0, 90}) {
        SCOPED_TRACE(rotation);
        EditCanvas f;
        // The rotation is set on the page directly, which leaves the undo stack empty. The
        // canUndo() check further down relies on that.
        f.page->setRotation(rotation);
        const QString before = f.page->string();
        // Both bounds are read after the rotation is set, so they can be compared with those read
        // after the commit.
        const Rect heading = boundsOf(*f.page, QStringLiteral("A heading"));
        const Rect kerned = boundsOf(*f.page, QStringLiteral("Kerned"));
        ASSERT_TRUE(f.open());
        // Typing and its undo stay in the editor.
        f.type(QStringLiteral(" Then"));
        // Ctrl+Z goes to the editor and takes back " Then" there. The document's undo stack gets
        // its first entry with the commit.
        QTest::keyClick(f.editor(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(f.undo.canUndo());
        f.type(QStringLiteral(" Then it slept."));
        f.commitWithKeys();

        EXPECT_FALSE(f.view->paragraphEditor());
        // Looking for just the last word keeps the check independent of where the rewritten
        // paragraph breaks its lines.
        EXPECT_TRUE(f.page->string().contains(QStringLiteral("slept."))) << f.page->string().toStdString();
        // The commit rewrites the page's content but keeps the same PDFPage object, so pointers
        // held elsewhere still refer to the session's page. The undo below keeps it too.
        EXPECT_EQ(f.session().pdf().page(0), f.page);
        EXPECT_EQ(f.page->rotation(), rotation);
        EXPECT_EQ(f.undo.undoActionName(), "Edit Text");
        for (const auto& [text, was] : {std::pair{QStringLiteral("A heading"), heading},
                                        std::pair{QStringLiteral("Kerned"), kerned}}) {
            // The text around the edited paragraph must stay where it was, to a hundredth of a
            // point.
            const Rect now = boundsOf(*f.page, text);
            EXPECT_NEAR(now.minX(), was.minX(), 0.01) << text.toStdString();
            EXPECT_NEAR(now.minY(), was.minY(), 0.01) << text.toStdString();
        }

        f.undo.undo();
        EXPECT_EQ(f.session().pdf().page(0), f.page);
        EXPECT_EQ(f.page->string(), before);
        EXPECT_EQ(f.page->rotation(), rotation);
    }
}

TEST(ParagraphEditing, ABlankParagraphIsDeletedWithTheAdviceToRedact)
{
    // Covers an editor left empty, where type() sends nothing, and one that holds just spaces and
    // line breaks. Both count as blank.
    for (const QString& blank : {QString(), QStringLiteral("  \n \n ")}) {
        EditCanvas f;
        ASSERT_TRUE(f.open());
        QTest::keyClick(f.editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.editor(), Qt::Key_Delete);
        f.type(blank);
        f.commitWithKeys();
        // The heading has to remain: deleting takes out one paragraph and not its neighbours.
        EXPECT_FALSE(f.page->string().contains(QStringLiteral("quick")));
        EXPECT_TRUE(f.page->string().contains(QStringLiteral("A heading")));
        EXPECT_EQ(f.undo.undoActionName(), "Delete Paragraph");
        EXPECT_EQ(f.session().toast(),
                  QStringLiteral("Paragraph deleted. To remove text so no tool can recover it, use Redact."));
    }
}

TEST(ParagraphEditing, LettersTheParagraphsFontLacksAreNoticedWhileTyping)
{
    // In this fixture the paragraph's own font lacks some letters. Its paragraphs lie elsewhere on
    // the page, hence the other points to open at.
    EditCanvas f(test::subsetParagraphPage());
    ASSERT_TRUE(f.open({100, 596}));
    EXPECT_TRUE(f.session().editNotice().isEmpty());
    // The letter is typed twice but must be named once.
    f.type(QStringLiteral(" ßß"));
    EXPECT_TRUE(f.session().editNotice().startsWith(QStringLiteral("“ß” isn't in this document's font")))
        << f.session().editNotice().toStdString();
    // The notice lists letters in the order they were typed. "ß", "Z", "Q", "X" and "J" fill the
    // five places, so "K" and "V" are not named.
    f.type(QStringLiteral(" ZQXJKV"));
    EXPECT_TRUE(f.session().editNotice().startsWith(QStringLiteral("“ß” “Z” “Q” “X” “J” isn't")))
        << f.session().editNotice().toStdString();
    // Taking them out again clears the notice; so does leaving the editor.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(f.editor(), Qt::Key_Backspace);
    // Ten backspaces remove exactly what was typed: 3 characters of " ßß" and 7 of " ZQXJKV".
    EXPECT_TRUE(f.session().editNotice().isEmpty()) << f.session().editNotice().toStdString();
    // Brings the notice back, so that the cancel below has something to clear.
    f.type(QStringLiteral("ß"));
    EXPECT_FALSE(f.session().editNotice().isEmpty());
    f.editing().endParagraphEdit(Ending::cancel);
    EXPECT_TRUE(f.session().editNotice().isEmpty());

    // The heading's Helvetica is not embedded: nothing is reported for it.
    ASSERT_TRUE(f.open({100, 645}));
    f.type(QStringLiteral("ß"));
    EXPECT_TRUE(f.session().editNotice().isEmpty());
}

TEST(ParagraphEditing, AStandInFontAndAGrownParagraphAreToldInOneToastTheStandInFirst)
{
    EditCanvas f(test::subsetParagraphPage());
    ASSERT_TRUE(f.open({100, 596}));
    // The sentence has to cause both messages at once: it uses letters the paragraph's font lacks,
    // and it is long enough to add lines.
    f.type(QStringLiteral(" Zebras quickly amaze a vexed jury, and many more words follow here so that the "
                          "paragraph takes two lines more than it did before this edit."));
    f.commitWithKeys();
    EXPECT_EQ(f.undo.undoActionName(), "Edit Text");
    const QString toast = f.session().toast();
    EXPECT_TRUE(toast.startsWith(QStringLiteral("Some new letters weren't in LiberationSans, so "))) << toast.toStdString();
    EXPECT_TRUE(toast.endsWith(QStringLiteral(" draws them. The paragraph grew and may overlap what's below it.")))
        << toast.toStdString();
}

TEST(ParagraphEditing, ARefusedCommitChangesNothingAndKeepsWhatWasTyped)
{
    // Cancelling writes nothing and so can't be refused, which leaves the two committing endings.
    for (const Ending ending : {Ending::commitInPlace, Ending::commitLeaving}) {
        EditCanvas f;
        auto& controller = f.session().controller<TextEditController>();
        ASSERT_TRUE(f.open());
        f.type(QStringLiteral(" Typed words"));
        // Behind the editor's back the page loses its heading: the paragraph no longer matches.
        const auto& blocks = controller.blocks(f.page);
        // The reference and this copy serve different checks. After the refusal the reference's
        // address shows that the controller still holds the same list, and the copy shows that the
        // list's content is unchanged.
        const std::vector<TextBlock> analysed = blocks;
        // The heading is deleted in a separate engine copy of the page and the result is put back
        // through the edit cycle. Neither the controller nor the undo stack takes part, so the
        // session's revision stays 0 and there is nothing to undo, as the checks below expect.
        ASSERT_TRUE(PDFPageEditCycle::apply(*f.page, [](std::span<const uint8_t> upright) {
            const auto copy = EngineDocument::open(upright);
            const auto heading = test::blockStartingWith(test::blocksOf(*copy), "A heading");
            deleteParagraph(*copy, heading, 0);
            return std::optional(copy->data());
        }));
        const QString before = f.page->string();
        // Text and revision are read after the heading is gone, so they measure the refused commit
        // alone.
        const uint64_t pageRevision = f.page->revision();
        // Emptied first, so that text found there later must come from this commit.
        QGuiApplication::clipboard()->clear();

        f.editing().endParagraphEdit(ending);

        EXPECT_EQ(f.page->string(), before);
        EXPECT_EQ(f.page->revision(), pageRevision);
        EXPECT_EQ(f.session().revision(), 0);
        EXPECT_FALSE(f.undo.canUndo());
        EXPECT_EQ(&controller.blocks(f.page), &blocks);
        EXPECT_EQ(controller.blocks(f.page), analysed);
        // Just the start is compared, because a commit that leaves the paragraph adds a sentence
        // about the clipboard.
        EXPECT_TRUE(f.session().toast().startsWith(QString::fromUtf8(ParagraphEdits::kPageChanged)))
            << f.session().toast().toStdString();
        const QString typed = QStringLiteral("The quick brown fox jumps over the lazy dog by the river. Typed words");
        // A refusal must not lose the typed text. Committing in place opens the editor again with
        // it; a commit that leaves has no editor to return to, so the text goes to the clipboard.
        if (ending == Ending::commitInPlace) {
            // The editor is open again with the typed text.
            ASSERT_TRUE(f.editor());
            EXPECT_EQ(f.editor()->toPlainText(), typed);
            EXPECT_TRUE(f.session().isEditingParagraph());
        } else {
            EXPECT_FALSE(f.editor());
            EXPECT_EQ(QGuiApplication::clipboard()->text(), typed);
            EXPECT_TRUE(f.session().toast().endsWith(QStringLiteral("What you typed is on the clipboard.")));
        }
    }
}

TEST(ParagraphEditing, AfterAnUndoUnderTheEditorTheNextTryGoesThrough)
{
    EditCanvas f;
    auto& controller = f.session().controller<TextEditController>();
    // Gives the undo stack an entry that can be reverted while the editor is open. The editor then
    // opens on a page without its heading.
    controller.deleteParagraph(test::blockStartingWith(controller.blocks(f.page), "A heading"), f.page);
    ASSERT_TRUE(f.open());
    f.type(QStringLiteral(" Kept"));
    // The menu's Undo while the editor is open: the heading is back, before the paragraph.
    f.undo.undo();
    ASSERT_TRUE(f.page->string().contains(QStringLiteral("A heading with")));
    f.commitWithKeys();
    // Refused once: the editor holds the typed text over the paragraph as the page has it now.
    ASSERT_TRUE(f.editor());
    // The whole toast is compared here: Ctrl+Return commits in place, so nothing is added about
    // the clipboard.
    EXPECT_EQ(f.session().toast(), QString::fromUtf8(ParagraphEdits::kPageChanged));
    EXPECT_TRUE(f.editor()->toPlainText().endsWith(QStringLiteral("river. Kept")));
    // The same keys now succeed, because the reopened editor started from the paragraph as it
    // stands after the undo.
    f.commitWithKeys();
    EXPECT_FALSE(f.editor());
    EXPECT_TRUE(f.page->string().contains(QStringLiteral("river. Kept"))) << f.page->string().toStdString();
    EXPECT_TRUE(f.page->string().contains(QStringLiteral("A heading with")));
}

TEST(ParagraphEditing, AModeOrZoomChangeCommitsAndEscapeCancels)
{
    {
        EditCanvas f;
        ASSERT_TRUE(f.open());
        f.type(QStringLiteral(" Mode"));
        // Leaving edit mode commits by itself, with no key or press sent to the editor.
        f.session().setMode(WorkMode::read);
        EXPECT_TRUE(f.page->string().contains(QStringLiteral("river. Mode")));
    }
    {
        EditCanvas f;
        ASSERT_TRUE(f.open());
        f.type(QStringLiteral(" Zoom"));
        // The fixture set the factor to 1, so 2 is a real change of zoom.
        f.view->setScaleFactor(2);
        EXPECT_TRUE(f.page->string().contains(QStringLiteral("river. Zoom")));
    }
    {
        EditCanvas f;
        ASSERT_TRUE(f.open());
        f.type(QStringLiteral(" Gone"));
        QTest::keyClick(f.editor(), Qt::Key_Escape);
        EXPECT_FALSE(f.view->paragraphEditor());
        EXPECT_FALSE(f.page->string().contains(QStringLiteral("Gone")));
        EXPECT_FALSE(f.undo.canUndo());
    }
}

// -- New text -------------------------------------------------------------------------------------

TEST(ParagraphEditing, NewTextIsAddedWhereThePressWasInTheNearestParagraphsStyle)
{
    EditCanvas f;
    f.editing().beginNewTextBox(f.page, kEmptyArea);
    ASSERT_TRUE(f.editor());
    EXPECT_TRUE(f.session().isEditingParagraph());
    f.type(QStringLiteral("Fresh words"));
    // Return without Ctrl stays in the editor, so both lines end up in one commit.
    QTest::keyClick(f.editor(), Qt::Key_Return);
    f.type(QStringLiteral("on two lines"));
    f.commitWithKeys();
    EXPECT_EQ(f.undo.undoActionName(), "Add Text");
    const Rect fresh = boundsOf(*f.page, QStringLiteral("Fresh"));
    // The first letter starts at the pressed x, with some room for the space beside the glyph.
    EXPECT_NEAR(fresh.minX(), kEmptyArea.x, 1.5);
    const Rect second = boundsOf(*f.page, QStringLiteral("on two"));
    // In page space y grows upwards, so the lower line has the smaller value.
    EXPECT_LT(second.minY(), fresh.minY());
    EXPECT_TRUE(f.page->string().contains(QStringLiteral("on two lines")));

    // Escape, or nothing but spaces, adds nothing.
    f.editing().beginNewTextBox(f.page, {300, 200});
    f.type(QStringLiteral("dropped"));
    QTest::keyClick(f.editor(), Qt::Key_Escape);
    f.editing().beginNewTextBox(f.page, {300, 200});
    f.type(QStringLiteral("   "));
    f.commitWithKeys();
    // The one revision is that of "Fresh words". Neither the cancelled box nor the blank one adds
    // another.
    EXPECT_EQ(f.session().revision(), 1);
}

TEST(ParagraphEditing, ANewTextBoxIsAtLeast120AndAtMost420PointsWide)
{
    EditCanvas f;
    const double scale = f.view->scaleFactor();
    // The box reaches from the press to 36 points before the right edge of the 612 point wide
    // page, within its limits. At x 72 that would be 504, cut to 420; at 400 it is 176, taken as
    // it is; at 540 it is 36, raised to 120.
    const struct {
        double x;
        double width;
    } cases[] = {{72, 420}, {400, 612 - 36 - 400}, {540, 120}};
    for (const auto& c : cases) {
        f.editing().beginNewTextBox(f.page, {c.x, 300});
        ASSERT_TRUE(f.editor());
        // The text area, without the room around it.
        EXPECT_NEAR(f.editor()->width() / scale - 12, c.width, 1.5) << c.x;
        // Cancelling leaves the page as it was, so each case starts without an open editor.
        f.editing().endParagraphEdit(Ending::cancel);
    }
}

// -- The pointer ----------------------------------------------------------------------------------

TEST(ParagraphEditing, TheParagraphUnderThePointerIsOutlinedInEditModeOnly)
{
    EditCanvas f;
    // The hover is given in view coordinates, so points of the page are converted first.
    const QPointF overFox = f.view->convertPointFromPage(kInFox, *f.page);
    f.editing().updateParagraphHover(overFox);
    ASSERT_TRUE(f.view->hoverOutline());
    // Negative insets grow the frame, by 4 points on the left and right and 3 at the top and
    // bottom. The result goes from page space to the view and on to the document view, whose
    // coordinates the outline's geometry uses.
    const QRectF expected = f.view->convertRectToDocumentView(
        f.view->convertRectFromPage(f.session().controller<TextEditController>().block(kInFox, f.page)->frame.insetBy(-4, -3),
                                    *f.page));
    EXPECT_NEAR(f.view->hoverOutline()->geometry().left(), expected.left(), 1);
    EXPECT_NEAR(f.view->hoverOutline()->geometry().bottom(), expected.bottom(), 1);
    EXPECT_NEAR(f.view->hoverOutline()->geometry().width(), expected.width(), 2);

    f.editing().updateParagraphHover(f.view->convertPointFromPage(kEmptyArea, *f.page));
    EXPECT_FALSE(f.view->hoverOutline());
    f.editing().updateParagraphHover(overFox);
    ASSERT_TRUE(f.view->hoverOutline());
    // Changing the mode must take away an outline that is already shown, without waiting for the
    // pointer to move.
    f.session().setMode(WorkMode::read);
    EXPECT_FALSE(f.view->hoverOutline());
    // The same point that gave an outline in edit mode gives none in read mode.
    f.editing().updateParagraphHover(overFox);
    EXPECT_FALSE(f.view->hoverOutline());
}

TEST(ParagraphEditing, APressOpensAParagraphADragMovesItAndAPressElsewhereCommits)
{
    EditCanvas f;
    // Press and release within 3 points: the editor opens.
    ASSERT_TRUE(f.editing().mousePressed(f.page, kInFox));
    // An offset of 2 and 1 is about 2.2 points long, below the 3 that start a drag, so the release
    // still counts as a click.
    EXPECT_TRUE(f.editing().mouseDragged(f.view->convertPointFromPage({kInFox.x + 2, kInFox.y + 1}, *f.page)));
    EXPECT_TRUE(f.editing().mouseReleased());
    ASSERT_TRUE(f.editor());
    f.type(QStringLiteral(" More"));
    // A press anywhere ends it, committed, and does nothing else.
    EXPECT_TRUE(f.editing().mousePressed(f.page, kEmptyArea));
    EXPECT_FALSE(f.editor());
    // The press was used up by ending the edit. No press is left that a later drag or release
    // could continue, so no new text box opens here.
    EXPECT_FALSE(f.editing().hasPress());
    EXPECT_TRUE(f.page->string().contains(QStringLiteral("river. More")));
    EXPECT_EQ(f.undo.undoActionName(), "Edit Text");

    // A drag of more than 3 points moves the paragraph by the last offset.
    const Rect before = boundsOf(*f.page, QStringLiteral("A heading"));
    ASSERT_TRUE(f.editing().mousePressed(f.page, {100, 745}));
    // Four points are past the limit, so the paragraph is being dragged from here on.
    f.editing().mouseDragged(f.view->convertPointFromPage({104, 745}, *f.page));
    // Offsets count from the press at (100, 745), so this one is (30, -20). It replaces the
    // earlier (4, 0) and isn't added to it: the paragraph must move by 30, not 34.
    f.editing().mouseDragged(f.view->convertPointFromPage({130, 725}, *f.page));
    EXPECT_TRUE(f.view->hoverOutline());
    EXPECT_TRUE(f.editing().mouseReleased());
    const Rect after = boundsOf(*f.page, QStringLiteral("A heading"));
    EXPECT_NEAR(after.minX() - before.minX(), 30, 1);
    EXPECT_NEAR(after.minY() - before.minY(), -20, 1);
    EXPECT_EQ(f.undo.undoActionName(), "Move Paragraph");

    // A press on empty area opens an editor for new text.
    EXPECT_TRUE(f.editing().mousePressed(f.page, kEmptyArea));
    ASSERT_TRUE(f.editor());
    // An editor for new text has no block, which tells it apart from one opened over a paragraph.
    EXPECT_FALSE(f.view->paragraphEditor()->block);
}

}  // namespace
}  // namespace tolva
