// Drawing markup with the pointer in markup mode: what each tool keeps and drops, where line ends go,
// notes and text boxes placed by a click, and what the saved file holds afterwards.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "canvas/CanvasPointerFixture.h"
#include "preferences/Settings.h"
#include "session/AnnotationEdits.h"
#include "support/EventLoop.h"

namespace tolva {
namespace {

using test::annotationsOfType;
using test::CanvasFixture;
using test::Pointer;

// One letter page in a shown view, with markup mode on and a tool chosen. The members initialise
// in the order they are declared, and that order matters: the view comes from the fixture, the
// page from the view, and the pointer needs both the fixture and the page.
struct Drawing {
    CanvasFixture f{test::letterPages(1)};
    TolvaPDFView& view;
    std::shared_ptr<PDFPage> page;
    Pointer pointer;

    explicit Drawing(MarkupTool tool) : view(f.show({900, 1000})), page(view.document()->page(0)), pointer{f, page}
    {
        f.session().setMode(WorkMode::markup);
        f.session().selectTool(tool);
    }
};

// What decides is whether the pointer moved, not the area covered: a drag of one point sideways
// has no height and is still kept.
TEST(CanvasDrawing, AClickWithAShapeToolLeavesNothingAOnePointDragKeepsAFiveByFourBox)
{
    for (MarkupTool tool : {MarkupTool::rectangle, MarkupTool::oval}) {
        Drawing d(tool);
        d.pointer.click({200, 400});
        EXPECT_TRUE(d.page->annotations().empty());
        EXPECT_FALSE(d.f.undo.canUndo());

        // The finished shape is selected and is a single step to undo, unlike the click before it,
        // which leaves the undo stack untouched.
        d.pointer.drag({200, 400}, {201, 400});
        ASSERT_EQ(d.page->annotations().size(), 1u);
        const auto shape = d.page->annotations().front();
        EXPECT_EQ(shape->type(), QLatin1String(tool == MarkupTool::rectangle ? "Square" : "Circle"));
        // The stroke's width on every side: 1 x 0 grows to 5 x 4.
        EXPECT_NEAR(shape->bounds().width(), 5, 1e-6);
        EXPECT_NEAR(shape->bounds().height(), 4, 1e-6);
        EXPECT_EQ(d.view.selectedAnnotation(), shape);
        EXPECT_EQ(d.f.undo.undoActionName(), QStringLiteral("Add Annotation"));
        d.f.undo.undo();
        EXPECT_TRUE(d.page->annotations().empty());
    }
}

TEST(CanvasDrawing, AShapeGrowsOnThePageWhileDrawnInTheInkAndWidth)
{
    Drawing d(MarkupTool::rectangle);
    d.f.session().setInkColor(InkColor::red);
    d.f.session().setStrokeWidth(4);
    // Drawn from the upper right to the lower left, so the box has to be put in order: its corner
    // is the smaller x and y, not the point pressed.
    d.pointer.press({300, 500});
    d.pointer.moveTo({200, 450});
    ASSERT_NE(d.view.drawingAnnotation(), nullptr);
    // The shape is a real annotation on the page while it is being drawn, but it cannot be undone
    // until the button is released.
    EXPECT_EQ(d.page->annotations().size(), 1u);
    const Rect bounds = d.view.drawingAnnotation()->bounds();
    // The stroke of 4 is added on every side: 200 - 4 = 196, 450 - 4 = 446, and the width is 100 +
    // 2 x 4 = 108.
    EXPECT_NEAR(bounds.minX(), 196, 1e-6);
    EXPECT_NEAR(bounds.minY(), 446, 1e-6);
    EXPECT_NEAR(bounds.width(), 108, 1e-6);
    EXPECT_FALSE(d.f.undo.canUndo());
    d.pointer.release({200, 450});
    const auto square = d.page->annotations().front();
    EXPECT_EQ(square->color().rgb(), color(InkColor::red).rgb());
    EXPECT_EQ(square->borderLineWidth(), 4);
}

TEST(CanvasDrawing, ALineDrawnRightToLeftKeepsItsStartAndEndInTheSavedFile)
{
    Drawing d(MarkupTool::line);
    d.pointer.drag({400, 300}, {150, 380});
    ASSERT_EQ(d.page->annotations().size(), 1u);
    // Saved and read again, so the checks see what the file holds and not the annotation in
    // memory.
    const auto reread = test::reread(d.f.session().pdf());
    ASSERT_NE(reread, nullptr);
    const auto lines = annotationsOfType(*reread->page(0), PDFAnnotation::lineType);
    ASSERT_EQ(lines.size(), 1u);
    const Rect bounds = lines[0]->bounds();
    const Point start = lines[0]->startPoint();
    const Point end = lines[0]->endPoint();
    // Start and end are stored relative to the lower left corner of the bounds. Here 146 + 254
    // gives the start at 400 and 146 + 4 the end at 150; swapping them would turn the line around.
    EXPECT_NEAR(bounds.minX() + start.x, 400, 0.01);
    EXPECT_NEAR(bounds.minY() + start.y, 300, 0.01);
    EXPECT_NEAR(bounds.minX() + end.x, 150, 0.01);
    EXPECT_NEAR(bounds.minY() + end.y, 380, 0.01);
    // The bounds leave twice the width of the line around it.
    EXPECT_NEAR(bounds.minX(), 146, 0.01);
    // 250 between the ends plus 4 on either side.
    EXPECT_NEAR(bounds.width(), 258, 0.01);
}

TEST(CanvasDrawing, AnInkClickLeavesNothingAStrokeStaysUnselected)
{
    Drawing d(MarkupTool::ink);
    d.pointer.click({200, 400});
    EXPECT_TRUE(d.page->annotations().empty());
    EXPECT_FALSE(d.f.undo.canUndo());

    d.pointer.drag({200, 400}, {260, 430});
    ASSERT_EQ(d.page->annotations().size(), 1u);
    const auto stroke = d.page->annotations().front();
    EXPECT_EQ(stroke->type(), QLatin1String("Ink"));
    // A shape is selected once drawn, a stroke is not.
    EXPECT_EQ(d.view.selectedAnnotation(), nullptr);
    EXPECT_EQ(d.f.undo.undoActionName(), QStringLiteral("Add Annotation"));
    // Bounds of its own around the stroke, with twice the line width around it.
    const Rect bounds = stroke->bounds();
    // From 200, 400 to 260, 430 with 4 around it: 200 - 4 = 196, 400 - 4 = 396, 60 + 8 = 68 and 30
    // + 8 = 38.
    EXPECT_NEAR(bounds.minX(), 196, 0.01);
    EXPECT_NEAR(bounds.minY(), 396, 0.01);
    EXPECT_NEAR(bounds.width(), 68, 0.01);
    EXPECT_NEAR(bounds.height(), 38, 0.01);
    ASSERT_EQ(stroke->paths().size(), 1u);
    const QRectF path = stroke->paths().front().boundingRect();
    // The path is relative to the bounds too, so it begins 4 in from their left edge and not at
    // 200.
    EXPECT_NEAR(path.left(), 4, 0.01);
    EXPECT_NEAR(path.width(), 60, 0.01);
}

TEST(CanvasDrawing, ANoteIsCentredOnTheClickCarriesTheAuthorAndOpensTheInspector)
{
    Drawing d(MarkupTool::note);
    // Set before the click, since the note takes its author when it is placed. The spaces around
    // the name are trimmed.
    d.f.settings->setText(Settings::authorNameKey, QStringLiteral("  Ada Lovelace "));
    d.pointer.click({200, 400});
    ASSERT_EQ(d.page->annotations().size(), 1u);
    const auto note = d.page->annotations().front();
    EXPECT_EQ(note->type(), QLatin1String("Text"));
    // 20 by 20 with the click in the middle: 200 - 10 = 190 and 400 - 10 = 390.
    EXPECT_EQ(note->bounds(), Rect(190, 390, 20, 20));
    EXPECT_EQ(note->userName(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(note->iconType(), PDFAnnotation::IconType::note);
    EXPECT_EQ(d.view.selectedAnnotation(), note);
    EXPECT_TRUE(d.f.session().showsInspector());
    EXPECT_EQ(d.f.undo.undoActionName(), QStringLiteral("Add Annotation"));
}

TEST(CanvasDrawing, ATextBoxWritesInTheInkExceptBlackForYellow)
{
    // Yellow is the exception, replaced by black; blue stands for an ink that is used as it is.
    for (InkColor ink : {InkColor::yellow, InkColor::blue}) {
        Drawing d(MarkupTool::text);
        d.f.session().setInkColor(ink);
        d.pointer.click({100, 600});
        ASSERT_NE(d.view.inlineEditor(), nullptr);
        const auto box = d.view.inlineTarget();
        ASSERT_NE(box, nullptr);
        // The left edge is at the click. Page coordinates grow upwards, so the box reaches from
        // 578 to 604, and its top lies 4 above the click.
        EXPECT_EQ(box->bounds(), Rect(100, 578, 180, 26));
        ASSERT_TRUE(box->fontColor().has_value());
        EXPECT_EQ(box->fontColor()->rgb(), color(ink == InkColor::yellow ? InkColor::black : ink).rgb());
        // The ink goes to the letters: the box's own colour is fully transparent.
        EXPECT_EQ(box->color().alpha(), 0);
        ASSERT_TRUE(box->font().has_value());
        EXPECT_NEAR(box->font()->pointSizeF(), 14, 0.01);
    }
}

TEST(CanvasDrawing, ATypedTextBoxIsOneStepOfAddAndEditText)
{
    Drawing d(MarkupTool::text);
    d.pointer.click({100, 600});
    ASSERT_NE(d.view.inlineEditor(), nullptr);
    // Read after the box was placed. Committing the text raises it by two, and yet a single undo
    // further down takes back both the text and the box.
    const int revision = d.f.session().revision();
    QTest::keyClicks(d.view.inlineEditor(), QStringLiteral("Check the totals"));
    QTest::keyClick(d.view.inlineEditor(), Qt::Key_Return);
    // Closes the undo group by hand, so that the undo below works on a finished step.
    d.f.undo.closeEventGroup();
    EXPECT_EQ(d.view.inlineEditor(), nullptr);
    EXPECT_EQ(d.f.session().revision(), revision + 2);
    EXPECT_EQ(d.f.undo.undoActionName(), QStringLiteral("Edit Text"));
    const auto reread = test::reread(d.f.session().pdf());
    const auto boxes = annotationsOfType(*reread->page(0), PDFAnnotation::freeTextType);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->contents(), QStringLiteral("Check the totals"));
    d.f.undo.undo();
    EXPECT_TRUE(d.page->annotations().empty());
    EXPECT_FALSE(d.f.undo.canUndo());
}

TEST(CanvasDrawing, AnEmptyNewTextBoxLeavesNothingInTheSavedFile)
{
    Drawing d(MarkupTool::text);
    d.pointer.click({100, 600});
    ASSERT_NE(d.view.inlineEditor(), nullptr);
    QTest::keyClicks(d.view.inlineEditor(), QStringLiteral("   "));
    // The next click commits the blank box, which goes; that click places the next box.
    d.f.session().selectTool(MarkupTool::rectangle);
    // A click with the rectangle tool leaves no shape, so an annotation found after this could
    // only be the blank box.
    d.pointer.click({300, 300});
    EXPECT_TRUE(d.page->annotations().empty());
    EXPECT_FALSE(d.f.undo.canUndo());
    const auto saved = d.f.session().pdf().savedData();
    ASSERT_TRUE(saved.has_value());
    // The raw bytes are searched as well, because an object left in the file but no longer listed
    // by its page would not appear among the annotations read back.
    EXPECT_FALSE(saved->bytes.contains("/FreeText"));
    const auto reread = PDFDocument::fromData(saved->bytes);
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(reread->page(0)->annotations().empty());
}

TEST(CanvasDrawing, AClickBesideOrBetweenPagesPlacesNoNoteOrTextBox)
{
    for (MarkupTool tool : {MarkupTool::text, MarkupTool::note}) {
        SCOPED_TRACE(rawValue(tool).toStdString());
        // Two pages, so that there is a gap below the first; Drawing has just one.
        CanvasFixture f(test::letterPages(2));
        TolvaPDFView& view = f.show({900, 1000});
        f.session().setMode(WorkMode::markup);
        f.session().selectTool(tool);
        const auto page = view.document()->page(0);
        const Pointer pointer{f, page};
        // In the grey beside the page, and in the gap below it.
        for (const Point outside : {Point{-8, 600}, Point{300, -6}}) {
            // Makes sure the point really misses both pages, or the click would prove nothing.
            ASSERT_EQ(view.pageForPoint(pointer.at(outside), false), nullptr);
            pointer.click(outside);
            EXPECT_TRUE(page->annotations().empty());
            // A click in the gap must not land on the neighbouring page either.
            EXPECT_TRUE(view.document()->page(1)->annotations().empty());
            EXPECT_EQ(view.inlineEditor(), nullptr);
            EXPECT_FALSE(f.undo.canUndo());
        }
    }
}

// Escape and another tool end the text box being typed into as Return does: what was typed stays
// (one step to undo), a box left blank goes.
TEST(CanvasDrawing, EscapeOrAnotherToolEndsTheTextBox)
{
    // Every row ends the editor in its own way after typing the given text. The blank row shows
    // that the text decides whether the box stays, not the key.
    const struct {
        const char* name;
        const char* typed;
        std::function<void(Drawing&)> end;
    } cases[] = {
        {"Escape", "Totals", [](Drawing& d) { QTest::keyClick(d.view.inlineEditor(), Qt::Key_Escape); }},
        {"Escape on a blank box", "  ", [](Drawing& d) { QTest::keyClick(d.view.inlineEditor(), Qt::Key_Escape); }},
        {"another tool", "Totals", [](Drawing& d) { d.f.session().selectTool(MarkupTool::rectangle); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d(MarkupTool::text);
        d.pointer.click({100, 600});
        ASSERT_NE(d.view.inlineEditor(), nullptr);
        QTest::keyClicks(d.view.inlineEditor(), QString::fromUtf8(c.typed));
        c.end(d);
        d.f.undo.closeEventGroup();
        EXPECT_EQ(d.view.inlineEditor(), nullptr);
        // Spaces alone count as blank, so that row expects no annotation and nothing to undo.
        const bool blank = QString::fromUtf8(c.typed).trimmed().isEmpty();
        ASSERT_EQ(d.page->annotations().size(), blank ? 0u : 1u);
        if (!blank)
            EXPECT_EQ(d.page->annotations().front()->contents(), QStringLiteral("Totals"));
        EXPECT_EQ(d.f.undo.canUndo(), !blank);
        // Escape went to the box, not on to leave markup mode.
        EXPECT_EQ(d.f.session().mode(), WorkMode::markup);
    }
}

TEST(CanvasDrawing, DoubleClickingATextBoxOpensItsEditor)
{
    Drawing d(MarkupTool::rectangle);
    // Put on the page directly and not through an edit, so the undo stack is still empty when the
    // editor opens.
    auto box = test::annotationOn(d.page, Rect(100, 600, 180, 26), PDFAnnotation::freeTextType);
    box->setContents(QStringLiteral("Draft"));
    d.pointer.click({150, 610});
    // Qt reports the second press of a double click as an event of its own, which the flag stands
    // for. It follows a complete click at the same place.
    d.pointer.press({150, 610}, true);
    d.pointer.release({150, 610});
    ASSERT_NE(d.view.inlineEditor(), nullptr);
    EXPECT_EQ(d.view.inlineTarget(), box);
    // The box was there before, so the editor starts with its text, and opening it changes nothing
    // that could be undone.
    EXPECT_FALSE(d.view.inlineIsNew());
    EXPECT_EQ(d.view.inlineEditor()->text(), QStringLiteral("Draft"));
    EXPECT_FALSE(d.f.undo.canUndo());
}

TEST(CanvasDrawing, AHighlightToolMarksTheSelectionOnRelease)
{
    // This tool needs text to select, so the test makes its own document instead of using the
    // blank page of Drawing.
    CanvasFixture f(test::textDocument({{"Quarterly report for the board"}}));
    TolvaPDFView& view = f.show({900, 1000});
    f.session().setMode(WorkMode::markup);
    f.session().selectTool(MarkupTool::highlight);
    const auto page = view.document()->page(0);
    const Pointer pointer{f, page};
    pointer.drag({73, 724}, {150, 724});
    EXPECT_EQ(annotationsOfType(*page, PDFAnnotation::highlightType).size(), 1u);
    // The selection turns into the highlight on release and is then cleared, so the next drag
    // starts afresh.
    EXPECT_FALSE(view.currentSelection().has_value());
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Highlight"));
}

TEST(CanvasDrawing, AModeChangeDropsADrawingUnderWay)
{
    Drawing d(MarkupTool::oval);
    d.pointer.press({200, 400});
    d.pointer.moveTo({260, 430});
    EXPECT_EQ(d.page->annotations().size(), 1u);
    d.f.session().setMode(WorkMode::read);
    EXPECT_TRUE(d.page->annotations().empty());
    // The button comes up after the drawing was dropped; this late release must not finish it or
    // put it back.
    d.pointer.release({260, 430});
    EXPECT_TRUE(d.page->annotations().empty());
    EXPECT_FALSE(d.f.undo.canUndo());
}

TEST(CanvasDrawing, AShapeHalfDrawnWhenTheViewGoesLeavesNoTrace)
{
    Drawing d(MarkupTool::rectangle);
    d.pointer.press({200, 400});
    d.pointer.moveTo({260, 430});
    ASSERT_EQ(d.page->annotations().size(), 1u);
    // Destroys the view in the middle of the drag. d.view must not be used after this; the page is
    // still held by Drawing and can be checked.
    d.f.view.reset();
    EXPECT_TRUE(d.page->annotations().empty());
    EXPECT_FALSE(d.f.undo.canUndo());
}

// Undo and redo change the page without a gesture on the canvas: the page is drawn again at once
// (without a scroll or any other paint), so the screen never shows the state before.
TEST(CanvasDrawing, UndoAndRedoOfAnAnnotationRedrawTheirPage)
{
    Drawing d(MarkupTool::rectangle);
    // Waits for the first rendering to end, so that it is not mistaken for the redrawing the test
    // is about.
    ASSERT_TRUE(test::waitUntilSharp(d.view));
    auto square = PDFAnnotation::create(Rect(200, 400, 120, 80), QStringLiteral("Square"));
    square->setColor(Qt::red);
    square->setBorderLineWidth(12);
    // A point on the square's stroke, in the viewport.
    const QPoint onStroke = d.pointer.at({203, 440}).toPoint();
    // Red is compared with some tolerance, as drawing may shift the shade a little; the bare page
    // must be exactly white.
    const auto shows = [&](bool square) {
        const QColor pixel = d.view.viewport()->grab().toImage().pixelColor(onStroke);
        return square ? pixel.red() > 200 && pixel.green() < 80 : pixel == QColor(Qt::white);
    };
    // The spy is in place before the change, so a page drawn during the change itself counts too.
    // Waiting for the rendering to end keeps a half-finished picture out of the pixel check.
    const auto redrawn = [&](const std::function<void()>& change) {
        QSignalSpy drawn(&d.view, &PDFView::pageDrawn);
        change();
        return test::waitFor([&] { return !drawn.isEmpty() && !d.view.isRendering(); }, 5000);
    };

    ASSERT_TRUE(redrawn([&] { AnnotationEdits(d.f.session()).addAnnotation(square, d.page); }));
    EXPECT_TRUE(shows(true));
    // Neither selected nor under the pointer: only the undo manager changes it.
    ASSERT_EQ(d.view.selectedAnnotation(), nullptr);
    // The steps build on one another and must run in this order: each starts from the page the one
    // before it left, beginning with the square just added.
    const struct {
        const char* step;
        std::function<void()> change;
        bool squareAfter;
    } steps[] = {
        {"undo of the addition", [&] { d.f.undo.undo(); }, false},
        {"redo of the addition", [&] { d.f.undo.redo(); }, true},
        {"removal", [&] { AnnotationEdits(d.f.session()).removeAnnotation(square, d.page); }, false},
        {"undo of the removal", [&] { d.f.undo.undo(); }, true},
    };
    for (const auto& s : steps) {
        // Closing the group before each step keeps the changes apart, so that an undo takes back
        // one of them and not several together.
        d.f.undo.closeEventGroup();
        EXPECT_TRUE(redrawn(s.change)) << s.step;
        EXPECT_TRUE(shows(s.squareAfter)) << s.step;
    }
}

}  // namespace
}  // namespace tolva
