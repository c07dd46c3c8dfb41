// Marking for redaction with the pointer: area drags, clicks that remove marks, the text tool's
// selection, and the hatched boxes that show the marks in redact mode only.

#include <gtest/gtest.h>

#include "canvas/CanvasPointerFixture.h"
#include "canvas/RedactionMarkView.h"
#include "redaction/RedactionModel.h"

namespace tolva {
namespace {

using test::CanvasFixture;
using test::Pointer;

// The members initialise in the order they are declared, and that order matters: the fixture
// first, then the view it shows, then the page taken from the view's document, and last the
// pointer and the model, which both need the fixture. The view and the model are references, so
// they are good only as long as this object lives.
struct Redacting {
    CanvasFixture f;
    TolvaPDFView& view;
    std::shared_ptr<PDFPage> page;
    Pointer pointer;
    RedactionModel& model;

    // Redact mode is set before the tool is chosen, so each test starts ready to mark. Two pages
    // are the default because one test needs a mark on a page other than the first.
    explicit Redacting(RedactionModel::Tool tool, std::shared_ptr<PDFDocument> pdf = test::letterPages(2))
        : f(std::move(pdf)), view(f.show({900, 1000})), page(view.document()->page(0)), pointer{f, page},
          model(f.session().controller<RedactionModel>())
    {
        f.session().setMode(WorkMode::redact);
        model.setTool(tool);
    }

    std::vector<RedactionMarkView*> boxes() const
    {
        // Asks isHidden() rather than isVisible(), so a box counts unless it was itself hidden,
        // whatever the state of its parents.
        std::vector<RedactionMarkView*> shown;
        for (auto* box : view.documentView()->findChildren<RedactionMarkView*>(Qt::FindDirectChildrenOnly))
            if (!box->isHidden())
                shown.push_back(box);
        return shown;
    }
};

TEST(RedactionMarking, ATenPointDragMarksOnceAndAClickOnTheMarkRemovesIt)
{
    Redacting r(RedactionModel::Tool::area);
    r.pointer.press({100, 500});
    r.pointer.moveTo({105, 505});
    ASSERT_NE(r.view.rubberBand(), nullptr);
    r.pointer.moveTo({110, 510});
    // The band is measured in pixels of the document view, the drag in points of the page, so ten
    // points become ten times the scale factor. The tolerance covers the band's rounding to whole
    // pixels.
    const QRectF band = r.view.rubberBand()->geometry();
    EXPECT_NEAR(band.width(), 10 * r.view.scaleFactor(), 1.5);
    r.pointer.release({110, 510});
    EXPECT_EQ(r.view.rubberBand(), nullptr);
    ASSERT_EQ(r.model.rects(*r.page).size(), 1u);
    const Rect mark = r.model.rects(*r.page).front();
    // The mark is kept in page space: from (100, 500) to (110, 510) gives that corner and a size
    // of 10 by 10, whatever the zoom.
    EXPECT_NEAR(mark.minX(), 100, 0.01);
    EXPECT_NEAR(mark.minY(), 500, 0.01);
    EXPECT_NEAR(mark.width(), 10, 0.01);
    EXPECT_NEAR(mark.height(), 10, 0.01);
    EXPECT_EQ(r.f.undo.undoActionName(), QStringLiteral("Mark for Redaction"));
    EXPECT_EQ(r.boxes().size(), 1u);
    // Marks are no change of the document.
    EXPECT_EQ(r.f.session().revision(), 0);

    // The middle of the mark, so the click lands inside it. Each gesture must register exactly one
    // undo step: the first undo brings the mark back, the second takes away the marking, and then
    // nothing is left to undo.
    r.pointer.click({105, 505});
    EXPECT_TRUE(r.model.rects(*r.page).empty());
    EXPECT_EQ(r.f.undo.undoActionName(), QStringLiteral("Unmark"));
    r.f.undo.undo();
    EXPECT_EQ(r.model.rects(*r.page).size(), 1u);
    r.f.undo.undo();
    EXPECT_TRUE(r.model.rects(*r.page).empty());
    EXPECT_FALSE(r.f.undo.canUndo());
}

TEST(RedactionMarking, ADragOfThreePointsOrLessMarksNothingButIsTaken)
{
    Redacting r(RedactionModel::Tool::area);
    // Three points wide but 40 high: one short side is enough to refuse the mark, however long the
    // other is.
    r.pointer.drag({100, 500}, {103, 540});
    EXPECT_TRUE(r.model.rects(*r.page).empty());
    EXPECT_EQ(r.view.rubberBand(), nullptr);
    EXPECT_FALSE(r.view.redactDrag().has_value());
    EXPECT_FALSE(r.f.undo.canUndo());
    // The press was still used up by the tool, so the drag selects no text either.
    EXPECT_FALSE(r.view.currentSelection().has_value());
}

TEST(RedactionMarking, ADragUpAndLeftMarksTheSameAreaAsDownAndRightAndMayLeaveThePage)
{
    Redacting r(RedactionModel::Tool::area);
    // Page space has y growing upwards, so x falls by 50 while y rises by 60. The mark must come
    // out with its smallest corner at (250, 200) and positive sides.
    r.pointer.drag({300, 200}, {250, 260});
    r.pointer.drag({-20, 700}, {40, 760});
    const auto rects = r.model.rects(*r.page);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_NEAR(rects[0].minX(), 250, 0.01);
    EXPECT_NEAR(rects[0].minY(), 200, 0.01);
    EXPECT_NEAR(rects[0].width(), 50, 0.01);
    EXPECT_NEAR(rects[0].height(), 60, 0.01);
    // Not clipped to the page.
    EXPECT_NEAR(rects[1].minX(), -20, 0.01);
}

TEST(RedactionMarking, WhereMarksOverlapTheOneAddedLastGoesFirstWithEitherTool)
{
    Redacting r(RedactionModel::Tool::text);
    // The marks span 100 to 200 and 150 to 250 on both axes, so (175, 175) lies in both. Two calls
    // fix which was added last.
    r.model.addMarks({Rect(100, 100, 100, 100)}, r.page);
    r.model.addMarks({Rect(150, 150, 100, 100)}, r.page);
    r.pointer.click({175, 175});
    const auto rects = r.model.rects(*r.page);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], Rect(100, 100, 100, 100));
}

TEST(RedactionMarking, TheTextToolLeavesOtherPressesToTextSelectionAndMarksItsSelection)
{
    Redacting r(RedactionModel::Tool::text, test::textDocument({{"Account 4111 1111 1111 1111 holder"}}));
    // No mark lies under this press, so no redaction drag may begin and the moves that follow
    // extend a text selection.
    r.pointer.press({73, 724});
    EXPECT_FALSE(r.view.redactDrag().has_value());
    r.pointer.moveTo({110, 724});
    r.pointer.moveTo({150, 724});
    r.pointer.release({150, 724});
    EXPECT_EQ(r.model.rects(*r.page).size(), 1u);
    // The selection became marks and is gone.
    EXPECT_FALSE(r.view.currentSelection().has_value());
    EXPECT_EQ(r.f.undo.undoActionName(), QStringLiteral("Mark for Redaction"));
}

TEST(RedactionMarking, BoxesShowInRedactModeOnlyAndFollowTheZoom)
{
    Redacting r(RedactionModel::Tool::area);
    r.model.addMarks({Rect(100, 600, 200, 20), Rect(100, 560, 120, 20)}, r.page);
    r.model.addMarks({Rect(72, 700, 100, 30)}, r.view.document()->page(1));
    // Also the mark on the page scrolled out of view.
    EXPECT_EQ(r.boxes().size(), 3u);
    // Boxes are children of the document view, so the expected rectangle goes from page to view
    // and on to document view coordinates. Any box may match, since their order is not part of the
    // promise.
    const QRectF first = r.view.convertRectToDocumentView(r.view.convertRectFromPage(Rect(100, 600, 200, 20), *r.page));
    bool placed = false;
    for (auto* box : r.boxes())
        placed = placed || box->geometry() == first.toAlignedRect();
    EXPECT_TRUE(placed);

    // The same page rectangle is converted again after the zoom, because the earlier result holds
    // only for the old scale.
    r.view.setScaleFactor(2);
    CanvasFixture::settle();
    const QRectF zoomed = r.view.convertRectToDocumentView(r.view.convertRectFromPage(Rect(100, 600, 200, 20), *r.page));
    placed = false;
    for (auto* box : r.boxes())
        placed = placed || box->geometry() == zoomed.toAlignedRect();
    EXPECT_TRUE(placed);

    // Leaving the mode hides the boxes but keeps the marks in the model, so all three return with
    // redact mode.
    r.f.session().setMode(WorkMode::markup);
    EXPECT_TRUE(r.boxes().empty());
    r.f.session().setMode(WorkMode::redact);
    EXPECT_EQ(r.boxes().size(), 3u);
}

TEST(RedactionMarking, ALayoutDuringADragKeepsTheRubberBand)
{
    Redacting r(RedactionModel::Tool::area);
    r.pointer.press({100, 500});
    r.pointer.moveTo({160, 540});
    ASSERT_NE(r.view.rubberBand(), nullptr);
    // Resizing lays the pages out anew while the button is still down.
    r.view.resize(800, 900);
    CanvasFixture::settle();
    ASSERT_NE(r.view.rubberBand(), nullptr);
    r.pointer.moveTo({170, 550});
    // The drag's start must be remembered on the page, not in pixels: from (100, 500) to (170,
    // 550) is 70 by 50 points, placed by the new layout.
    const QRectF expected =
        r.view.convertRectToDocumentView(r.view.convertRectFromPage(Rect(100, 500, 70, 50), *r.page));
    EXPECT_EQ(r.view.rubberBand()->geometry(), expected.toAlignedRect());
    r.pointer.release({170, 550});
    EXPECT_EQ(r.model.rects(*r.page).size(), 1u);
}

TEST(RedactionMarking, AModeChangeDuringADragEndsItWithoutAMark)
{
    Redacting r(RedactionModel::Tool::area);
    r.pointer.press({100, 500});
    r.pointer.moveTo({160, 540});
    // The release below arrives after the drag has ended, and must neither mark nor leave an undo
    // step.
    r.f.session().setMode(WorkMode::read);
    EXPECT_EQ(r.view.rubberBand(), nullptr);
    r.pointer.release({170, 550});
    EXPECT_TRUE(r.model.rects(*r.page).empty());
    EXPECT_FALSE(r.f.undo.canUndo());
}

}  // namespace
}  // namespace tolva
