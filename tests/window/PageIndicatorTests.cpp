// The page indicator: its labels, its buttons by page, typing a page number, the zoom menu, and when
// it shows and fades (on the session's clock, which the test moves).

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "canvas/TolvaPDFView.h"
#include "window/PageIndicator.h"
#include "window/WindowFixture.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;
using test::WindowFixture;

TEST(PageIndicator, Labels)
{
    // The index counts from zero and the label from one, so index 2 of 12 pages reads "3 of 12".
    EXPECT_EQ(PageIndicator::pageLabel(2, 12), QStringLiteral("3 of 12"));
    EXPECT_EQ(PageIndicator::pageLabel(0, 1), QStringLiteral("1 of 1"));
    // The scale times a hundred is rounded to the nearest whole percent, with halves going up:
    // 0.125 is 12.5 and shows 13%, 0.005 is 0.5 and shows 1%. Nothing holds the label above zero,
    // so 0.004 shows 0%.
    const std::pair<double, const char*> zooms[] = {
        {1.25, "125%"}, {0.125, "13%"}, {0.5, "50%"}, {1, "100%"}, {0.005, "1%"}, {0.004, "0%"}, {2.345, "235%"},
    };
    for (const auto& [scale, label] : zooms)
        EXPECT_EQ(PageIndicator::zoomLabel(scale), QString::fromLatin1(label)) << scale;
}

TEST(PageIndicator, ButtonsByPage)
{
    struct Case {
        int pages;
        int current;
        bool previous;
        bool next;
        const char* label;
    };
    // The two ends of a document, its middle, and a single page, which is first and last at once
    // and so disables both buttons.
    const Case cases[] = {
        {12, 0, false, true, "1 of 12"},
        {12, 5, true, true, "6 of 12"},
        {12, 11, true, false, "12 of 12"},
        {1, 0, false, false, "1 of 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WindowFixture f(test::letterPages(c.pages));
        DocumentWindow& window = f.show({900, 700});
        // The canvas is moved, not the indicator, so the label and the buttons have to learn of
        // the page by themselves. The settle that follows lets the move arrive before they are
        // read.
        window.canvas()->goToPage(window.session().pdf().page(c.current));
        f.settle();
        PageIndicator* indicator = window.pageIndicator();
        ASSERT_NE(indicator, nullptr);
        EXPECT_EQ(indicator->previousButton()->isEnabled(), c.previous);
        EXPECT_EQ(indicator->nextButton()->isEnabled(), c.next);
        EXPECT_EQ(indicator->pageButton()->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(indicator->previousButton()->toolTip(), QStringLiteral("Previous page"));
        EXPECT_EQ(indicator->nextButton()->toolTip(), QStringLiteral("Next page"));
        EXPECT_EQ(indicator->pageButton()->toolTip(), QStringLiteral("Go to page"));
        EXPECT_EQ(indicator->zoomButton()->toolTip(), QStringLiteral("Zoom level"));
    }
}

TEST(PageIndicator, NextAndPreviousMoveTheCanvas)
{
    WindowFixture f(test::letterPages(4));
    DocumentWindow& window = f.show({900, 700});
    PageIndicator* indicator = window.pageIndicator();
    // Real clicks are sent, and a disabled button ignores them. The previous button is disabled on
    // the first page, so the second click works only because settling after the first has enabled
    // it.
    QTest::mouseClick(indicator->nextButton(), Qt::LeftButton);
    f.settle();
    EXPECT_EQ(window.session().currentPageIndex(), 1);
    QTest::mouseClick(indicator->previousButton(), Qt::LeftButton);
    f.settle();
    EXPECT_EQ(window.session().currentPageIndex(), 0);
}

TEST(PageIndicator, TypingAPageNumber)
{
    WindowFixture f(test::letterPages(12));
    DocumentWindow& window = f.show({900, 700});
    window.canvas()->goToPage(window.session().pdf().page(2));
    f.settle();
    PageIndicator* indicator = window.pageIndicator();

    QTest::mouseClick(indicator->pageButton(), Qt::LeftButton);
    ASSERT_TRUE(indicator->isEditing());
    // The field opens with the current page as the label counts it: index 2 gives "3".
    EXPECT_EQ(indicator->pageField()->text(), QStringLiteral("3"));
    EXPECT_EQ(indicator->pageField()->placeholderText(), QStringLiteral("Page"));
    EXPECT_TRUE(indicator->pageField()->hasFocus());
    EXPECT_FALSE(indicator->pageButton()->isVisible());
    // While the field is open the capsule never fades.
    f.clock->advance(10s);
    EXPECT_TRUE(indicator->isShownNow());

    // The typed digit has to replace the "3" already in the field. Were it added instead, the
    // field would read 37 or 73, and the document has 12 pages.
    QTest::keyClicks(indicator->pageField(), QStringLiteral("7"));
    QTest::keyClick(indicator->pageField(), Qt::Key_Return);
    f.settle();
    EXPECT_FALSE(indicator->isEditing());
    // Page 7 as typed is index 6 in the session.
    EXPECT_EQ(window.session().currentPageIndex(), 6);
    EXPECT_TRUE(indicator->pageButton()->isVisible());
    EXPECT_EQ(indicator->pageButton()->text(), QStringLiteral("7 of 12"));

    // Escape closes the field without moving; so does a text that is no page number.
    indicator->beginPageEntry();
    QTest::keyClicks(indicator->pageField(), QStringLiteral("2"));
    QTest::keyClick(indicator->pageField(), Qt::Key_Escape);
    EXPECT_FALSE(indicator->isEditing());
    EXPECT_EQ(window.session().currentPageIndex(), 6);
    indicator->beginPageEntry();
    // setText puts the word in as a whole, without key presses.
    indicator->pageField()->setText(QStringLiteral("seven"));
    QTest::keyClick(indicator->pageField(), Qt::Key_Return);
    EXPECT_FALSE(indicator->isEditing());
    EXPECT_EQ(window.session().currentPageIndex(), 6);
    // The field closed: the capsule fades 2.2 seconds later.
    f.clock->advance(2199ms);
    EXPECT_TRUE(indicator->isShownNow());
    f.clock->advance(1ms);
    EXPECT_FALSE(indicator->isShownNow());
}

TEST(PageIndicator, FadesAfterTheLastMoveUnlessThePointerRestsOnIt)
{
    WindowFixture f(test::letterPages(6));
    DocumentWindow& window = f.show({900, 700});
    PageIndicator* indicator = window.pageIndicator();
    EXPECT_TRUE(indicator->isShownNow());
    f.clock->advance(2200ms);
    EXPECT_FALSE(indicator->isShownNow());
    // A faded indicator lets the mouse through to what lies beneath it. The attribute has to go
    // again when it shows, or its buttons could not be clicked.
    EXPECT_TRUE(indicator->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Every kind of move shows it again, and each starts the delay anew.
    const std::function<void()> moves[] = {
        [&] { window.session().setIndicatorPing(window.session().indicatorPing() + 1); },
        [&] { window.canvas()->goToPage(window.session().pdf().page(3)); },
        [&] { window.canvas()->setScaleFactor(window.canvas()->scaleFactor() * 1.5); },
    };
    // Each round begins with the indicator faded, by the check above or by the end of the round
    // before, so its showing is due to the move just made.
    for (const auto& move : moves) {
        move();
        f.settle();
        EXPECT_TRUE(indicator->isShownNow());
        EXPECT_FALSE(indicator->testAttribute(Qt::WA_TransparentForMouseEvents));
        f.clock->advance(1500ms);
        // The ping comes 1500 ms after the move. Another 1500 ms later 3000 have passed since the
        // move, but only 1500 since the ping, so it still shows; 700 more complete the 2200.
        // Without a fresh start it would have been gone before.
        window.session().setIndicatorPing(window.session().indicatorPing() + 1);
        f.clock->advance(1500ms);
        EXPECT_TRUE(indicator->isShownNow());
        f.clock->advance(700ms);
        EXPECT_FALSE(indicator->isShownNow());
    }

    // Resting on it keeps it; leaving starts a fresh delay.
    indicator->handleHover(true);
    EXPECT_TRUE(indicator->isShownNow());
    f.clock->advance(60s);
    EXPECT_TRUE(indicator->isShownNow());
    f.clock->advance(1s);
    indicator->handleHover(false);
    f.clock->advance(2199ms);
    EXPECT_TRUE(indicator->isShownNow());
    f.clock->advance(1ms);
    EXPECT_FALSE(indicator->isShownNow());
}

TEST(PageIndicator, ZoomMenu)
{
    WindowFixture f(test::letterPages(2));
    DocumentWindow& window = f.show({900, 700});
    PageIndicator* indicator = window.pageIndicator();
    // Separators are written as a dash, so one comparison covers the order, the wording and the
    // place of the divider.
    QStringList titles;
    for (QAction* action : indicator->zoomMenu()->actions())
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(titles, QStringList({"Zoom to Fit", "Actual Size", "-", "50%", "75%", "100%", "125%", "150%", "200%", "300%"}));

    // An entry is found by its exact text. If none matches, nothing is triggered and the checks
    // after the call fail.
    auto choose = [&](const QString& title) {
        for (QAction* action : indicator->zoomMenu()->actions())
            if (action->text() == title)
                action->trigger();
        f.settle();
    };
    choose(QStringLiteral("150%"));
    EXPECT_DOUBLE_EQ(window.canvas()->scaleFactor(), 1.5);
    EXPECT_FALSE(window.canvas()->autoScales());
    EXPECT_EQ(indicator->zoomButton()->text(), QStringLiteral("150%"));
    // The scale that fits depends on the size of the window, so only the automatic mode is checked
    // here. Choosing a fixed scale before and after it has to turn that mode off.
    choose(QStringLiteral("Zoom to Fit"));
    EXPECT_TRUE(window.canvas()->autoScales());
    choose(QStringLiteral("Actual Size"));
    EXPECT_DOUBLE_EQ(window.canvas()->scaleFactor(), 1);
    EXPECT_FALSE(window.canvas()->autoScales());
    EXPECT_EQ(indicator->zoomButton()->text(), QStringLiteral("100%"));
}

}  // namespace
}  // namespace tolva
