// The canvas's pointer and keys by mode: selecting, moving and resizing annotations (also on a
// turned page and at extreme zooms), the handle's zone, the aspect lock, Delete and the Escape
// ladder, placements in sign mode and the paragraph press in edit mode.

#include <gtest/gtest.h>

#include <utility>

#include "canvas/CanvasPointerFixture.h"
#include "canvas/ParagraphPointer.h"
#include "session/AnnotationEdits.h"

namespace tolva {
namespace {

using test::annotationOn;
using test::CanvasFixture;
using test::Pointer;

// Plays pointer gestures and keys on a shown view and checks the annotations, selection, mode,
// placement and undo name they leave. Markup prepares the canvas in a mode with a tool; its
// Pointer turns page points into view points and closes the undo group after each gesture, so a
// whole drag counts as one step. Sign mode tests mostly swap in their own placement maker, and the
// edit mode test a recording ParagraphPointer, to see what the view passes on. Bounds are compared
// by lower left corner and size, with 0.01 allowed after gestures because the points go from page
// to view and back.
void expectRect(const Rect& actual, const Rect& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.minX(), expected.minX(), tolerance);
    EXPECT_NEAR(actual.minY(), expected.minY(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

// The order of the members matters, as they are initialised in the order declared: the view comes
// from showing f, the page from the view, and the pointer holds a reference to f. Despite the name
// it serves the other modes as well, through the constructor's first argument.
struct Markup {
    CanvasFixture f{test::letterPages(1)};
    TolvaPDFView& view;
    std::shared_ptr<PDFPage> page;
    Pointer pointer;

    explicit Markup(WorkMode mode = WorkMode::markup, MarkupTool tool = MarkupTool::rectangle)
        : view(f.show({900, 1000})), page(view.document()->page(0)), pointer{f, page}
    {
        f.session().setMode(mode);
        f.session().selectTool(tool);
    }
};

TEST(CanvasPointer, WithTheRectangleToolAPressOnAnAnnotationMovesItAsOneMoveStep)
{
    Markup m;
    const auto square = annotationOn(m.page, Rect(100, 500, 200, 100), PDFAnnotation::squareType);
    const int revision = m.f.session().revision();
    // Moves by 40 to the right and 30 down, so the corner goes from (100, 500) to (140, 470) and
    // the size stays. The drag sends two pointer moves, yet the revision may rise only by one: the
    // change is registered for the gesture and not for each move.
    m.pointer.drag({150, 550}, {190, 520});
    EXPECT_EQ(m.view.selectedAnnotation(), square);
    expectRect(square->bounds(), Rect(140, 470, 200, 100), 0.01);
    // Nothing was drawn, and one change was made.
    EXPECT_EQ(m.page->annotations().size(), 1u);
    EXPECT_EQ(m.f.session().revision(), revision + 1);
    EXPECT_EQ(m.f.undo.undoActionName(), QStringLiteral("Move"));
    m.f.undo.undo();
    expectRect(square->bounds(), Rect(100, 500, 200, 100));
}

TEST(CanvasPointer, APressWithoutADragSelectsAndRegistersNothing)
{
    Markup m;
    const auto square = annotationOn(m.page, Rect(100, 500, 200, 100), PDFAnnotation::squareType);
    m.pointer.click({150, 550});
    EXPECT_EQ(m.view.selectedAnnotation(), square);
    EXPECT_EQ(m.f.session().selectedAnnotation(), square);
    EXPECT_FALSE(m.f.undo.canUndo());
    // Within three points of its edge is still a hit.
    m.view.select(nullptr);
    // The right edge is at 100 + 200 = 300, so this is 2.5 points outside. The selection was
    // cleared first, as otherwise the one from the click above would satisfy the check.
    m.pointer.click({302.5, 550});
    EXPECT_EQ(m.view.selectedAnnotation(), square);
}

TEST(CanvasPointer, APressOnEmptyAreaDeselectsAndDraws)
{
    Markup m;
    const auto square = annotationOn(m.page, Rect(100, 500, 200, 100), PDFAnnotation::squareType);
    m.view.select(square);
    // Starts clear of the square, which ends at x 300 and y 500. The old square must be neither
    // moved nor still selected, while a second annotation appears.
    m.pointer.drag({350, 300}, {450, 250});
    EXPECT_EQ(m.page->annotations().size(), 2u);
    EXPECT_NE(m.view.selectedAnnotation(), square);
    expectRect(square->bounds(), Rect(100, 500, 200, 100));
}

TEST(CanvasPointer, LinksAreNeverHitADrawingStartsOnThem)
{
    Markup m;
    annotationOn(m.page, Rect(100, 500, 200, 100), PDFAnnotation::linkType);
    m.pointer.drag({150, 550}, {250, 520});
    // Counted by type, since the link is on the page too. One square means the press on the link
    // began a drawing instead of grabbing the link.
    EXPECT_EQ(test::annotationsOfType(*m.page, PDFAnnotation::squareType).size(), 1u);
}

// The handle's zone at the zoom: seven view units around the corner, at least 0.1 as the scale.
struct HandleCase {
    double scale;
    double offset;  // points beyond the lower right corner, along both axes outwards
    bool resizes;
};

class CanvasHandleZone : public testing::TestWithParam<HandleCase> {};

TEST_P(CanvasHandleZone, ReachesSevenViewUnitsFromTheCorner)
{
    const HandleCase& c = GetParam();
    Markup m;
    const auto square = annotationOn(m.page, Rect(200, 400, 100, 60), PDFAnnotation::squareType);
    m.view.setScaleFactor(c.scale);
    // Brings the corner into the viewport, as at scale 4 it may lie far outside. The fixture then
    // settles before any point is converted, so that pending steps cannot scroll the page between
    // conversion and press.
    m.view.goToRect(Rect(250, 350, 100, 100), m.page);
    CanvasFixture::settle();
    m.view.select(square);
    // The lower right corner is (300, 400). Page y grows upwards, so outwards means adding to x
    // and taking from y. Both axes are offset alike, so the rows also show that the zone is a
    // square: 6.9 along each axis is nearly 9.8 away in a straight line and still resizes.
    const Point corner{300 + c.offset, 400 - c.offset};
    m.pointer.press(corner);
    // Read while the button is still down. The kind has to be checked and not just the presence of
    // a grab, because a press just outside the zone can still be within three points of the
    // annotation and so take hold of it to move it.
    const auto& grab = m.view.annotationGrab();
    EXPECT_EQ(grab && grab->kind == TolvaPDFView::Grab::Kind::resize, c.resizes);
    m.pointer.release(corner);
}

// The reach in points is 7 divided by the scale: 1.75 at scale 4, so 1.7 hits and 1.8 misses, and
// 7 at scale 1. Scale 0.05 is treated as 0.1, giving 70 points; without that floor it would be 140
// and the row with 71 would resize.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasHandleZone,
                         testing::Values(HandleCase{4, 1.7, true}, HandleCase{4, 1.8, false},
                                         HandleCase{1, 6.9, true}, HandleCase{1, 7.1, false},
                                         HandleCase{0.05, 69, true}, HandleCase{0.05, 71, false}));

TEST(CanvasPointer, ResizingKeepsTheTopLeftCornerAndTheMinimumSize)
{
    Markup m;
    const auto square = annotationOn(m.page, Rect(100, 500, 200, 100), PDFAnnotation::squareType);
    // Selected first, because the handle belongs to the selected annotation.
    m.view.select(square);
    m.pointer.drag({300, 500}, {350, 450});
    // The top left corner (100, 600) stays: the width becomes 350 - 100 = 250 and the height 600 -
    // 450 = 150. A resize is registered under the same name as a move.
    expectRect(square->bounds(), Rect(100, 450, 250, 150), 0.01);
    EXPECT_EQ(m.f.undo.undoActionName(), QStringLiteral("Move"));
    // Dragged above the top edge: 8 points high, not a negative height.
    m.pointer.drag({350, 450}, {90, 700});
    // The pointer also ends left of the left edge, so the width stops at its minimum of 12. The
    // top stays at 600, which puts the lower edge at 600 - 8 = 592.
    expectRect(square->bounds(), Rect(100, 592, 12, 8), 0.01);
}

TEST(CanvasPointer, AStampKeepsItsProportionsWhileResized)
{
    Markup m(WorkMode::sign);
    const auto stamp = annotationOn(m.page, Rect(100, 500, 120, 40), PDFAnnotation::stampType);
    m.view.select(stamp);
    // Dragged wider only: the height grows with it.
    m.pointer.drag({220, 500}, {340, 500});
    // The stamp is three times as wide as high. A width of 240 asks for a height of 80, and with
    // the top held at 540 the lower edge comes to 460.
    expectRect(stamp->bounds(), Rect(100, 460, 240, 80), 0.01);
    // Dragged taller and narrower: the width follows the height; neither side is smaller than dragged.
    m.pointer.drag({340, 460}, {200, 400});
    // The drag asks for 100 by 140. Following the width would give a height of about 33, less than
    // dragged, so the height leads and the width becomes 3 × 140 = 420.
    expectRect(stamp->bounds(), Rect(100, 400, 420, 140), 0.01);
}

TEST(CanvasPointer, AStampWithoutAUsableProportionResizesFreely)
{
    Markup m(WorkMode::sign);
    // A width of zero gives no proportion to keep, and scaling by it would lead to a division by
    // zero. The resize then takes the dragged size as it is: 80 wide and 540 - 470 = 70 high.
    const auto stamp = annotationOn(m.page, Rect(100, 500, 0, 40), PDFAnnotation::stampType);
    m.view.select(stamp);
    m.pointer.drag({100, 500}, {180, 470});
    const Rect bounds = stamp->bounds();
    EXPECT_TRUE(bounds.isFinite());
    expectRect(bounds, Rect(100, 470, 80, 70), 0.01);
}

// Page 1 turned a quarter clockwise: a drag right on screen moves the annotation right on screen.
TEST(CanvasPointer, OnATurnedPageAnAnnotationMovesAndResizesTheWayThePointerWent)
{
    test::PageSpec turned;
    // The page's own rotation entry, so the view shows it turned while annotation bounds stay in
    // unturned page space.
    turned.extraEntries = "/Rotate 90";
    CanvasFixture f(test::openDocument(test::makePdf({turned})));
    TolvaPDFView& view = f.show({1000, 900});
    f.session().setMode(WorkMode::markup);
    f.session().selectTool(MarkupTool::rectangle);
    const auto page = view.document()->page(0);
    const auto square = annotationOn(page, Rect(200, 300, 100, 60), PDFAnnotation::squareType);
    CanvasFixture::settle();
    const QRectF before = view.convertRectFromPage(square->bounds(), *page);
    const Pointer pointer{f, page};
    // Given in view points, where y grows downwards. On this page right on screen is up in page
    // space and down on screen is right, so the shift of (40, 25) has to reach the bounds with its
    // axes exchanged and scaled by the zoom. The checks compare view rectangles, so they hold at
    // any opening zoom.
    pointer.dragView(before.center(), before.center() + QPointF(40, 25));
    const QRectF after = view.convertRectFromPage(square->bounds(), *page);
    EXPECT_NEAR(after.left() - before.left(), 40, 0.5);
    EXPECT_NEAR(after.top() - before.top(), 25, 0.5);
    EXPECT_NEAR(after.width(), before.width(), 0.5);
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Move"));

    // The handle is where it is drawn, at the lower right as shown; the corner shown at the top
    // left stays.
    ASSERT_EQ(view.selectedAnnotation(), square);
    // The corner shown at the lower right is the annotation's upper right corner in page space
    // here, whereas on an upright page it is the lower right one. The zone must be worked out from
    // the rectangle as shown.
    const QRectF zone = view.resizeHandleZone();
    EXPECT_NEAR(zone.center().x(), after.right(), 0.01);
    EXPECT_NEAR(zone.center().y(), after.bottom(), 0.01);
    pointer.dragView(after.bottomRight(), after.bottomRight() + QPointF(30, 20));
    const QRectF resized = view.convertRectFromPage(square->bounds(), *page);
    EXPECT_NEAR(resized.left(), after.left(), 0.5);
    EXPECT_NEAR(resized.top(), after.top(), 0.5);
    EXPECT_NEAR(resized.width(), after.width() + 30, 0.5);
    EXPECT_NEAR(resized.height(), after.height() + 20, 0.5);
}

TEST(CanvasKeys, DeleteAndBackspaceDeleteTheSelectedAnnotation)
{
    // Each key gets a new canvas, so the undo name and the page's contents cannot come from the
    // round before.
    for (int key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        Markup m;
        const auto square = annotationOn(m.page, Rect(100, 500, 200, 100), PDFAnnotation::squareType);
        m.pointer.click({150, 550});
        m.pointer.key(key);
        EXPECT_TRUE(m.page->annotations().empty());
        EXPECT_EQ(m.view.selectedAnnotation(), nullptr);
        EXPECT_EQ(m.f.undo.undoActionName(), QStringLiteral("Delete Annotation"));
        m.f.undo.undo();
        EXPECT_EQ(m.page->annotations().size(), 1u);
        // With nothing selected the key reaches the page view, which deletes nothing.
        m.pointer.key(key);
        EXPECT_EQ(m.page->annotations().size(), 1u);
    }
}

TEST(CanvasKeys, EscapeDeselectsThenDisarmsThenGoesBackToReadMode)
{
    Markup m(WorkMode::sign);
    const auto stamp = annotationOn(m.page, Rect(100, 500, 120, 40), PDFAnnotation::stampType);
    m.view.select(stamp);
    m.f.session().setPlacement(Placement::check());
    // One press takes one step only, in the order selection, placement, mode. The placement must
    // still be armed after this press, and the mode must still be sign after the next.
    m.pointer.key(Qt::Key_Escape);
    EXPECT_EQ(m.view.selectedAnnotation(), nullptr);
    EXPECT_TRUE(m.f.session().placement().has_value());
    m.pointer.key(Qt::Key_Escape);
    EXPECT_FALSE(m.f.session().placement().has_value());
    EXPECT_EQ(m.f.session().mode(), WorkMode::sign);
    m.pointer.key(Qt::Key_Escape);
    EXPECT_EQ(m.f.session().mode(), WorkMode::read);
    // In read mode Escape is the page view's: nothing changes.
    m.pointer.key(Qt::Key_Escape);
    EXPECT_EQ(m.f.session().mode(), WorkMode::read);
    // None of the steps is a change to the document, so none may be undoable.
    EXPECT_FALSE(m.f.undo.canUndo());
}

// -- Sign mode ------------------------------------------------------------------------------------

struct PlacementCase {
    Placement placement;
    bool staysArmed;
    bool registered;
    bool editorOpen;
};

class CanvasPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(CanvasPlacement, AClickPlacesTheArmedItem)
{
    const PlacementCase& c = GetParam();
    Markup m(WorkMode::sign);
    std::vector<Point> asked;
    // Takes the place of the view's own maker, noting the point asked for. It only creates the
    // annotation; putting it on the page, selecting it and registering it are left to the view,
    // and those are what the test checks.
    m.view.setPlacementMaker([&](const Placement& placement, const Point& point) {
        asked.push_back(point);
        const bool isMark = placement.kind == Placement::Kind::check || placement.kind == Placement::Kind::cross;
        const char* type = placement.kind == Placement::Kind::signature ? PDFAnnotation::stampType
                                                                        : PDFAnnotation::freeTextType;
        return PDFAnnotation::create(Rect(point.x - 4, point.y - 9, isMark ? 24 : 160, 18), QString::fromLatin1(type));
    });
    m.f.session().setPlacement(c.placement);
    m.pointer.click({200, 300});
    // A click is a press and a release, and only one of them may place something.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NEAR(asked[0].x, 200, 0.01);
    EXPECT_NEAR(asked[0].y, 300, 0.01);
    ASSERT_EQ(m.page->annotations().size(), 1u);
    EXPECT_EQ(m.view.selectedAnnotation(), m.page->annotations().front());
    EXPECT_EQ(m.f.session().placement().has_value(), c.staysArmed);
    EXPECT_EQ(m.f.undo.canUndo(), c.registered);
    if (c.registered)
        EXPECT_EQ(m.f.undo.undoActionName(), QStringLiteral("Add Annotation"));
    EXPECT_EQ(m.view.inlineEditor() != nullptr, c.editorOpen);
}

// The makers in these tests look at the placement's kind alone, so the null last member is never
// needed here. The identifier differs in each run and no check depends on it.
const Signature someSignature{QUuid::createUuid(), QStringLiteral("signature.pdf"), nullptr};

// A signature is the one that stays armed, so it can be placed again. Text is the one not
// registered by the click: its editor opens, and the step waits until something has been typed.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasPlacement,
                         testing::Values(PlacementCase{Placement::date(), false, true, false},
                                         PlacementCase{Placement::check(), false, true, false},
                                         PlacementCase{Placement::cross(), false, true, false},
                                         PlacementCase{Placement::ofSignature(someSignature), true, true, false},
                                         PlacementCase{Placement::text(), false, false, true}));

TEST(CanvasPlacement, APlacedTextIsRegisteredOnlyOnceTyped)
{
    Markup m(WorkMode::sign);
    m.view.setPlacementMaker([](const Placement&, const Point& point) {
        return PDFAnnotation::create(Rect(point.x - 4, point.y - 9, 160, 18),
                                     QString::fromLatin1(PDFAnnotation::freeTextType));
    });
    m.f.session().setPlacement(Placement::text());
    m.pointer.click({200, 300});
    ASSERT_NE(m.view.inlineEditor(), nullptr);
    QTest::keyClicks(m.view.inlineEditor(), QStringLiteral("Approved"));
    // A click elsewhere commits it.
    m.pointer.click({400, 100});
    ASSERT_EQ(m.page->annotations().size(), 1u);
    EXPECT_EQ(m.page->annotations().front()->contents(), QStringLiteral("Approved"));
    EXPECT_EQ(m.f.undo.undoActionName(), QStringLiteral("Edit Text"));
}

TEST(CanvasPlacement, TheSignatureFeaturePlacesACheckMarkCentredOnTheClick)
{
    Markup m(WorkMode::sign);
    // No maker is set here, so the one the view already has is used.
    m.f.session().setPlacement(Placement::check());
    m.pointer.click({100, 100});
    ASSERT_EQ(m.page->annotations().size(), 1u);
    const auto mark = m.page->annotations().front();
    EXPECT_EQ(mark->type(), QLatin1String("FreeText"));
    EXPECT_EQ(mark->contents(), QStringLiteral("\u2713"));
    // The mark is centred on the click in height only; its left edge stands 4 points to the left
    // of it, at 100 - 4 = 96.
    EXPECT_NEAR(mark->bounds().minX(), 96, 0.01);
    EXPECT_NEAR(mark->bounds().midY(), 100, 0.01);
    EXPECT_FALSE(m.f.session().placement().has_value());
}

// What lies beyond the page is cut off in the saved file: a signature or mark placed near an edge
// comes all onto the page, one larger than the page is made to fit in proportion, a resize stops
// at the edge (in proportion for a stamp), and a click beside the page places nothing.
TEST(CanvasPlacement, PlacementsAndResizesStayOnThePage)
{
    const Rect letter(0, 0, 612, 792);
    Markup m(WorkMode::sign);
    // Captured by reference in the maker below, so that assigning to it changes the size of the
    // next annotation made.
    Size made{200, 100};
    m.view.setPlacementMaker([&](const Placement& placement, const Point& point) {
        const char* type = placement.kind == Placement::Kind::signature ? PDFAnnotation::stampType
                                                                        : PDFAnnotation::freeTextType;
        return PDFAnnotation::create(Rect(point.x - made.width / 2, point.y - made.height / 2, made.width, made.height),
                                     QString::fromLatin1(type));
    });
    // The maker centres each item on the click, and the view then fits it to the page. The first
    // would reach from 500 to 700 and is shifted to end at 612, so it starts at 412. The second
    // would start at (-10, -10.5) and is shifted to the corner. The third is twice the page's
    // width, so it is halved to 612 by 50 and, still centred at height 400, starts at 375.
    const struct {
        const char* name;
        Placement placement;
        Point click;
        Size size;
        Rect expected;
    } cases[] = {
        {"signature at the right edge", Placement::ofSignature(someSignature), {600, 400}, {200, 100},
         Rect(412, 350, 200, 100)},
        {"check mark at the bottom left corner", Placement::check(), {2, 3}, {24, 27}, Rect(0, 0, 24, 27)},
        {"signature wider than the page", Placement::ofSignature(someSignature), {300, 400}, {1224, 100},
         Rect(0, 375, 612, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied first, so that the count of one and front() speak of this case's annotation.
        for (const auto& a : m.page->annotations())
            m.page->removeAnnotation(a);
        made = c.size;
        m.f.session().setPlacement(c.placement);
        m.pointer.click(c.click);
        ASSERT_EQ(m.page->annotations().size(), 1u);
        expectRect(m.page->annotations().front()->bounds(), c.expected, 0.01);
        // A signature is still armed after its click; it is disarmed so that the drags further
        // down resize and do not place another.
        m.f.session().setPlacement(std::nullopt);
    }

    // Resized past the right and bottom edges: a stamp keeps its proportions and stops at the
    // edge it reaches first; a text box stops at both.
    for (const char* type : {PDFAnnotation::stampType, PDFAnnotation::freeTextType}) {
        SCOPED_TRACE(type);
        for (const auto& a : m.page->annotations())
            m.page->removeAnnotation(a);
        const auto placed = annotationOn(m.page, Rect(400, 200, 100, 50), type);
        m.view.select(placed);
        // The top left corner (400, 250) stays, leaving 212 points to the right edge and 250 to
        // the bottom. The stamp is twice as wide as high, so it meets the right edge first, at 212
        // by 106. The text box has no proportion to keep and fills both, down to 0.
        m.pointer.drag({500, 200}, {700, -100});
        const Rect bounds = placed->bounds();
        EXPECT_TRUE(letter.contains(bounds));
        EXPECT_NEAR(bounds.maxX(), 612, 0.01);
        EXPECT_NEAR(bounds.maxY(), 250, 0.01);
        if (std::string(type) == PDFAnnotation::stampType)
            EXPECT_NEAR(bounds.height(), 106, 0.01);
        else
            EXPECT_NEAR(bounds.minY(), 0, 0.01);
    }

    // Beside the page: nothing is placed, and the signature stays armed.
    for (const auto& a : m.page->annotations())
        m.page->removeAnnotation(a);
    m.f.session().setPlacement(Placement::ofSignature(someSignature));
    // Ten points left of the page. The item must not be shifted onto the page as one placed near
    // the edge is, because the click itself lies outside. The empty page is the telling check, as
    // a signature would stay armed after a successful click as well.
    m.pointer.click({-10, 400});
    EXPECT_TRUE(m.page->annotations().empty());
    EXPECT_TRUE(m.f.session().placement().has_value());
}

TEST(CanvasPlacement, WithoutAnArmedPlacementAClickOnlyDeselects)
{
    Markup m(WorkMode::sign);
    int asked = 0;
    // Returns null, which does not matter as long as it is not called; the counter shows that it
    // was not.
    m.view.setPlacementMaker([&](const Placement&, const Point&) {
        ++asked;
        return std::shared_ptr<PDFAnnotation>();
    });
    m.pointer.click({200, 300});
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(m.page->annotations().empty());
}

// -- Edit mode ------------------------------------------------------------------------------------

// Paragraph editing as the dispatch sees it: it records what reaches it and takes presses on the
// paragraph's frame.
struct FakeParagraphs : ParagraphPointer {
    void updateParagraphHover(const QPointF&) override { ++hovers; }
    bool mousePressed(const std::shared_ptr<PDFPage>&, const Point& point) override
    {
        presses.push_back(point);
        // Remembers whether this press was taken. The drags and the release that follow are
        // answered and counted by it, so a gesture that was refused leaves both counts alone.
        pressing = frame.contains(point);
        return pressing;
    }
    bool mouseDragged(const QPointF&) override
    {
        drags += pressing;
        return pressing;
    }
    bool mouseReleased() override
    {
        releases += pressing;
        // Answers for the gesture now ending and clears the flag in one step, so a further release
        // without a press would be refused.
        return std::exchange(pressing, false);
    }

    Rect frame{72, 600, 300, 40};
    bool pressing = false;
    std::vector<Point> presses;
    int hovers = 0, drags = 0, releases = 0;
};

TEST(CanvasEditMode, ThePointerOfEditModeGoesToParagraphEditing)
{
    Markup m(WorkMode::edit);
    FakeParagraphs paragraphs;
    // The view is given a plain pointer to a local that is destroyed before m, so it has to be
    // reset to null before the test ends, as the last line does.
    m.view.setParagraphPointer(&paragraphs);
    m.pointer.drag({100, 620}, {140, 610});
    ASSERT_EQ(paragraphs.presses.size(), 1u);
    EXPECT_NEAR(paragraphs.presses[0].x, 100, 0.01);
    EXPECT_NEAR(paragraphs.presses[0].y, 620, 0.01);
    // Pointer::drag sends two moves, one halfway and one at the end.
    EXPECT_EQ(paragraphs.drags, 2);
    EXPECT_EQ(paragraphs.releases, 1);
    // The same kind of event without a button held is a hover and not a drag, so it goes to
    // updateParagraphHover.
    test::sendToViewport(m.view, QEvent::MouseMove, m.pointer.at({100, 300}), Qt::NoButton);
    EXPECT_EQ(paragraphs.hovers, 1);

    // A press it leaves goes on to text selection; other modes never reach it.
    m.pointer.click({100, 300});
    // The point is below the frame, which spans 600 to 640 in height. The press is offered and
    // refused, so the presses rise to 2 while the releases stay at 1.
    EXPECT_EQ(paragraphs.presses.size(), 2u);
    EXPECT_EQ(paragraphs.releases, 1);
    m.f.session().setMode(WorkMode::markup);
    m.pointer.drag({100, 620}, {140, 610});
    test::sendToViewport(m.view, QEvent::MouseMove, m.pointer.at({100, 300}), Qt::NoButton);
    // The drag starts inside the frame, where edit mode would have passed it on, so the unchanged
    // counts are due to the mode alone.
    EXPECT_EQ(paragraphs.presses.size(), 2u);
    EXPECT_EQ(paragraphs.hovers, 1);
    m.view.setParagraphPointer(nullptr);
}

}  // namespace
}  // namespace tolva
