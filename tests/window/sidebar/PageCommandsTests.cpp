// The page commands of the sidebar, the Pages menu and the organizer: their titles and enabling for
// a set of pages, where inserted pages go, and the extracted file (through a temporary file: a
// failed write leaves the file that was there).

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/SessionFixture.h"
#include "support/OrdinaryUser.h"
#include "support/PageFixtures.h"
#include "support/WidgetApplication.h"
#include "window/sidebar/PageCommands.h"

namespace tolva {
namespace {

// The page numbers a document shows, in order: courier pages read "Page N".
std::vector<int> pageNumbers(const PDFDocument& doc)
{
    std::vector<int> numbers;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QString text = doc.page(i)->string();
        const qsizetype at = text.lastIndexOf(QStringLiteral("Page "));
        numbers.push_back(at < 0 ? 0 : text.mid(at + 5).trimmed().toInt());
    }
    return numbers;
}

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

struct CommandsFixture : test::SessionFixture {
    explicit CommandsFixture(int pages) : SessionFixture(test::openDocument(test::courierPdf(pages)))
    {
        test::widgetApplication();
        // The files inserted here are the test's own: no probe needed (none is beside this program).
        openFile = [](const QByteArray& bytes) { return PDFDocument::open(bytes); };
    }

    // The menu's items by title (separators left out), with their enabling.
    std::vector<std::pair<QString, bool>> menuItems(std::set<int> pages)
    {
        QMenu menu;
        PageCommands(session(), std::move(pages), panels).addTo(menu);
        std::vector<std::pair<QString, bool>> items;
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator())
                items.emplace_back(action->text(), action->isEnabled());
        }
        return items;
    }

    void trigger(std::set<int> pages, const QString& title)
    {
        QMenu menu;
        PageCommands(session(), std::move(pages), panels).addTo(menu);
        for (QAction* action : menu.actions()) {
            if (action->text() == title) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no item " << title.toStdString();
    }

    PageCommands::Panels panels;
};

TEST(PageCommands, TitlesAndEnablingFollowThePages)
{
    struct Case {
        int pageCount;
        std::set<int> pages;
        const char* extract;
        const char* remove;
        bool canDelete;
    };
    const Case cases[] = {
        {5, {2}, "Extract Page…", "Delete Page", true},
        {5, {0, 1, 4}, "Extract 3 Pages…", "Delete 3 Pages", true},
        {5, {0, 1, 2, 3, 4}, "Extract 5 Pages…", "Delete 5 Pages", false},  // every page
        {1, {0}, "Extract Page…", "Delete Page", false},                    // the only page
        {5, {}, "Extract 0 Pages…", "Delete 0 Pages", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pageCount << " pages, " << c.pages.size() << " chosen");
        CommandsFixture f(c.pageCount);
        const auto items = f.menuItems(c.pages);
        const std::vector<std::pair<QString, bool>> expected{
            {"Rotate Left", true},       {"Rotate Right", true},     {"Insert Blank Page", true},
            {"Insert from File…", true}, {QString(c.extract), true}, {QString(c.remove), c.canDelete},
        };
        EXPECT_EQ(items, expected);
    }
}

TEST(PageCommands, RotateDeleteAndInsertBlankActOnTheirPages)
{
    CommandsFixture f(6);
    DocumentSession& session = f.session();
    f.trigger({1, 3}, "Rotate Left");
    EXPECT_EQ(session.pdf().page(1)->rotation(), 270);
    EXPECT_EQ(session.pdf().page(3)->rotation(), 270);
    EXPECT_EQ(f.undo.undoActionName(), "Rotate Left");
    f.trigger({1}, "Rotate Right");
    EXPECT_EQ(session.pdf().page(1)->rotation(), 0);

    // After the highest index: {1, 4} puts the blank page at index 5, page 6.
    f.trigger({4, 1}, "Insert Blank Page");
    ASSERT_EQ(session.pdf().pageCount(), 7);
    EXPECT_EQ(pageNumbers(session.pdf()), (std::vector<int>{1, 2, 3, 4, 5, 0, 6}));
    EXPECT_EQ(f.canvas.page, session.pdf().page(5)) << "the new page is shown";
    // Without pages: after index 0.
    f.trigger({}, "Insert Blank Page");
    EXPECT_EQ(pageNumbers(session.pdf()), (std::vector<int>{1, 0, 2, 3, 4, 5, 0, 6}));

    f.trigger({1, 2}, "Delete 2 Pages");
    EXPECT_EQ(pageNumbers(session.pdf()), (std::vector<int>{1, 3, 4, 5, 0, 6}));
    EXPECT_EQ(f.undo.undoActionName(), "Delete Pages");
}

TEST(PageCommands, InsertFromFileGoesAfterTheHighestPage)
{
    CommandsFixture f(6);
    test::TempDir dir;
    const auto inserted = dir / "Two.pdf";
    test::writeFile(inserted, test::courierPdf(2));
    QString asked;
    f.panels.choosePDFs = [&](QWidget*, const QString& message) {
        asked = message;
        return QStringList{qpath(inserted)};
    };
    f.trigger({1, 4}, "Insert from File…");
    EXPECT_EQ(asked, "Choose PDFs to insert after page 5.");
    DocumentSession& session = f.session();
    // The file is read off the main thread; its pages come in afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.pdf().pageCount() == 8; }, 10000));
    EXPECT_EQ(pageNumbers(session.pdf()), (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 6}));
    EXPECT_EQ(f.undo.undoActionName(), "Insert Pages");

    // Cancelled: nothing.
    f.panels.choosePDFs = [](QWidget*, const QString&) { return QStringList(); };
    const int revision = session.revision();
    f.trigger({0}, "Insert from File…");
    EXPECT_EQ(session.revision(), revision);
    EXPECT_EQ(PageCommands(session, {}).insertMessage(), "Choose PDFs to insert after page 1.");
}

TEST(PageCommands, ExtractWritesTheChosenPagesInOrderAndLeavesTheDocument)
{
    CommandsFixture f(7);
    DocumentSession& session = f.session();
    session.pdf().page(2)->setRotation(180);
    test::TempDir dir;
    const auto target = dir / "Extracted Pages.pdf";
    QString suggested;
    f.panels.chooseDestination = [&](QWidget*, const QString& path) {
        suggested = path;
        return qpath(target);
    };
    f.trigger({5, 0, 2}, "Extract 3 Pages…");
    EXPECT_TRUE(suggested.endsWith("/Extracted Pages.pdf"));
    const auto extracted = PDFDocument::fromData(test::qbytes(test::readFile(target)));
    ASSERT_TRUE(extracted);
    EXPECT_EQ(pageNumbers(*extracted), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(extracted->page(1)->rotation(), 180);
    // The window's document, its undo steps and its revision as they were.
    EXPECT_EQ(session.pdf().pageCount(), 7);
    EXPECT_EQ(session.revision(), 0);
    EXPECT_FALSE(f.undo.canUndo());
    EXPECT_TRUE(session.toast().isEmpty());
    // Nothing but the file in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PageCommands, AFailedExtractKeepsTheOldFileAndSaysSo)
{
    CommandsFixture f(3);
    test::TempDir dir;
    const auto folder = dir / "Shared";
    std::filesystem::create_directory(folder);
    const auto target = folder / "Extracted Pages.pdf";
    test::writeFile(target, test::courierPdf(1));
    const auto before = test::readFile(target);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    bool written = true;
    test::asOrdinaryUser([&] { written = PageCommands(f.session(), {0, 1}).writePages(qpath(target)); });
    ::chmod(folder.c_str(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(test::readFile(target), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_EQ(f.session().toast(), "The file couldn’t be saved.");
    // A folder that does not exist fails the same way.
    f.session().showToast({});
    EXPECT_FALSE(PageCommands(f.session(), {0}).writePages(qpath(dir / "missing" / "x.pdf")));
    EXPECT_EQ(f.session().toast(), "The file couldn’t be saved.");
}

}  // namespace
}  // namespace tolva
