// The toolbar: the mode picker follows and sets the session's mode, shows titles or symbols by the
// width of the canvas column, and the zoom and inspector buttons act on the window's canvas and
// session.

#include <gtest/gtest.h>

#include <QTest>

#include "canvas/TolvaPDFView.h"
#include "window/DocumentToolbar.h"
#include "window/ModePicker.h"
#include "window/WindowFixture.h"
#include "window/sidebar/Sidebar.h"

namespace tolva {
namespace {

using test::WindowFixture;

// Clicks go through the segments the user presses, and the mode is read back from the session, so
// both directions are covered: picker to session in the loop, session to picker after it.
TEST(DocumentToolbar, PickerFollowsAndSetsTheSessionMode)
{
    WindowFixture f(test::letterPages(2));
    DocumentWindow& window = f.show();
    ModePicker* picker = window.toolbar()->modePicker();
    const std::pair<WorkMode, const char*> modes[] = {
        {WorkMode::read, "Read"},   {WorkMode::markup, "Markup"}, {WorkMode::edit, "Edit"},
        {WorkMode::sign, "Fill & Sign"}, {WorkMode::pages, "Pages"}, {WorkMode::redact, "Redact"},
    };
    for (const auto& [mode, title] : modes) {
        SCOPED_TRACE(title);
        QAbstractButton* segment = picker->segment(mode);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->toolTip(), QString::fromUtf8(title));
        EXPECT_EQ(segment->accessibleName(), QString::fromUtf8(title));
        QTest::mouseClick(segment, Qt::LeftButton);
        EXPECT_EQ(window.session().mode(), mode);
        // Goes over all six segments after each click, so a segment chosen in an earlier round
        // that stayed checked would fail here too.
        for (const auto& [other, unused] : modes)
            EXPECT_EQ(picker->segment(other)->isChecked(), other == mode);
    }
    // A mode set elsewhere (a menu, a shortcut) is shown chosen.
    window.session().setMode(WorkMode::markup);
    // The loop ends on redact, so markup is a real change of mode, and the segment chosen before
    // it has to be released as well.
    EXPECT_TRUE(picker->segment(WorkMode::markup)->isChecked());
    EXPECT_FALSE(picker->segment(WorkMode::redact)->isChecked());
}

TEST(DocumentToolbar, PickerShowsSymbolsWhileTheCanvasColumnIsNarrow)
{
    WindowFixture f(test::letterPages(1));
    DocumentWindow& window = f.window();
    const double needed = DocumentToolbar::modeLabelWidth();
    ASSERT_GT(needed, DocumentToolbar::modeLabelExtra);
    // Symbols exactly while the titles take more than half the column.
    struct Case {
        double canvasWidth;
        bool symbols;
    };
    // With a needed width of 400, 799 gives symbols because half of it, 399.5, is too little,
    // while exactly 800 already gives titles. The fixed 300 expects symbols outright and so relies
    // on titles wider than 150; for 1000 the expectation is worked out from the measured width.
    const Case cases[] = {{needed * 2 - 1, true}, {needed * 2, false}, {needed * 2 + 1, false}, {300, true}, {1000, needed > 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvasWidth);
        // Both the static rule and the picker itself are checked, with no event processing in
        // between: the picker has to have switched by the time setCanvasWidth returns.
        window.session().setCanvasWidth(c.canvasWidth);
        EXPECT_EQ(DocumentToolbar::showsSymbols(c.canvasWidth), c.symbols);
        EXPECT_EQ(window.toolbar()->modePicker()->showsSymbols(), c.symbols);
    }
    // The picker keeps its own size either way, narrower with symbols.
    window.session().setCanvasWidth(needed * 2);
    const int titled = window.toolbar()->modePicker()->sizeHint().width();
    // Half the width used for the titled measurement, so the titles no longer fit and the hint is
    // that of the symbols.
    window.session().setCanvasWidth(needed);
    EXPECT_LT(window.toolbar()->modePicker()->sizeHint().width(), titled);
    EXPECT_EQ(window.toolbar()->modePicker()->size(), window.toolbar()->modePicker()->sizeHint());
}

TEST(DocumentToolbar, NarrowWindowShowsSymbolsAndWideOneTitles)
{
    WindowFixture f(test::letterPages(1));
    // The rule is the canvas column's: the sidebar beside it takes its own width.
    const int sidebar = Sidebar::idealColumnWidth;
    // With a needed width of 400 the window is 760 plus the sidebar, which leaves about 760 for
    // the canvas column, under the limit of 800. The margin of 40 on either side keeps the test
    // clear of the exact limit and of the fraction int() drops.
    DocumentWindow& narrow = f.show({int(DocumentToolbar::modeLabelWidth() * 2) - 40 + sidebar, 600});
    EXPECT_TRUE(narrow.toolbar()->modePicker()->showsSymbols());
    narrow.resize(int(DocumentToolbar::modeLabelWidth() * 2) + 40 + sidebar, 600);
    f.settle();
    EXPECT_FALSE(narrow.toolbar()->modePicker()->showsSymbols());
}

TEST(DocumentToolbar, ZoomAndInspectorButtons)
{
    WindowFixture f(test::letterPages(2));
    DocumentWindow& window = f.show();
    TolvaPDFView* view = window.canvas();
    // A known starting scale, so that the comparison with 1 after the click shows the effect of
    // the button.
    view->setScaleFactor(1);
    f.settle();
    QTest::mouseClick(window.toolbar()->zoomInButton(), Qt::LeftButton);
    EXPECT_GT(view->scaleFactor(), 1);
    EXPECT_DOUBLE_EQ(window.session().scale(), view->scaleFactor());
    // Zooming out only has to end below this value; a return to exactly 1 isn't required.
    const double zoomed = view->scaleFactor();
    QTest::mouseClick(window.toolbar()->zoomOutButton(), Qt::LeftButton);
    EXPECT_LT(view->scaleFactor(), zoomed);
    EXPECT_EQ(window.toolbar()->zoomInButton()->toolTip(), QStringLiteral("Zoom In"));
    EXPECT_EQ(window.toolbar()->inspectorButton()->toolTip(), QStringLiteral("Show or hide the inspector"));

    // The first click expects the inspector to appear, so the test relies on a session that starts
    // with it hidden.
    QTest::mouseClick(window.toolbar()->inspectorButton(), Qt::LeftButton);
    EXPECT_TRUE(window.session().showsInspector());
    QTest::mouseClick(window.toolbar()->inspectorButton(), Qt::LeftButton);
    EXPECT_FALSE(window.session().showsInspector());
}

TEST(DocumentToolbar, ZoomButtonsDoNothingWithoutACanvas)
{
    WindowFixture f(test::letterPages(1));
    DocumentWindow& window = f.show();
    // Only the session lets go of the canvas. The window still has its view, so the scale can be
    // read before and after the click, and it must be exactly the same.
    window.session().setCanvas(nullptr);
    const double scale = window.canvas()->scaleFactor();
    QTest::mouseClick(window.toolbar()->zoomInButton(), Qt::LeftButton);
    EXPECT_EQ(window.canvas()->scaleFactor(), scale);
}

}  // namespace
}  // namespace tolva
