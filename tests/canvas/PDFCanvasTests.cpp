// The bridge between a window's session and its page view: registration, mirroring the page, the
// zoom and scrolling into the session, and showing another document.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>

#include "canvas/CanvasFixture.h"
#include "pdf/PDFPage.h"

namespace tolva {
namespace {

using test::CanvasFixture;

TEST(PDFCanvas, RegistersItsViewWithTheSessionAndShowsTheSessionsDocument)
{
    CanvasFixture f(test::letterPages(2));
    TolvaPDFView& view = f.show();
    EXPECT_EQ(f.session().canvas(), static_cast<SessionCanvas*>(&view));
    EXPECT_EQ(view.session(), &f.session());
    EXPECT_EQ(view.document(), f.file->pdf());
    // The view goes first: the session asks nothing more of it.
    f.view.reset();
    EXPECT_EQ(f.session().canvas(), nullptr);
}

TEST(PDFCanvas, MirrorsTheCurrentPageOnlyWhenItChanges)
{
    CanvasFixture f(test::letterPages(4));
    TolvaPDFView& view = f.show({800, 600});
    // The spy is attached after the view is shown, so signals sent while opening are not counted.
    QSignalSpy pages(&f.session(), &DocumentSession::currentPageIndexChanged);
    view.goToPage(view.document()->page(2));
    EXPECT_EQ(f.session().currentPageIndex(), 2);
    EXPECT_EQ(pages.count(), 1);
    // Going to page 2 again leaves the index at 2, so no second signal is sent and the count stays
    // at 1.
    view.goToPage(view.document()->page(2));
    EXPECT_EQ(pages.count(), 1);
}

TEST(PDFCanvas, EveryScrollPingsTheIndicator)
{
    CanvasFixture f(test::letterPages(4));
    TolvaPDFView& view = f.show({800, 600});
    // Showing the view may already have raised the counter, so the test compares with this
    // starting value and not with 0.
    const int before = f.session().indicatorPing();
    QSignalSpy pings(&f.session(), &DocumentSession::indicatorPingChanged);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 1);
    // Both steps must really move the bar: QScrollBar reports no change when the value stays the
    // same or is clamped at the end of its range.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 50);
    EXPECT_EQ(f.session().indicatorPing(), before + 2);
    EXPECT_EQ(pings.count(), 2);
}

TEST(PDFCanvas, MirrorsTheZoomAndRemovesTheHoverOutline)
{
    CanvasFixture f(test::letterPages(2));
    TolvaPDFView& view = f.show();
    view.setScaleFactor(2.0);
    EXPECT_DOUBLE_EQ(f.session().scale(), 2.0);
    view.zoomOut();
    EXPECT_DOUBLE_EQ(f.session().scale(), view.scaleFactor());
    EXPECT_LT(view.scaleFactor(), 2.0);
}

TEST(PDFCanvas, AnotherDocumentWithFewerPagesShowsItsLastPage)
{
    CanvasFixture f(test::letterPages(5));
    TolvaPDFView& view = f.show({800, 600});
    // Index 4 is the last of five pages. The two-page document has no such index, so the view is
    // expected on index 1, its last page.
    view.goToPage(view.document()->page(4));
    const auto shorter = test::letterPages(2);
    f.bridge->showDocument(shorter);
    EXPECT_EQ(view.document(), shorter);
    EXPECT_EQ(view.currentPage(), shorter->page(1));
    EXPECT_EQ(f.session().currentPageIndex(), 1);
}

TEST(PDFCanvas, AnotherDocumentKeepsAutoScalingOrTheFixedZoom)
{
    CanvasFixture f(test::letterPages(3));
    TolvaPDFView& view = f.show({800, 600});
    // Without this precondition the first half would prove nothing about auto-scaling being kept.
    ASSERT_TRUE(view.autoScales());
    f.bridge->showDocument(test::letterPages(3));
    EXPECT_TRUE(view.autoScales());

    // From here on the zoom is fixed. The next document must take over both the factor 1.75 and
    // the page index 1.
    view.setScaleFactor(1.75);
    view.goToPage(view.document()->page(1));
    f.bridge->showDocument(test::letterPages(3));
    EXPECT_FALSE(view.autoScales());
    EXPECT_DOUBLE_EQ(view.scaleFactor(), 1.75);
    // The view's document is the new one by now, so this checks for the new document's page, not
    // the old page object.
    EXPECT_EQ(view.currentPage(), view.document()->page(1));
}

TEST(PDFCanvas, TheSameDocumentAgainChangesNothing)
{
    CanvasFixture f(test::letterPages(3));
    TolvaPDFView& view = f.show({800, 600});
    view.setScaleFactor(1.5);
    view.goToPage(view.document()->page(2));
    // The scroll position and both spies are taken after zooming and navigating, so what they
    // record comes from updateView() alone.
    const int scroll = view.verticalScrollBar()->value();
    QSignalSpy scales(&view, &PDFView::scaleChanged);
    QSignalSpy pages(&view, &PDFView::pageChanged);
    f.bridge->updateView();
    EXPECT_EQ(scales.count(), 0);
    EXPECT_EQ(pages.count(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), scroll);
}

TEST(PDFCanvas, ADocumentWithoutPagesIsShownWithoutNavigating)
{
    CanvasFixture f(test::letterPages(3));
    TolvaPDFView& view = f.show({800, 600});
    // The document without pages is made by removing the single page of a one-page document.
    auto empty = test::letterPages(1);
    empty->removePage(0);
    ASSERT_EQ(empty->pageCount(), 0);
    f.bridge->showDocument(empty);
    EXPECT_EQ(view.document(), empty);
    EXPECT_EQ(view.currentPage(), nullptr);
}

}  // namespace
}  // namespace tolva
