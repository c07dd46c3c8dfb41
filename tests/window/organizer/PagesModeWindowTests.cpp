// The pages mode in a document window: the organizer comes with the mode, begins on the current page
// and goes with the mode; a double-click on a page reads it. And pictures of it on a real manual, with
// a selection and the bar, in the light and the dark look, kept as artifacts of the test run
// (TOLVA_SCREENSHOT_DIR, else the working folder); under xvfb-run they are real screenshots of the X
// server's screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "pdf/PDFDocument.h"
#include "preferences/AppAppearance.h"
#include "session/Navigation.h"
#include "support/EventLoop.h"
#include "support/PageFixtures.h"
#include "support/RealManual.h"
#include "window/TransientMessage.h"
#include "window/WindowFixture.h"
#include "window/organizer/OrganizerBar.h"
#include "window/organizer/PageOrganizer.h"
#include "window/sidebar/ThumbnailCache.h"
#include "window/sidebar/ThumbnailLoader.h"

namespace tolva {
namespace {

using test::waitFor;

TEST(PagesMode, TheOrganizerBeginsOnTheCurrentPageAndGoesWithTheMode)
{
    test::widgetApplication();
    test::WindowFixture f(test::openDocument(test::courierPdf(40)));
    DocumentWindow& window = f.show({1000, 700});
    DocumentSession& session = window.session();
    Navigation(session).goToPage(30);
    ASSERT_TRUE(waitFor([&] { return session.currentPageIndex() == 30; }));
    EXPECT_EQ(window.pageOrganizer(), nullptr);

    session.setMode(WorkMode::pages);
    f.settle();
    PageOrganizer* organizer = window.pageOrganizer();
    ASSERT_TRUE(organizer);
    EXPECT_TRUE(organizer->isVisible());
    EXPECT_FALSE(window.isSidebarShown());
    EXPECT_EQ(organizer->selection(), std::set<int>{30});
    EXPECT_EQ(organizer->anchor(), 30);
    EXPECT_EQ(organizer->bar()->countText(), "1 selected");
    // Its cell in the middle of the view.
    const QRect cell = organizer->cellRect(30);
    EXPECT_NEAR(cell.center().y(), organizer->viewport()->height() / 2, cell.height() / 2 + 1);
    EXPECT_GT(organizer->verticalScrollBar()->value(), 0);

    // A toast shows over the organizer.
    session.showToast(QStringLiteral("Not inserted: “x.pdf” (not a PDF)."));
    f.settle();
    ASSERT_TRUE(window.message());
    EXPECT_EQ(window.message()->parentWidget(), organizer->viewport());
    EXPECT_TRUE(window.message()->isVisible());

    // A double-click on page 4 reads it.
    const QRect fourth = organizer->cellRect(3);
    organizer->scrollToPage(3);
    QTest::mouseDClick(organizer->viewport(), Qt::LeftButton, Qt::NoModifier, organizer->cellRect(3).center());
    f.settle();
    EXPECT_FALSE(fourth.isEmpty());
    EXPECT_EQ(session.mode(), WorkMode::read);
    EXPECT_TRUE(waitFor([&] { return session.currentPageIndex() == 3; }));
    EXPECT_EQ(window.pageOrganizer(), nullptr);
    EXPECT_TRUE(window.isSidebarShown());
    EXPECT_EQ(window.message()->parentWidget(), window.canvas()->viewport());

    // Each entry makes a new organizer, on the page current then.
    session.setMode(WorkMode::pages);
    f.settle();
    ASSERT_TRUE(window.pageOrganizer());
    EXPECT_EQ(window.pageOrganizer()->selection(), std::set<int>{3});
}

struct Shot {
    bool dark;
};

class PagesModeScreenshot : public testing::TestWithParam<Shot> {};

TEST_P(PagesModeScreenshot, ARealManual)
{
    const Shot shot = GetParam();
    const QByteArray manual = test::realManual();
    if (manual.isEmpty())
        GTEST_SKIP() << test::realManualPath << " is not installed";
    test::widgetApplication();
    QApplication::setPalette(shot.dark ? darkPalette() : lightPalette());
    test::WindowFixture f(PDFDocument::fromData(manual));
    DocumentWindow& window = f.show({1180, 860});
    window.setWindowTitle(QStringLiteral("fontconfig-user.pdf"));
    DocumentSession& session = window.session();
    session.setMode(WorkMode::pages);
    f.settle();
    PageOrganizer* organizer = window.pageOrganizer();
    ASSERT_TRUE(organizer);
    organizer->handleClick(1, Qt::NoModifier);
    organizer->handleClick(2, Qt::ControlModifier);
    organizer->handleClick(5, Qt::ControlModifier);
    organizer->scrollToPage(0);
    // The first rows' pictures are in before the picture is taken.
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        for (int i = 0; i < 8; ++i)
            if (organizer->loader().picture(*session.pdf().page(i)).isNull())
                return false;
        return true;
    }));
    test::waitFor([] { return false; }, 400);

    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage picture = onXServer ? window.screen()->grabWindow(window.winId()).toImage() : window.grab().toImage();
    picture = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    const QString name = QStringLiteral("pages-mode-%1%2.png")
                             .arg(shot.dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                  onXServer ? QStringLiteral("-xvfb") : QString());
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name)));

    // What a person would notice: the grid over the whole window's width, several pages a row, the
    // bar counting the selection, and the background of the look.
    EXPECT_EQ(organizer->width(), window.centralWidget()->width());
    EXPECT_GE(organizer->columnCount(), 4);
    EXPECT_EQ(organizer->bar()->countText(), "3 selected");
    const double ratio = picture.width() / double(window.width());
    const QPoint corner = organizer->mapTo(&window, QPoint(6, organizer->height() - 6));
    const QColor background(picture.pixel((QPointF(corner) * ratio).toPoint()));
    EXPECT_EQ(background.lightness() < 128, shot.dark);
}

INSTANTIATE_TEST_SUITE_P(Look, PagesModeScreenshot, testing::Values(Shot{false}, Shot{true}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.dark ? "Dark" : "Light");
                         });

}  // namespace
}  // namespace tolva
