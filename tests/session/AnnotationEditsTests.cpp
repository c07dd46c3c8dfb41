/*
 * Runs the annotation edits on generated documents and checks what they leave on the page, in the
 * undo history and on the canvas. A test builds a `SessionFixture`, gives its canvas a selection
 * or puts annotations on a page, calls an edit, and reads the page back. The fixture's parts share
 * state: edits raise `session.revision()`, record their inverse in `fixture.undo` and raise the
 * canvas counters, all of which add up over a test. Where an edit is undone, `endOfEvent` runs
 * between the edit and its first undo.
 */
#include <gtest/gtest.h>

#include <utility>

#include <QCoreApplication>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"
#include "session/AnnotationEdits.h"
#include "session/SessionFixture.h"

namespace tolva {
namespace {

using test::SessionFixture;
using test::textDocument;

// Handles the pending events, as the application would between two user actions. Whatever waits
// for the end of an event is then done before a test calls undo.
void endOfEvent()
{
    QCoreApplication::processEvents();
}

// The whole text of a page as a selection.
PDFSelection allOf(const std::shared_ptr<PDFPage>& page)
{
    // The result is dereferenced at once, so the page needs some text to select.
    return *page->selection(0, int(page->string().size()));
}

// Returns a copy of the list that shares the annotations. A list taken before an undo therefore
// keeps its objects alive, and comparing two lists compares identities, not contents.
std::vector<std::shared_ptr<PDFAnnotation>> annotationsOf(const std::shared_ptr<PDFPage>& page)
{
    return page->annotations();
}

TEST(AnnotationEdits, AThreeLineHighlightIsOneStepAndComesBackAsTheSameObjects)
{
    SessionFixture fixture(textDocument({{"First line of text", "Second line here", "Third and last"}}));
    auto& session = fixture.session();
    // The spaces and the tab around the name are there on purpose: the annotations below must
    // carry it trimmed, as "Ann Lee".
    fixture.settings->setText(Settings::authorNameKey, "  Ann Lee\t");
    const auto page = session.pdf().page(0);
    fixture.canvas.selection = allOf(page);

    AnnotationEdits(session).markSelection();
    endOfEvent();
    const auto made = annotationsOf(page);
    ASSERT_EQ(made.size(), 3u);
    // Three annotations were added but the revision rose once, because marking a selection is
    // recorded as one change.
    EXPECT_EQ(session.revision(), 1);
    EXPECT_FALSE(fixture.canvas.selection);  // the selection is cleared
    for (const auto& annotation : made) {
        EXPECT_EQ(annotation->type(), "Highlight");
        EXPECT_NEAR(annotation->color().alphaF(), 0.45, 0.01);
        EXPECT_EQ(annotation->userName(), "Ann Lee");
        const Rect b = annotation->bounds();
        const std::vector<Point> quad{{0, b.height()}, {b.width(), b.height()}, {0, 0}, {b.width(), 0}};
        const auto points = annotation->quadrilateralPoints();
        ASSERT_EQ(points.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(points[i].x, quad[i].x, 0.01);
            EXPECT_NEAR(points[i].y, quad[i].y, 0.01);
        }
    }
    // With y growing upward, the first line's lower edge lies above the second line's upper edge.
    // One point of overlap is allowed, as the boxes of neighboring lines may touch.
    EXPECT_GT(made[0]->bounds().minY(), made[1]->bounds().maxY() - 1);  // one per line, top down
    EXPECT_EQ(fixture.undo.undoActionName(), "Highlight");

    fixture.undo.undo();
    EXPECT_TRUE(annotationsOf(page).empty());
    EXPECT_EQ(session.revision(), 4);  // one change per annotation removed
    EXPECT_EQ(fixture.undo.redoMenuItemTitle(), "Redo Highlight");

    fixture.undo.redo();
    EXPECT_EQ(annotationsOf(page), made);  // the very same objects, in the same order
    // Undo went from 1 to 4 by removing three annotations one at a time, and redo adds them back
    // the same way: 4 + 3 = 7.
    EXPECT_EQ(session.revision(), 7);
    EXPECT_EQ(fixture.undo.undoMenuItemTitle(), "Undo Highlight");

    // And what a save writes is what the page shows.
    const auto saved = PDFDocument::fromData(fixture.file->snapshot());
    ASSERT_TRUE(saved);
    // Read from a fresh parse of the snapshot, so the annotations put back by redo are in the
    // saved bytes and not just in memory.
    EXPECT_EQ(saved->page(0)->annotations().size(), 3u);
}

TEST(AnnotationEdits, ASelectionOverTwoPagesMarksEachLineOnItsOwnPage)
{
    SessionFixture fixture(textDocument({{"Alpha line"}, {"Bravo line", "Charlie line"}}));
    auto& session = fixture.session();
    auto selection = allOf(session.pdf().page(0));
    // The selection is joined from both pages before it reaches the canvas, so a single call has
    // to sort its lines by page.
    selection.add(allOf(session.pdf().page(1)));
    fixture.canvas.selection = selection;
    session.setTool(MarkupTool::underline);
    session.setInkColor(InkColor::black);

    AnnotationEdits(session).markSelection();
    EXPECT_EQ(annotationsOf(session.pdf().page(0)).size(), 1u);
    ASSERT_EQ(annotationsOf(session.pdf().page(1)).size(), 2u);
    const auto underline = annotationsOf(session.pdf().page(1))[0];
    EXPECT_EQ(underline->type(), "Underline");
    const QColor c = underline->color();
    // The black ink is a very dark gray with a touch of blue, not 0, 0, 0. Unlike a highlight, the
    // underline is fully opaque.
    EXPECT_NEAR(c.redF(), 0.12, 0.01);
    EXPECT_NEAR(c.greenF(), 0.12, 0.01);
    EXPECT_NEAR(c.blueF(), 0.14, 0.01);
    EXPECT_NEAR(c.alphaF(), 1.0, 0.01);
    // One revision for three underlines on two pages: the number of pages does not split the step.
    EXPECT_EQ(session.revision(), 1);
    EXPECT_EQ(fixture.undo.undoActionName(), "Underline");
}

TEST(AnnotationEdits, NothingToMarkRecordsNothingAndKeepsTheSelection)
{
    SessionFixture fixture(textDocument({{"Some words"}}));
    auto& session = fixture.session();
    const auto page = session.pdf().page(0);

    session.setTool(MarkupTool::ink);  // draws; marks no text
    fixture.canvas.selection = allOf(page);
    AnnotationEdits(session).markSelection();
    EXPECT_TRUE(fixture.canvas.selection);

    // A line only half a point wide: one narrow character of a tiny font.
    SessionFixture narrow(test::openDocument(test::makeOnePagePdf("BT /F1 0.8 Tf 72 700 Td (i) Tj ET")));
    auto& narrowSession = narrow.session();
    const auto narrowPage = narrowSession.pdf().page(0);
    // Checked first, because a wider line would be marked and the expectations below would no
    // longer be about a line too narrow to mark.
    ASSERT_LE(allOf(narrowPage).bounds(*narrowPage).width(), 0.5);
    narrow.canvas.selection = allOf(narrowPage);
    AnnotationEdits(narrowSession).markSelection();
    EXPECT_TRUE(annotationsOf(narrowPage).empty());
    // The selection is cleared only when something was marked, so here the user keeps it.
    EXPECT_TRUE(narrow.canvas.selection);
    EXPECT_EQ(narrowSession.revision(), 0);
    EXPECT_EQ(session.revision(), 0);
}

TEST(AnnotationEdits, HighlightSelectionKeepsTheToolInUse)
{
    SessionFixture fixture(textDocument({{"Highlight me"}}));
    auto& session = fixture.session();
    session.setTool(MarkupTool::ink);
    fixture.canvas.selection = allOf(session.pdf().page(0));
    // Ink marks no text, as the test above shows, so this highlight comes from the call itself and
    // not from the tool in use.
    AnnotationEdits(session).highlightSelection();
    EXPECT_EQ(session.tool(), MarkupTool::ink);
    ASSERT_EQ(annotationsOf(session.pdf().page(0)).size(), 1u);
    EXPECT_EQ(annotationsOf(session.pdf().page(0))[0]->type(), "Highlight");
    EXPECT_EQ(fixture.canvas.cursorInvalidations, 0);
}

TEST(AnnotationEdits, EachEditIsUndoneByItsInverseAndRedone)
{
    SessionFixture fixture(textDocument({{"Page"}}));
    auto& session = fixture.session();
    AnnotationEdits edits(session);
    const auto page = session.pdf().page(0);
    // No color is given, so the annotation starts black, the color that undoing "Change Color"
    // must bring back.
    const auto square = PDFAnnotation::create(Rect(100, 100, 50, 40), PDFAnnotation::squareType);

    // `name` labels the trace and is also the action name expected in the undo history.
    // `expectDone` runs after the edit and again after its redo.
    struct Step {
        const char* name;
        std::function<void()> edit;
        std::function<void()> expectDone;
        std::function<void()> expectUndone;
    };
    const Rect moved(120, 90, 60, 40);
    // The order matters: a step starts from what the one before left redone. The square has to be
    // added before it can change, and deleting it comes last.
    const std::vector<Step> steps = {
        {"Add Annotation", [&] { edits.addAnnotation(square, page); },
         [&] { EXPECT_EQ(annotationsOf(page), std::vector{square}); },
         [&] { EXPECT_TRUE(annotationsOf(page).empty()); }},
        {"Change Color", [&] { edits.setInkColor(InkColor::red, square); },
         [&] { EXPECT_EQ(square->color().rgba(), color(InkColor::red).rgba()); },
         [&] { EXPECT_EQ(square->color().rgba(), QColor(Qt::black).rgba()); }},
        {"Move", [&] { edits.setBounds(square, moved, square->bounds()); },
         [&] { EXPECT_EQ(square->bounds(), moved); },
         [&] { EXPECT_EQ(square->bounds(), Rect(100, 100, 50, 40)); }},
        {"Edit Text", [&] { edits.setText(square, "A note"); }, [&] { EXPECT_EQ(square->contents(), "A note"); },
         [&] { EXPECT_TRUE(square->contents().isEmpty()); }},
        {"Delete Annotation", [&] { edits.removeAnnotation(square, page); },
         [&] { EXPECT_TRUE(annotationsOf(page).empty()); },
         [&] { EXPECT_EQ(annotationsOf(page), std::vector{square}); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = session.revision();
        // The change, its undo and its redo each have the canvas draw again: what a page shows
        // never waits for a scroll.
        int displays = fixture.canvas.displays;
        // Stores the current count and compares it with the one before, so a call covers only the
        // drawing since the last call. If the count went from 3 to 5, it returns true and the next
        // call needs more than 5.
        const auto drawnAgain = [&] {
            const int was = std::exchange(displays, fixture.canvas.displays);
            return displays > was;
        };
        step.edit();
        endOfEvent();
        step.expectDone();
        EXPECT_TRUE(drawnAgain());
        EXPECT_EQ(session.revision(), before + 1);
        EXPECT_EQ(fixture.undo.undoActionName(), step.name);
        fixture.undo.undo();
        step.expectUndone();
        EXPECT_TRUE(drawnAgain());
        EXPECT_EQ(fixture.undo.redoActionName(), step.name);
        fixture.undo.redo();
        step.expectDone();
        EXPECT_TRUE(drawnAgain());
        // The edit, its undo and its redo each count as one change: before + 3.
        EXPECT_EQ(session.revision(), before + 3);
    }
    // Two of the five steps, "Move" and "Edit Text", update the outline, each on edit, undo and
    // redo: 2 × 3 = 6.
    EXPECT_EQ(fixture.canvas.outlineUpdates, 6);  // moves and texts
}

TEST(AnnotationEdits, InkOnAHighlightIsTranslucentOnAnythingElseOpaque)
{
    SessionFixture fixture(textDocument({{"Page"}}));
    auto& session = fixture.session();
    const auto page = session.pdf().page(0);
    for (const char* type : {PDFAnnotation::highlightType, PDFAnnotation::squareType, PDFAnnotation::inkType}) {
        SCOPED_TRACE(type);
        const auto annotation = PDFAnnotation::create(Rect(10, 10, 40, 12), type);
        // Put on the page directly and not through an edit, so setting the color is the only edit
        // made.
        page->addAnnotation(annotation);
        AnnotationEdits(session).setInkColor(InkColor::yellow, annotation);
        EXPECT_NEAR(annotation->color().alphaF(), QLatin1String(type) == "Highlight" ? 0.45 : 1.0, 0.01);
    }
}

TEST(AnnotationEdits, ATextBoxIsAsWideAsItsText)
{
    // Measuring text in Qt needs a GUI application object, so it has to exist before the font is
    // used.
    test::guiApplication();
    SessionFixture fixture(textDocument({{"Page"}}));
    auto& session = fixture.session();
    const auto page = session.pdf().page(0);
    const auto box = PDFAnnotation::create(Rect(72, 500, 200, 18), PDFAnnotation::freeTextType);
    QFont font("Liberation Sans");
    font.setPointSizeF(12);
    box->setFont(font);
    page->addAnnotation(box);

    // "Hello world" in Helvetica's widths (Liberation Sans has the same): 4945/1000 × 12 = 59.34.
    const struct {
        // The width is the widest line plus 10, rounded up, but at least 24. "il" measures
        // 444/1000 × 12 = 5.33, and 15.33 is raised to 24. "Hello world" gives 59.34 + 10 = 69.34,
        // so 70.
        QString text;
        double width;
    } cases[] = {
        {"il", 24},  // measured width plus 10 stays under the minimum
        {"Hello world", 70},
        {"Hello world\nil", 70},  // the widest line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        AnnotationEdits(session).setText(box, c.text);
        const Rect b = box->bounds();
        EXPECT_EQ(b.width(), c.width);
        // Only the right edge moves, whether the box shrinks from 200 or grows from 24 to 70. The
        // height stays 18 even for two lines.
        EXPECT_EQ(b.minX(), 72);
        EXPECT_EQ(b.minY(), 500);
        EXPECT_EQ(b.height(), 18);
    }
    const int revision = session.revision();
    AnnotationEdits(session).setText(box, "Hello world\nil");  // the same text: no change
    EXPECT_EQ(session.revision(), revision);
}

TEST(AnnotationEdits, UndoPutsADeletedAnnotationBackWhereItWasAmongTheOthers)
{
    SessionFixture fixture(textDocument({{"Page"}}));
    auto& session = fixture.session();
    const auto page = session.pdf().page(0);
    std::vector<std::shared_ptr<PDFAnnotation>> stack;
    for (const char* type : {PDFAnnotation::squareType, PDFAnnotation::freeTextType, PDFAnnotation::circleType}) {
        stack.push_back(PDFAnnotation::create(Rect(100, 100, 80, 40), type));
        page->addAnnotation(stack.back());
    }
    // The middle one is deleted on purpose. An undo that merely appended it would give square,
    // circle, text box, and the comparison would fail.
    AnnotationEdits(session).deleteAnnotation(stack[1]);
    endOfEvent();
    EXPECT_EQ(annotationsOf(page), (std::vector{stack[0], stack[2]}));
    fixture.undo.undo();
    EXPECT_EQ(annotationsOf(page), stack);  // under the circle again, not on top
    // A second round, because the redo deletes the annotation again and the next undo must still
    // find its old place.
    fixture.undo.redo();
    fixture.undo.undo();
    EXPECT_EQ(annotationsOf(page), stack);
}

TEST(AnnotationEdits, DeletingTheSelectedAnnotationDeselectsIt)
{
    SessionFixture fixture(textDocument({{"Page"}}));
    auto& session = fixture.session();
    const auto page = session.pdf().page(0);
    const auto note = PDFAnnotation::create(Rect(10, 10, 20, 20), PDFAnnotation::textType);
    const auto other = PDFAnnotation::create(Rect(40, 10, 20, 20), PDFAnnotation::textType);
    page->addAnnotation(note);
    page->addAnnotation(other);
    session.setSelectedAnnotation(note);

    AnnotationEdits(session).deleteAnnotation(other);  // not selected: the selection stays
    EXPECT_EQ(session.selectedAnnotation(), note);
    EXPECT_EQ(fixture.canvas.forcedRevalidations, 0);

    AnnotationEdits(session).deleteAnnotation(note);
    EXPECT_FALSE(session.selectedAnnotation());
    EXPECT_EQ(fixture.canvas.forcedRevalidations, 1);
    EXPECT_TRUE(annotationsOf(page).empty());

    AnnotationEdits(session).deleteAnnotation(note);  // on no page any more: nothing
    // Two deletions were recorded. The third call found the note on no page and left the revision
    // alone.
    EXPECT_EQ(session.revision(), 2);
    EXPECT_EQ(fixture.canvas.revalidations, 2);  // every recorded change lets the canvas re-check
}

}  // namespace
}  // namespace tolva
