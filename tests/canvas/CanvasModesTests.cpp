// The canvas and the work modes: the annotation selection and its outline, what a mode change ends,
// the selection after a page leaves the document, the pointer shape per mode and tool, and the text
// selection and pointer position reported to the session.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "canvas/CanvasFixture.h"
#include "canvas/SelectionOutlineView.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"
#include "redaction/RedactionModel.h"
#include "session/AnnotationEdits.h"
#include "session/PageEdits.h"

namespace tolva {
namespace {

using test::CanvasFixture;

// Puts annotations and text selections on a shown view and checks what the session reports, then
// changes mode, tool or placement on the session and checks the view's selection, outline, inline
// editor and cursor. A test builds its own CanvasFixture and calls show() before anything else,
// because the view does not exist until then. The helpers add annotations straight to the page,
// bypassing the session, so the fixture's setup leaves the revision and the undo stack alone.
// Tests that need a given mode enter it before selecting, since a mode change ends the annotation
// selection. Revisions and counters are read just before the step under test, so only that step is
// measured.
std::shared_ptr<PDFAnnotation> squareOn(const std::shared_ptr<PDFPage>& page, const Rect& bounds)
{
    auto square = PDFAnnotation::create(bounds, QString::fromLatin1(PDFAnnotation::squareType));
    page->addAnnotation(square);
    return square;
}

TEST(CanvasSelection, OutlineStandsFourPointsAroundTheAnnotationAndFollowsTheZoom)
{
    CanvasFixture f(test::letterPages(2));
    TolvaPDFView& view = f.show({900, 700});
    const auto page = view.document()->page(0);
    const auto square = squareOn(page, Rect(100, 500, 200, 100));

    view.select(square);
    EXPECT_EQ(f.session().selectedAnnotation(), square);
    // Asserted rather than expected: the lines below dereference the outline.
    ASSERT_NE(view.selectionOutline(), nullptr);
    // Recomputed at each call, so it follows the zoom of that moment. The margin of 4 is added
    // after the conversion from page to view and therefore does not scale: at factor 2 the 200 by
    // 100 square is 400 by 200 in the view and its outline 408 by 208, at factor 0.5 it is 100 by
    // 50 and 108 by 58, before toAlignedRect grows it outwards to whole pixels.
    auto expected = [&] {
        const QRectF inView = view.convertRectFromPage(square->bounds(), *page).adjusted(-4, -4, 4, 4);
        return view.convertRectToDocumentView(inView).toAlignedRect();
    };
    EXPECT_EQ(view.selectionOutline()->parentWidget(), view.documentView());
    EXPECT_EQ(view.selectionOutline()->geometry(), expected());
    // The outline is a child widget lying over the annotation. Without this attribute Qt would
    // hand it the presses meant for what is beneath.
    EXPECT_TRUE(view.selectionOutline()->testAttribute(Qt::WA_TransparentForMouseEvents));

    view.setScaleFactor(2.0);
    EXPECT_EQ(view.selectionOutline()->geometry(), expected());
    view.setScaleFactor(0.5);
    EXPECT_EQ(view.selectionOutline()->geometry(), expected());

    view.select(nullptr);
    EXPECT_EQ(view.selectionOutline(), nullptr);
    EXPECT_EQ(f.session().selectedAnnotation(), nullptr);
}

TEST(CanvasSelection, OutlineFollowsAMoveRecordedInTheSession)
{
    CanvasFixture f(test::letterPages(1));
    TolvaPDFView& view = f.show();
    const auto page = view.document()->page(0);
    const auto square = squareOn(page, Rect(100, 500, 200, 100));
    view.select(square);
    const QRect before = view.selectionOutline()->geometry();
    // The edit goes to the session and not to the view, so the outline can follow only if the view
    // reacts to the session's change. The selection has to survive that reaction too.
    AnnotationEdits(f.session()).setBounds(square, Rect(150, 400, 200, 100), square->bounds());
    EXPECT_EQ(view.selectedAnnotation(), square);
    EXPECT_NE(view.selectionOutline()->geometry(), before);
    // The same size, give or take the rounding to whole pixels.
    EXPECT_NEAR(view.selectionOutline()->width(), before.width(), 1);
    EXPECT_NEAR(view.selectionOutline()->height(), before.height(), 1);
}

TEST(CanvasSelection, DeletingTheSelectedAnnotationsPageDeselectsItAtTheNextChange)
{
    CanvasFixture f(test::letterPages(3));
    TolvaPDFView& view = f.show();
    const auto square = squareOn(view.document()->page(1), Rect(100, 500, 200, 100));
    // The mode comes before the selection; the other way round the mode change would drop the
    // selection and the test would have nothing to observe.
    f.session().setMode(WorkMode::markup);
    view.select(square);
    ASSERT_NE(view.selectionOutline(), nullptr);

    // A change elsewhere keeps it.
    PageEdits(f.session()).rotatePages({0}, 90);
    // Rotating page 0 is a document change like the deletion below, but the square's page is still
    // in the document, so the check made after a change must let the selection stand.
    EXPECT_EQ(view.selectedAnnotation(), square);
    EXPECT_NE(view.selectionOutline(), nullptr);

    // Index 1 still means the square's page, since a rotation does not reorder pages. The square
    // itself stays alive through the test's shared pointer, so the view has to notice that its
    // page is gone; it cannot rely on the annotation vanishing.
    PageEdits(f.session()).deletePages({1});
    EXPECT_EQ(view.selectedAnnotation(), nullptr);
    EXPECT_EQ(f.session().selectedAnnotation(), nullptr);
    EXPECT_EQ(view.selectionOutline(), nullptr);
}

TEST(CanvasSelection, ForcedRevalidationDeselectsEvenWhileThePageStays)
{
    CanvasFixture f(test::letterPages(1));
    TolvaPDFView& view = f.show();
    const auto square = squareOn(view.document()->page(0), Rect(100, 500, 200, 100));
    view.select(square);
    // With false the selection goes only if its page has left the document; with true it goes
    // whatever the page's state.
    view.revalidateSelectedAnnotation(false);
    EXPECT_EQ(view.selectedAnnotation(), square);
    view.revalidateSelectedAnnotation(true);
    EXPECT_EQ(view.selectedAnnotation(), nullptr);
}

// Whether a text selection survives the change from one mode to another.
struct ModeChange {
    WorkMode from;
    WorkMode to;
    bool keepsTextSelection;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModeChange. Without it a failing case would be shown as raw bytes instead of, say, the two mode
// names.
void PrintTo(const ModeChange& c, std::ostream* out)
{
    *out << rawValue(c.from).toStdString() << " to " << rawValue(c.to).toStdString();
}

// Empty because the canvas is built inside the test body; the class only carries the parameter,
// and each row of the table below runs as a test of its own with a fresh canvas.
class ModeChangeSelection : public testing::TestWithParam<ModeChange> {};

TEST_P(ModeChangeSelection, KeepsTheTextSelectionOnlyWhereTextIsMarked)
{
    const ModeChange& c = GetParam();
    CanvasFixture f(test::letterPages(2));
    TolvaPDFView& view = f.show();
    const auto page = view.document()->page(0);
    const auto square = squareOn(page, Rect(100, 500, 200, 100));
    // The starting mode is entered before anything is selected, so that only the second change can
    // end a selection.
    f.session().setMode(c.from);
    // Four characters from index 0 of "Page 1", which gives "Page". The assertion below makes sure
    // the selection has reached the session, since otherwise the rows that expect it to be dropped
    // would pass without testing anything.
    view.setCurrentSelection(PDFSelection(page, 0, 4), false);
    view.select(square);
    ASSERT_EQ(f.session().selectedText(), QStringLiteral("Page"));

    f.session().setMode(c.to);
    // The view's selection and the session's text are checked separately, because the text is a
    // copy reported to the session and could go stale if only the view were cleared.
    EXPECT_EQ(view.currentSelection().has_value(), c.keepsTextSelection);
    EXPECT_EQ(f.session().selectedText().isEmpty(), !c.keepsTextSelection);
    // Every change ends the annotation selection.
    EXPECT_EQ(view.selectedAnnotation(), nullptr);
    EXPECT_EQ(view.selectionOutline(), nullptr);
}

// The destination decides: read, markup and redact keep the text selection, edit, sign and pages
// drop it. The starting modes are all ones that keep it, so a loss can only come from the mode
// entered. A new work mode needs a row here.
INSTANTIATE_TEST_SUITE_P(CanvasModes, ModeChangeSelection,
                         testing::Values(ModeChange{WorkMode::markup, WorkMode::read, true},
                                         ModeChange{WorkMode::read, WorkMode::markup, true},
                                         ModeChange{WorkMode::read, WorkMode::redact, true},
                                         ModeChange{WorkMode::markup, WorkMode::edit, false},
                                         ModeChange{WorkMode::read, WorkMode::sign, false},
                                         ModeChange{WorkMode::redact, WorkMode::pages, false}));

TEST(CanvasModes, AModeChangeDropsAnUnfinishedDrawingWithoutATrace)
{
    CanvasFixture f(test::letterPages(1));
    TolvaPDFView& view = f.show();
    f.session().setMode(WorkMode::markup);
    // Read after markup is entered, so that only the change back to read is measured.
    const int revision = f.session().revision();
    // Nothing is drawn: there is nothing to drop, and nothing is recorded either way.
    f.session().setMode(WorkMode::read);
    EXPECT_EQ(view.drawingAnnotation(), nullptr);
    EXPECT_EQ(view.drawingPage(), nullptr);
    EXPECT_EQ(f.session().revision(), revision);
}

// The pointer over the whole view: a crosshair while a click draws, places or marks an area.
struct CursorCase {
    WorkMode mode;
    MarkupTool tool;
    bool placementArmed;
    bool redactionAreaTool;
    bool crosshair;
};

void PrintTo(const CursorCase& c, std::ostream* out)
{
    *out << rawValue(c.mode).toStdString() << " " << rawValue(c.tool).toStdString()
         << (c.placementArmed ? " armed" : "") << (c.redactionAreaTool ? " area" : " text");
}

class CanvasCursor : public testing::TestWithParam<CursorCase> {};

// The redaction tool, the mode and the markup tool are set for each row, also where they should
// have no effect, so a row can show that a setting is ignored.
TEST_P(CanvasCursor, IsACrosshairWhileAClickDrawsPlacesOrMarksAnArea)
{
    const CursorCase& c = GetParam();
    CanvasFixture f(test::letterPages(1));
    f.show();
    f.session().controller<RedactionModel>().setTool(c.redactionAreaTool ? RedactionModel::Tool::area
                                                                          : RedactionModel::Tool::text);
    f.session().setMode(c.mode);
    f.session().selectTool(c.tool);
    if (c.placementArmed)
        f.session().setPlacement(Placement::date());
    // Compared as a truth value so that one line serves both outcomes. A row without a crosshair
    // accepts any other shape, as the shape over text or empty page is not fixed here.
    EXPECT_EQ(f.cursorShape() == Qt::CrossCursor, c.crosshair);
}

// In markup the three text tools give no crosshair and the six others do. In sign mode only an
// armed placement counts, whatever the tool; in redact mode only the area tool. The edit and pages
// rows have the area tool chosen and still expect no crosshair, which shows that it counts in
// redact mode alone.
INSTANTIATE_TEST_SUITE_P(
    CanvasModes, CanvasCursor,
    testing::Values(CursorCase{WorkMode::markup, MarkupTool::highlight, false, false, false},
                    CursorCase{WorkMode::markup, MarkupTool::underline, false, false, false},
                    CursorCase{WorkMode::markup, MarkupTool::strikeOut, false, false, false},
                    CursorCase{WorkMode::markup, MarkupTool::ink, false, false, true},
                    CursorCase{WorkMode::markup, MarkupTool::note, false, false, true},
                    CursorCase{WorkMode::markup, MarkupTool::text, false, false, true},
                    CursorCase{WorkMode::markup, MarkupTool::rectangle, false, false, true},
                    CursorCase{WorkMode::markup, MarkupTool::oval, false, false, true},
                    CursorCase{WorkMode::markup, MarkupTool::line, false, false, true},
                    // The drawing tool stays chosen in other modes but draws only in markup.
                    CursorCase{WorkMode::read, MarkupTool::rectangle, false, false, false},
                    CursorCase{WorkMode::edit, MarkupTool::ink, false, true, false},
                    CursorCase{WorkMode::sign, MarkupTool::highlight, true, false, true},
                    CursorCase{WorkMode::sign, MarkupTool::rectangle, false, false, false},
                    CursorCase{WorkMode::redact, MarkupTool::highlight, false, true, true},
                    CursorCase{WorkMode::redact, MarkupTool::rectangle, false, false, false},
                    CursorCase{WorkMode::pages, MarkupTool::ink, false, true, false}));

TEST(CanvasModes, TheCrosshairGoesWhenThePlacementIsDisarmed)
{
    CanvasFixture f(test::letterPages(1));
    f.show();
    f.session().setMode(WorkMode::sign);
    f.session().setPlacement(Placement::check());
    EXPECT_EQ(f.cursorShape(), Qt::CrossCursor);
    // An empty optional disarms. The mode stays sign throughout, so the cursor has to be updated
    // by the placement change itself and not by a mode change.
    f.session().setPlacement(std::nullopt);
    EXPECT_NE(f.cursorShape(), Qt::CrossCursor);
}

TEST(CanvasModes, TheAreaToolsCrosshairFollowsTheRedactionToolChosen)
{
    CanvasFixture f(test::letterPages(1));
    f.show();
    f.session().setMode(WorkMode::redact);
    // Held by reference, so that setTool acts on the session's own model. The tool changes while
    // redact mode is already on, unlike in the table above where it is chosen first, so the cursor
    // must react to the tool alone.
    auto& redaction = f.session().controller<RedactionModel>();
    redaction.setTool(RedactionModel::Tool::area);
    EXPECT_EQ(f.cursorShape(), Qt::CrossCursor);
    redaction.setTool(RedactionModel::Tool::text);
    EXPECT_NE(f.cursorShape(), Qt::CrossCursor);
}

std::shared_ptr<PDFAnnotation> textBoxOn(const std::shared_ptr<PDFPage>& page, const Rect& bounds,
                                         const QString& contents = {})
{
    auto box = PDFAnnotation::create(bounds, QString::fromLatin1(PDFAnnotation::freeTextType));
    box->setContents(contents);
    page->addAnnotation(box);
    return box;
}

// Compares shared pointers, so it asks for this very annotation; another one with equal bounds and
// text does not count. The list is kept in one variable because begin and end must come from the
// same sequence.
bool isOn(const std::shared_ptr<PDFAnnotation>& annotation, const std::shared_ptr<PDFPage>& page)
{
    const auto all = page->annotations();
    return std::find(all.begin(), all.end(), annotation) != all.end();
}

TEST(CanvasInlineEditor, AModeChangeCommitsANewTextBoxAsOneStep)
{
    CanvasFixture f(test::letterPages(1));
    TolvaPDFView& view = f.show();
    f.session().setMode(WorkMode::markup);
    const auto page = view.document()->page(0);
    const auto box = textBoxOn(page, Rect(100, 600, 180, 26));
    view.select(box);
    // True says the box is new: its adding has not been registered yet, so the commit must
    // register it, and a blank text must take the box away again. False, used further down, is for
    // a box that already belongs to the document.
    view.beginInlineEditing(box, true);
    ASSERT_NE(view.inlineEditor(), nullptr);
    EXPECT_EQ(view.inlineEditor()->parentWidget(), view.documentView());
    EXPECT_EQ(view.inlineTarget(), box);
    QTest::keyClicks(view.inlineEditor(), QStringLiteral("Call the printer"));
    const int revision = f.session().revision();

    f.session().setMode(WorkMode::read);
    EXPECT_EQ(view.inlineEditor(), nullptr);
    EXPECT_EQ(box->contents(), QStringLiteral("Call the printer"));
    EXPECT_TRUE(isOn(box, page));
    // Registered as added, then as given its text: one step, named after the last, that undo takes
    // back whole.
    EXPECT_EQ(f.session().revision(), revision + 2);
    // Undo steps made during one event are grouped, and no event loop turns here between the
    // commit and the undo, so the test closes the group by hand.
    f.undo.closeEventGroup();
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Edit Text"));
    f.undo.undo();
    // The helper put the box on the page unrecorded. It can go away on undo only because the
    // commit registered the adding along with the text.
    EXPECT_FALSE(isOn(box, page));
}

TEST(CanvasInlineEditor, ANewTextBoxLeftBlankLeavesNoTrace)
{
    CanvasFixture f(test::letterPages(1));
    TolvaPDFView& view = f.show();
    f.session().setMode(WorkMode::markup);
    const auto page = view.document()->page(0);
    const auto box = textBoxOn(page, Rect(100, 600, 180, 26));
    view.select(box);
    view.beginInlineEditing(box, true);
    // Only white space, which counts as no text.
    QTest::keyClicks(view.inlineEditor(), QStringLiteral("  \t "));
    const int revision = f.session().revision();
    QTest::keyClick(view.inlineEditor(), Qt::Key_Return);
    EXPECT_EQ(view.inlineEditor(), nullptr);
    EXPECT_FALSE(isOn(box, page));
    EXPECT_EQ(view.selectedAnnotation(), nullptr);
    EXPECT_EQ(f.session().revision(), revision);
    // Neither the adding nor the taking away is recorded: the user should not find an undo step
    // for a box that never held anything.
    EXPECT_FALSE(f.undo.canUndo());
}

TEST(CanvasInlineEditor, ReturnWithoutAChangeRegistersNothing)
{
    CanvasFixture f(test::letterPages(1));
    TolvaPDFView& view = f.show();
    const auto box = textBoxOn(view.document()->page(0), Rect(100, 600, 180, 26), QStringLiteral("Draft"));
    view.beginInlineEditing(box, false);
    EXPECT_EQ(view.inlineEditor()->text(), QStringLiteral("Draft"));
    const int revision = f.session().revision();
    // The text is still "Draft", so the commit has no difference to record; the editor closes all
    // the same.
    QTest::keyClick(view.inlineEditor(), Qt::Key_Return);
    EXPECT_EQ(view.inlineEditor(), nullptr);
    EXPECT_EQ(f.session().revision(), revision);
    EXPECT_FALSE(f.undo.canUndo());
}

TEST(CanvasInlineEditor, DeletingTheEditedBoxsPageDropsTheEditorWithoutCommitting)
{
    CanvasFixture f(test::letterPages(2));
    TolvaPDFView& view = f.show();
    f.session().setMode(WorkMode::markup);
    const auto box = textBoxOn(view.document()->page(1), Rect(100, 600, 180, 26), QStringLiteral("Draft"));
    view.select(box);
    view.beginInlineEditing(box, false);
    QTest::keyClicks(view.inlineEditor(), QStringLiteral(" two"));

    // " two" exists only in the editor at this point. Committing it while the page goes would
    // change a box that is no longer in the document and put an "Edit Text" step on top of the
    // deletion.
    PageEdits(f.session()).deletePages({1});
    EXPECT_EQ(view.inlineEditor(), nullptr);
    EXPECT_EQ(view.inlineTarget(), nullptr);
    EXPECT_EQ(view.selectedAnnotation(), nullptr);
    EXPECT_EQ(box->contents(), QStringLiteral("Draft"));
    // Only the page deletion is there to undo.
    f.undo.closeEventGroup();
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Delete Page"));
}

TEST(CanvasText, TheSelectedTextReachesTheSessionTrimmed)
{
    CanvasFixture f(test::textDocument({{"  Quarterly report  ", "second line"}}));
    TolvaPDFView& view = f.show();
    const auto page = view.document()->page(0);
    const QString all = page->text()->string;
    // Searched for instead of assumed, as the position depends on how the text extraction treats
    // the leading spaces.
    const int start = int(all.indexOf(QStringLiteral("Quarterly")));
    ASSERT_GE(start, 0);
    // Created after the view is shown, so signals from the opening are not counted: one for
    // setting the selection and one for clearing it makes two.
    QSignalSpy changes(&f.session(), &DocumentSession::selectedTextChanged);
    view.setCurrentSelection(PDFSelection(page, start, 9), false);
    EXPECT_EQ(f.session().selectedText(), QStringLiteral("Quarterly"));
    view.clearSelection();
    EXPECT_TRUE(f.session().selectedText().isEmpty());
    EXPECT_EQ(changes.count(), 2);
}

TEST(CanvasPointer, MovingNearTheBottomEdgeKeepsWakingThePageIndicator)
{
    CanvasFixture f(test::letterPages(2));
    TolvaPDFView& view = f.show({800, 600});
    // Sent straight to the viewport with no button held, as for a plain hover; only the height
    // varies.
    auto move = [&](double y) {
        QWidget* target = view.viewport();
        QMouseEvent event(QEvent::MouseMove, QPointF(300, y), target->mapToGlobal(QPointF(300, y)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    // Taken from the viewport and not from the 600 asked for, since scroll bars can take part of
    // the view's height.
    const double bottom = view.viewport()->height();
    const int before = f.session().indicatorPing();
    move(bottom - 40);
    move(bottom - 80);
    // Both moves count, 40 and 80 above the edge, though the second starts inside the zone: the
    // indicator is woken by each move there and not just on entering. The moves at 200 above the
    // edge and at 100 from the top then leave the count as it is.
    EXPECT_EQ(f.session().indicatorPing(), before + 2);
    move(bottom - 200);
    move(100);
    EXPECT_EQ(f.session().indicatorPing(), before + 2);
}

}  // namespace
}  // namespace tolva
