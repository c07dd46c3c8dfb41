#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "window/AppFixture.h"
#include "window/WelcomeView.h"

namespace tolva {
namespace {

using test::AppFixture;

TEST(WelcomeView, FolderShortensOnlyALeadingHomeFolder)
{
    // The paths are only strings here: the home folder and the others stand in a temporary folder.
    const QString top = QDir::tempPath();
    const QString home = top + "/home/ann";
    const struct {
        const char* file;    // under `top`
        const char* folder;  // "~…", else under `top`
    } cases[] = {
        {"/home/ann/Report.pdf", "~"},
        {"/home/ann/Documents/Tax/Report.pdf", "~/Documents/Tax"},
        // Only the home folder itself, not a folder whose name begins the same way ...
        {"/home/anna/Report.pdf", "/home/anna"},
        // ... nor the same path further in.
        {"/backup/home/ann/Report.pdf", "/backup/home/ann"},
        {"/home/ann/old/home/ann/Report.pdf", "~/old/home/ann"},
        {"/srv/Report.pdf", "/srv"},
    };
    for (const auto& c : cases) {
        const QString file = top + c.file;
        const QString folder = c.folder[0] == '~' ? QString(c.folder) : top + c.folder;
        EXPECT_EQ(WelcomeView::folderText(file, home), folder) << c.file;
        EXPECT_EQ(WelcomeView::folderText(file, home + "/"), folder) << c.file;
    }
}

struct WelcomeFixture : AppFixture {
    explicit WelcomeFixture(QStringList recent = {})
    {
        recents = std::move(recent);
        WelcomeView::Services services;
        services.settings = settings.get();
        services.recentDocuments = [this] { return recents; };
        services.askOpenPaths = [this](QWidget*) {
            openPanelFolders.append(QString());
            return openPaths;
        };
        services.open = [this](const QString& path, QWidget* parent) {
            controller().open(path, parent);
            waitUntilOpened();
            return controller().windowForFile(path) != nullptr;
        };
        services.newBlankDocument = [this] { controller().newDocument(); };
        services.homePath = QString::fromStdString(dir.path().string());
        view = std::make_unique<WelcomeView>(services);
        view->show();
    }

    QStringList recents;
    std::unique_ptr<WelcomeView> view;
};

TEST(WelcomeView, WithoutRecentsSixCardsInThreeRowsOfTwo)
{
    WelcomeFixture f;
    EXPECT_EQ(f.view->rightHeading()->text(), "What you can do");
    EXPECT_TRUE(f.view->recentRows().isEmpty());
    ASSERT_EQ(f.view->cards().size(), 6);
    auto* grid = qobject_cast<QGridLayout*>(f.view->cardGrid()->layout());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 2);
    // In the order of the features, row by row.
    QStringList titles;
    for (QWidget* card : f.view->cards())
        titles.append(card->findChildren<QLabel*>().at(1)->text());
    EXPECT_EQ(titles, (QStringList{"Edit", "Markup", "Fill & Sign", "Pages", "Redact", "Ask"}));
    EXPECT_EQ(f.view->size(), QSize(WelcomeView::leftWidth + 1 + WelcomeView::rightWidth, WelcomeView::windowHeight));
}

TEST(WelcomeView, RecentsAreTheTwelveNewestAndReadAgainWhenShown)
{
    QStringList recents;
    for (int i = 1; i <= 15; ++i)
        recents.append(QStringLiteral("/tmp/Doc %1.pdf").arg(i));
    WelcomeFixture f(recents);
    EXPECT_EQ(f.view->rightHeading()->text(), "Recent");
    EXPECT_EQ(f.view->recents(), recents.mid(0, 12));
    ASSERT_EQ(f.view->recentRows().size(), 12);
    EXPECT_EQ(f.view->recentRows().first()->property("path").toString(), "/tmp/Doc 1.pdf");
    EXPECT_TRUE(f.view->cards().isEmpty());

    // A document opened elsewhere shows the next time the window is shown.
    f.view->hide();
    f.recents.prepend("/tmp/Newer.pdf");
    f.view->show();
    EXPECT_EQ(f.view->recents().first(), "/tmp/Newer.pdf");
    EXPECT_EQ(f.view->recentRows().size(), 12);
}

TEST(WelcomeView, NewBlankPDFOpensOneLetterPageAndCloses)
{
    WelcomeFixture f;
    f.view->newBlankButton()->click();
    ASSERT_EQ(f.controller().windows().size(), 1u);
    const PDFDocument& pdf = f.controller().parts(f.controller().windows().front())->session->pdf();
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.page(0)->bounds(PDFPage::Box::media), (Rect{0, 0, 612, 792}));
    EXPECT_FALSE(f.view->isVisible());
}

TEST(WelcomeView, OpeningFromThePanelOrARecentRow)
{
    WelcomeFixture f;
    // Cancelled: nothing opens, the window stays.
    f.openPaths = {};
    QApplication::setActiveWindow(f.view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.view.get()));
    QTest::keyClick(f.view.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(f.openPanelFolders.size(), 1);
    EXPECT_TRUE(f.view->isVisible());

    // A file that does not open says why, and the window stays so that Tolva keeps one.
    const QString broken = f.path("Broken.pdf");
    test::writeFile(f.dir / "Broken.pdf", test::bytesOf("not a PDF at all"));
    f.openPaths = {broken};
    f.view->openButton()->click();
    ASSERT_EQ(f.errors.size(), 1);
    EXPECT_TRUE(f.errors.first().contains("Broken.pdf")) << f.errors.first().toStdString();
    EXPECT_TRUE(f.controller().windows().empty());
    EXPECT_TRUE(f.view->isVisible());

    // Three chosen files open three windows, and the welcome window goes.
    f.openPaths = {f.writePdf("One.pdf"), f.writePdf("Two.pdf"), f.writePdf("Three.pdf")};
    f.view->openButton()->click();
    EXPECT_EQ(f.controller().windows().size(), 3u);
    EXPECT_FALSE(f.view->isVisible());

    // A recent row opens its file.
    WelcomeFixture g;
    g.recents = {g.writePdf("Recent.pdf")};
    g.view->loadRecents();
    ASSERT_EQ(g.view->recentRows().size(), 1);
    auto* row = qobject_cast<QPushButton*>(g.view->recentRows().first());
    ASSERT_TRUE(row);
    QTest::mouseClick(row, Qt::LeftButton);
    g.waitUntilOpened();
    EXPECT_EQ(g.controller().windows().size(), 1u);
    EXPECT_FALSE(g.view->isVisible());
}

TEST(WelcomeView, ShowAtLaunchIsTheSettingAndDecidesTheStart)
{
    {
        WelcomeFixture f;
        EXPECT_TRUE(f.view->showAtLaunchToggle()->isChecked());
        f.view->showAtLaunchToggle()->click();
        EXPECT_EQ(Settings(f.path("settings.ini")).boolean(Settings::showWelcomeAtLaunchKey), false);
        // The settings window may change it too.
        f.settings->setBoolean(Settings::showWelcomeAtLaunchKey, true);
        EXPECT_TRUE(f.view->showAtLaunchToggle()->isChecked());
    }
    {
        // Absent: the start greets with the welcome window and asks for no file.
        AppFixture app;
        app.app->start({});
        ASSERT_TRUE(app.app->welcomeWindow());
        EXPECT_TRUE(app.app->welcomeWindow()->isVisible());
        EXPECT_TRUE(app.openPanelFolders.isEmpty());
        // Files given: their windows, no welcome.
        AppFixture withFile;
        withFile.app->start({withFile.writePdf("Given.pdf")});
        EXPECT_FALSE(withFile.app->welcomeWindow());
    }
    {
        // Stored false: the open panel instead.
        AppFixture app;
        app.settings->setBoolean(Settings::showWelcomeAtLaunchKey, false);
        app.openPaths = {app.writePdf("Chosen.pdf")};
        app.app->start({});
        EXPECT_FALSE(app.app->welcomeWindow());
        EXPECT_EQ(app.openPanelFolders.size(), 1);
        app.waitUntilOpened();
        EXPECT_EQ(app.controller().windows().size(), 1u);
    }
}

// The application's welcome window stays while a file chosen in it is checked, so that one that
// can't be opened leaves the user where they were, and goes once the document's window shows.
TEST(WelcomeView, TheApplicationsWindowStaysUntilTheDocumentsWindowShows)
{
    AppFixture app;
    app.app->start({});
    QPointer<WelcomeView> welcome = app.app->welcomeWindow();
    ASSERT_TRUE(welcome);

    test::writeFile(app.dir / "Broken.pdf", test::bytesOf("%PDF-1.7 but nothing more"));
    EXPECT_FALSE(welcome->open(app.path("Broken.pdf")));
    app.waitUntilOpened();
    EXPECT_EQ(app.errors.size(), 1);
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(welcome->isVisible());

    const QString good = app.writePdf("Good.pdf");
    EXPECT_FALSE(welcome->open(good));
    EXPECT_TRUE(app.controller().openingWindow(good));
    EXPECT_TRUE(welcome && welcome->isVisible());
    app.waitUntilOpened();
    EXPECT_EQ(app.controller().windows().size(), 1u);
    EXPECT_FALSE(welcome && welcome->isVisible());
    // The application goes on: the document's window is there.
    EXPECT_TRUE(app.controller().windowForFile(good));
}

}  // namespace
}  // namespace tolva
