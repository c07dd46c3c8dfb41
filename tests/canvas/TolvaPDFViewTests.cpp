// The editing canvas's page view: how it is configured, the opening layout and zoom from the
// settings, and the room it keeps for the floating bars.

#include <gtest/gtest.h>

#include <QScrollBar>

#include "canvas/CanvasColors.h"
#include "canvas/CanvasFixture.h"
#include "pdf/PDFPage.h"
#include "preferences/AppAppearance.h"

namespace tolva {
namespace {

using test::CanvasFixture;

TEST(TolvaPDFView, StartsContinuousAutoScaledWithBreaksShadowsAndRoomForTheBars)
{
    CanvasFixture f(test::letterPages(2));
    TolvaPDFView& view = f.show();
    EXPECT_EQ(view.displayMode(), PDFDisplayMode::singlePageContinuous);
    EXPECT_TRUE(view.displaysPageBreaks());
    EXPECT_EQ(view.pageBreakMargins(), QMarginsF(28, 14, 28, 14));
    EXPECT_TRUE(view.pageShadowsEnabled());
    EXPECT_EQ(view.contentInsets(), QMargins(0, 62, 0, 54));
}

TEST(TolvaPDFView, BackgroundFollowsTheLightOrDarkPalette)
{
    CanvasFixture f(test::letterPages(1));
    TolvaPDFView& view = f.show();
    view.setPalette(lightPalette());
    EXPECT_EQ(view.backgroundColor(), QColor::fromRgbF(0.925f, 0.928f, 0.936f));
    view.setPalette(darkPalette());
    EXPECT_EQ(view.backgroundColor(), QColor::fromRgbF(0.105f, 0.108f, 0.118f));
}

// The opening layout and zoom, as the settings say, in a view of the given size showing pages of
// 612 x 792 points.
struct PreferenceCase {
    const char* pageLayout;  // nullptr: not set
    const char* defaultZoom;
    QSize viewSize;
    PDFDisplayMode mode;
    bool autoScales;
    double scale;  // 0: whatever fits the width
};

void PrintTo(const PreferenceCase& c, std::ostream* out)
{
    *out << (c.pageLayout ? c.pageLayout : "(no layout)") << " " << (c.defaultZoom ? c.defaultZoom : "(no zoom)")
         << " " << c.viewSize.width() << "x" << c.viewSize.height();
}

class ViewPreferences : public testing::TestWithParam<PreferenceCase> {};

TEST_P(ViewPreferences, OpenWithTheLayoutAndZoomOfTheSettings)
{
    const PreferenceCase& c = GetParam();
    CanvasFixture f(test::letterPages(4));
    if (c.pageLayout)
        f.settings->setText(Settings::pageLayoutKey, QString::fromLatin1(c.pageLayout));
    if (c.defaultZoom)
        f.settings->setText(Settings::defaultZoomKey, QString::fromLatin1(c.defaultZoom));
    TolvaPDFView& view = f.show(c.viewSize);

    EXPECT_EQ(view.displayMode(), c.mode);
    EXPECT_EQ(view.autoScales(), c.autoScales);
    if (c.scale > 0)
        EXPECT_NEAR(view.scaleFactor(), c.scale, 0.0005);
    else
        EXPECT_NEAR(view.scaleFactor(), view.scaleFactorForSizeToFit(), 1e-9);
    EXPECT_DOUBLE_EQ(f.session().scale(), view.scaleFactor());
}

INSTANTIATE_TEST_SUITE_P(
    TolvaPDFView, ViewPreferences,
    testing::Values(
        // Whole page: min((1000 - 80) / 612, (700 - 60) / 792).
        PreferenceCase{nullptr, "fitPage", {1000, 700}, PDFDisplayMode::singlePageContinuous, false, 640.0 / 792},
        PreferenceCase{"twoUp", "fitPage", {1000, 700}, PDFDisplayMode::twoUpContinuous, false, 640.0 / 792},
        // Comfortable: auto-scaled in a narrow view, at most 125 % (no longer auto-scaled) in a wide one.
        PreferenceCase{nullptr, nullptr, {500, 700}, PDFDisplayMode::singlePageContinuous, true, 0},
        PreferenceCase{nullptr, "comfortable", {1400, 900}, PDFDisplayMode::singlePageContinuous, false, 1.25},
        // One page at a time fits the whole page, which stays below 125 % here.
        PreferenceCase{"single", "comfortable", {1400, 900}, PDFDisplayMode::singlePage, true, 0},
        // An unknown zoom counts as comfortable, an unknown layout as continuous.
        PreferenceCase{"sideways", "huge", {1400, 900}, PDFDisplayMode::singlePageContinuous, false, 1.25},
        PreferenceCase{"Twoup", "fitwidth", {500, 700}, PDFDisplayMode::singlePageContinuous, true, 0},
        PreferenceCase{"twoUp", "fitWidth", {1400, 900}, PDFDisplayMode::twoUpContinuous, true, 0},
        PreferenceCase{"single", "actual", {1400, 900}, PDFDisplayMode::singlePage, false, 1.0}));

TEST(TolvaPDFView, FitPageWaitsForTheViewsRealSize)
{
    CanvasFixture f(test::letterPages(1));
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitPage"));
    DocumentSession& session = f.session(false);
    auto* bridge = new PDFCanvas(session);
    std::unique_ptr<TolvaPDFView> view(bridge->view());
    // The bridge's deferred step runs before the view is shown: nothing to fit yet.
    CanvasFixture::settle();
    EXPECT_FALSE(view->isVisible());
    view->resize(1000, 700);
    view->show();
    CanvasFixture::settle();
    EXPECT_FALSE(view->autoScales());
    EXPECT_NEAR(view->scaleFactor(), 640.0 / 792, 0.0005);
}

TEST(TolvaPDFView, FitPageInAViewSmallerThanItsRoomTakesTheSmallestZoom)
{
    CanvasFixture f(test::letterPages(1));
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitPage"));
    TolvaPDFView& view = f.show({60, 50});
    EXPECT_FALSE(view.autoScales());
    EXPECT_GT(view.scaleFactor(), 0);
    EXPECT_DOUBLE_EQ(view.scaleFactor(), view.minScaleFactor());
}

TEST(TolvaPDFView, FitPageUsesTheTurnedPagesShape)
{
    // A landscape page (its rotation turns it upright) fits by its shown size.
    std::vector<test::PageSpec> specs(1);
    specs[0].content = "BT /F1 24 Tf 72 500 Td (Turned) Tj ET";
    specs[0].extraEntries = "/Rotate 90";
    CanvasFixture f(test::openDocument(test::makePdf(specs)));
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitPage"));
    TolvaPDFView& view = f.show({1000, 700});
    EXPECT_NEAR(view.scaleFactor(), std::min(920.0 / 792, 640.0 / 612), 0.0005);
}

TEST(TolvaPDFView, NewSafeAreaWhileAtTheTopKeepsTheFirstPageTopInSight)
{
    CanvasFixture f(test::letterPages(3));
    TolvaPDFView& view = f.show({800, 600});
    ASSERT_EQ(view.verticalScrollBar()->value(), 0);
    view.setSafeAreaInsets(QMargins(0, 40, 0, 0));
    EXPECT_EQ(view.contentInsets(), QMargins(0, 102, 0, 54));
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    const QRectF first = view.convertRectFromPage(Rect(0, 0, 612, 792), *view.document()->page(0));
    EXPECT_GE(first.top(), 102);
}

}  // namespace
}  // namespace tolva
