// The sidebar in a document window: what it shows for the pane and the search text, and the page
// list's selection, navigation, moves, deletion and context menus.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include "canvas/TolvaPDFView.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/Navigation.h"
#include "support/EventLoop.h"
#include "support/PageFixtures.h"
#include "window/WindowFixture.h"
#include "window/sidebar/PageDrag.h"
#include "window/sidebar/Sidebar.h"
#include "window/sidebar/ThumbnailList.h"

namespace tolva {
namespace {

using test::waitFor;

// Shows a 1000 x 800 window on a generated document and drives its sidebar with clicks, keys and
// direct calls. The constructor shows the window, so a test can use the page list at once. Tests
// act on the list or the session and then read the other side: selection, current page, page order
// or undo name. Page changes and scrolling may take time and are waited for, while pane switches,
// deletions and moves are checked straight after the call.
struct SidebarFixture : test::WindowFixture {
    // The page count also decides the layout a test gets: three pages leave free space under the
    // last row, while with 40 the row of page 36 has to be scrolled to.
    explicit SidebarFixture(int pages = 10) : WindowFixture(test::openDocument(test::courierPdf(pages)))
    {
        show({1000, 800});
    }

    Sidebar& sidebar() { return *qobject_cast<Sidebar*>(window().sidebar()); }
    // Null while the sidebar shows anything but the page list, so ask for it again after a pane
    // change instead of keeping the pointer.
    ThumbnailList* list() { return qobject_cast<ThumbnailList*>(sidebar().contentView()); }

    // In viewport coordinates, so the point holds only until the list scrolls next. click()
    // therefore scrolls first and asks for the centre afterwards.
    QPoint rowCenter(int row) { return list()->visualRect(list()->model()->index(row, 0)).center(); }
    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        list()->scrollTo(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, rowCenter(row));
    }
    // Gives false when the page has not come within the time limit, so callers assert on it before
    // relying on the current page.
    bool cameTo(int page)
    {
        return waitFor([&] { return session().currentPageIndex() == page; }, 3000);
    }
};

TEST(Sidebar, TheSearchTextReplacesThePaneAndClearingItBringsThePaneBack)
{
    SidebarFixture f;
    Sidebar& sidebar = f.sidebar();
    EXPECT_TRUE(f.window().isSidebarShown());
    EXPECT_EQ(sidebar.content(), Sidebar::Content::thumbnails);
    EXPECT_TRUE(sidebar.picker()->isVisible());
    EXPECT_GE(f.window().sidebar()->width(), Sidebar::minimumColumnWidth);
    EXPECT_LE(f.window().sidebar()->width(), Sidebar::maximumColumnWidth);

    // The pane chosen in the picker is the session's.
    QTest::mouseClick(sidebar.paneButton(SidebarPane::annotations), Qt::LeftButton);
    EXPECT_EQ(f.session().sidebarPane(), SidebarPane::annotations);
    EXPECT_EQ(sidebar.content(), Sidebar::Content::annotations);

    // A single space is search text.
    f.session().setSearchText(QStringLiteral(" "));
    EXPECT_EQ(sidebar.content(), Sidebar::Content::searchResults);
    EXPECT_FALSE(sidebar.picker()->isVisible());
    f.session().setSearchText(QString());
    EXPECT_EQ(sidebar.content(), Sidebar::Content::annotations);
    EXPECT_TRUE(sidebar.picker()->isVisible());
    EXPECT_TRUE(sidebar.paneButton(SidebarPane::annotations)->isChecked());
    EXPECT_EQ(sidebar.paneButton(SidebarPane::outline)->accessibleName(), "Contents");
}

TEST(Sidebar, ThePageListComesBackWithNothingSelected)
{
    SidebarFixture f;
    f.list()->setSelectedPages({1, 2, 3});
    QTest::mouseClick(f.sidebar().paneButton(SidebarPane::outline), Qt::LeftButton);
    EXPECT_EQ(f.sidebar().content(), Sidebar::Content::outline);
    QTest::mouseClick(f.sidebar().paneButton(SidebarPane::thumbnails), Qt::LeftButton);
    // Asserted because the next line dereferences it.
    ASSERT_TRUE(f.list());
    EXPECT_TRUE(f.list()->selectedPages().empty());
}

TEST(ThumbnailList, AClickGoesToThePageAndCtrlClickExtendsWithoutGoing)
{
    SidebarFixture f;
    ASSERT_EQ(f.list()->model()->rowCount({}), 10);
    f.click(4);
    ASSERT_TRUE(f.cameTo(4));
    f.click(5, Qt::ControlModifier);
    EXPECT_EQ(f.list()->selectedPages(), (std::set<int>{4, 5}));
    // A navigation set off by the Ctrl click could arrive late; without the pause the check below
    // might pass before it did.
    QTest::qWait(50);
    EXPECT_EQ(f.session().currentPageIndex(), 4);
    // Shift extends from the first.
    f.click(7, Qt::ShiftModifier);
    EXPECT_EQ(f.list()->selectedPages(), (std::set<int>{4, 5, 6, 7}));
}

TEST(ThumbnailList, FollowsTheCurrentPageKeepingASelectionItIsIn)
{
    SidebarFixture f(40);
    f.list()->setSelectedPages({2, 3});
    Navigation(f.session()).goToPage(3);
    ASSERT_TRUE(f.cameTo(3));
    EXPECT_EQ(f.list()->selectedPages(), (std::set<int>{2, 3}));
    // Page 36 lies outside the selection {2, 3}, so the selection is replaced, where going to page
    // 3 had left it alone.
    Navigation(f.session()).goToPage(36);
    ASSERT_TRUE(f.cameTo(36));
    EXPECT_EQ(f.list()->selectedPages(), (std::set<int>{36}));
    // Scrolled into view once the movement ends.
    ThumbnailList& list = *f.list();
    EXPECT_TRUE(waitFor([&] { return list.viewport()->rect().contains(list.visualRect(list.model()->index(36, 0))); }));
}

TEST(ThumbnailList, ContextMenusActOnTheRowsTheyWereOpenedOn)
{
    SidebarFixture f(3);
    ThumbnailList& list = *f.list();
    // Page 1 is made current so that the answer for the empty space differs from the selection {0,
    // 1} and from the last row.
    Navigation(f.session()).goToPage(1);
    ASSERT_TRUE(f.cameTo(1));
    list.setSelectedPages({0, 1, 2});
    EXPECT_EQ(list.contextPages(f.rowCenter(2)), (std::set<int>{0, 1, 2}));
    list.setSelectedPages({0, 1});
    // Row 2 is outside the selection, so the menu acts on it alone; above, it was inside and stood
    // for all three.
    EXPECT_EQ(list.contextPages(f.rowCenter(2)), (std::set<int>{2}));
    // Below the last page: the current page.
    const QPoint below(list.viewport()->width() / 2, list.viewport()->height() - 2);
    // Confirms that the point really misses the rows; were the list to fill the viewport, the next
    // check would test something else.
    ASSERT_FALSE(list.indexAt(below).isValid());
    EXPECT_EQ(list.contextPages(below), (std::set<int>{1}));
    // A right press changes no selection.
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, f.rowCenter(2));
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, f.rowCenter(2));
    EXPECT_EQ(list.selectedPages(), (std::set<int>{0, 1}));
}

TEST(ThumbnailList, DeleteRemovesTheSelectedPagesButNeverAll)
{
    SidebarFixture f(5);
    ThumbnailList& list = *f.list();
    list.setFocus();
    list.setSelectedPages({0, 1, 2, 3, 4});
    QTest::keyClick(&list, Qt::Key_Delete);
    // With all five pages selected the key does nothing at all, rather than sparing one page.
    EXPECT_EQ(f.session().pdf().pageCount(), 5);
    list.setSelectedPages({1, 3});
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(f.session().pdf().pageCount(), 3);
    EXPECT_EQ(f.window().undoManager().undoActionName(), "Delete Pages");
    EXPECT_EQ(list.model()->rowCount({}), 3);
}

TEST(ThumbnailList, DroppedRowsMoveBeforeTheDropPositionAndForeignDropsAreRefused)
{
    SidebarFixture f(6);
    ThumbnailList& list = *f.list();
    PDFDocument& pdf = f.session().pdf();
    // The pages are held by pointer, so they can be recognised after the move has changed their
    // indexes.
    const auto first = pdf.page(0), second = pdf.page(1), last = pdf.page(5);
    // Between rows 4 and 5 (before row 5), counted before the move.
    const QRect row5 = list.visualRect(list.model()->index(5, 0));
    EXPECT_EQ(list.dropPosition(row5.topLeft() + QPoint(4, 2)), 5);
    // Near the bottom of the last row the position is 6, the page count, which means after the
    // last page.
    EXPECT_EQ(list.dropPosition(QPoint(4, row5.bottom() - 2)), 6);
    // A drop from another process (no source): refused.
    const PageDrag drag{{0, 1}, PageDrag::identity(f.session())};
    std::unique_ptr<QMimeData> data(drag.mimeData());
    // The event only borrows the data, so the unique_ptr has to outlive it. Sent by hand instead
    // of by a drag in this process, it has no source widget, though its pages and document
    // identity are valid.
    QDropEvent foreign(QPointF(row5.topLeft() + QPoint(4, 2)), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(list.viewport(), &foreign);
    EXPECT_EQ(pdf.page(0), first);
    // A refusal leaves no undo step behind, so the document was not touched even for a moment.
    EXPECT_FALSE(f.window().undoManager().canUndo());
    // From another window: refused.
    EXPECT_FALSE(list.dropPages(PageDrag{{0, 1}, drag.document + 1000}, 5));
    EXPECT_EQ(pdf.page(0), first);

    list.setSelectedPages({0, 1});
    // Position 5 counts the rows as they stood before the move. Pages A B C D E F become C D E A B
    // F: the two moved ones land at 3 and 4, and F stays at 5.
    ASSERT_TRUE(list.dropPages(drag, 5));
    EXPECT_EQ(pdf.page(3), first);
    EXPECT_EQ(pdf.page(4), second);
    EXPECT_EQ(pdf.page(5), last);
    EXPECT_EQ(f.window().undoManager().undoActionName(), "Move Pages");
    // The selection is by row, so it now covers the pages that were third and fourth, not the two
    // that moved.
    EXPECT_EQ(list.selectedPages(), (std::set<int>{0, 1})) << "rows keep their indexes";
}

}  // namespace
}  // namespace tolva
