#include <gtest/gtest.h>

#include "pdf/view/PDFPageLayout.h"

namespace tolva {
namespace {

const Size letter{612, 792};
const Size landscape{792, 612};

PDFPageLayout::Settings settings(PDFDisplayMode mode, double scale, QSizeF viewport = {1000, 800})
{
    PDFPageLayout::Settings s;
    s.mode = mode;
    s.scale = scale;
    s.viewport = viewport;
    return s;
}

TEST(PDFPageLayout, ContinuousPagesStackWithTheirMarginsAndCentre)
{
    const PDFPageLayout layout({letter, landscape, letter}, settings(PDFDisplayMode::singlePageContinuous, 0.5));
    // Each page has 14 above and below, 28 beside; the widest page decides the width.
    EXPECT_EQ(layout.frame(0), QRectF(std::round((1000 - 306) / 2.0), 14, 306, 396));
    EXPECT_EQ(layout.frame(1).top(), 14 + 396 + 28);
    EXPECT_EQ(layout.frame(2).top(), 14 + 396 + 28 + 306 + 28);
    EXPECT_EQ(layout.documentSize(), QSizeF(1000, 396 + 306 + 396 + 6 * 14));
    EXPECT_EQ(layout.frame(1).center().x(), layout.frame(0).center().x());
    // Hit tests: on a page, between pages only when the nearest is asked for.
    EXPECT_EQ(layout.pageAt(layout.frame(1).center(), false), 1);
    EXPECT_EQ(layout.pageAt(QPointF(500, 14 + 396 + 5), false), -1);
    EXPECT_EQ(layout.pageAt(QPointF(500, 14 + 396 + 5), true), 0);
    EXPECT_EQ(layout.pageAt(QPointF(5, 5000), true), 2);
    EXPECT_EQ(layout.pages(QRectF(0, 400, 1000, 100)), (std::vector{0, 1}));
    EXPECT_TRUE(layout.pages(QRectF(0, 5000, 10, 10)).empty());
}

TEST(PDFPageLayout, TwoUpPutsPagesSideBySideAroundTheMiddle)
{
    const PDFPageLayout layout({letter, landscape, letter}, settings(PDFDisplayMode::twoUpContinuous, 0.5));
    EXPECT_EQ(layout.frame(0).top() + layout.frame(0).height() / 2, layout.frame(1).top() + layout.frame(1).height() / 2);
    // The left page stands against the middle; an odd last page stays in the left column.
    EXPECT_EQ(layout.frame(1).left() - layout.frame(0).right(), 56);
    EXPECT_EQ(layout.frame(2).right(), layout.frame(0).right());
    EXPECT_GT(layout.frame(2).top(), layout.frame(1).bottom());
}

TEST(PDFPageLayout, SinglePageModesLayOutOnlyTheCurrentRow)
{
    auto s = settings(PDFDisplayMode::singlePage, 0.5);
    s.currentPage = 1;
    const PDFPageLayout single({letter, letter, letter}, s);
    EXPECT_FALSE(single.isLaidOut(0));
    EXPECT_TRUE(single.isLaidOut(1));
    EXPECT_FALSE(single.isLaidOut(2));
    // Smaller than the view, it sits in its middle.
    EXPECT_EQ(single.frame(1).center().y(), 400);
    s.mode = PDFDisplayMode::twoUp;
    s.currentPage = 3;
    const PDFPageLayout pair({letter, letter, letter, letter, letter}, s);
    EXPECT_TRUE(pair.isLaidOut(2) && pair.isLaidOut(3));
    EXPECT_FALSE(pair.isLaidOut(4));
    EXPECT_EQ(PDFPageLayout::rowStart(PDFDisplayMode::twoUp, 3), 2);
}

TEST(PDFPageLayout, FittingScales)
{
    // Continuous: the widest page fills the width between its margins.
    EXPECT_DOUBLE_EQ(PDFPageLayout::fittingScale({letter, landscape}, settings(PDFDisplayMode::singlePageContinuous, 1)),
                     (1000 - 56) / 792.0);
    // Two-up: both columns.
    EXPECT_DOUBLE_EQ(PDFPageLayout::fittingScale({letter, letter}, settings(PDFDisplayMode::twoUpContinuous, 1)),
                     (1000 - 112) / 1224.0);
    // A single page fits whole, the insets left free.
    auto s = settings(PDFDisplayMode::singlePage, 1);
    s.topInset = 62;
    s.bottomInset = 54;
    EXPECT_DOUBLE_EQ(PDFPageLayout::fittingScale({letter}, s), (800 - 62 - 54 - 28) / 792.0);
    EXPECT_EQ(PDFPageLayout::fittingScale({}, s), 1);
    // Without page breaks the pages touch and the margins are gone.
    s.mode = PDFDisplayMode::singlePageContinuous;
    s.displaysPageBreaks = false;
    s.scale = 1;
    const PDFPageLayout touching({letter, letter}, s);
    EXPECT_EQ(touching.frame(1).top(), touching.frame(0).bottom());
    EXPECT_EQ(PDFPageLayout::fittingScale({letter}, s), 1000 / 612.0);
}

}  // namespace
}  // namespace tolva
