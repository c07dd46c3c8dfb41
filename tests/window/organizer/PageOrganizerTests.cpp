// The page organizer of the pages mode, driven through its handlers: the click rules, moving pages
// by dragging them onto a page, files dropped onto it, the delete guards, its bar's texts and states,
// the thumbnail width that every organizer shares, and a saved file after a session of reordering
// read back with qpdf.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTest>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"
#include "support/PageFixtures.h"
#include "support/TestFiles.h"
#include "support/WidgetApplication.h"
#include "window/organizer/OrganizerBar.h"
#include "window/organizer/PageOrganizer.h"
#include "window/sidebar/ThumbnailCache.h"

namespace tolva {
namespace {

// The page numbers a document shows, in order: courier pages read "Page N", blank ones nothing (0).
std::vector<int> pageNumbers(const PDFDocument& doc)
{
    std::vector<int> numbers;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QString text = doc.page(i)->string();
        // The last "Page " counts, so earlier text on the page cannot mislead. Five characters are
        // skipped: "Page 12" leaves "12", trimmed of a trailing line end and read as 12. Text that
        // is not a number also gives 0, as a blank page does.
        const qsizetype at = text.lastIndexOf(QStringLiteral("Page "));
        numbers.push_back(at < 0 ? 0 : text.mid(at + 5).trimmed().toInt());
    }
    return numbers;
}

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// An organizer over a document of courier pages, its thumbnails drawn by a cache of the test's own
// that never draws (the rules do not need pictures).
struct OrganizerFixture : test::SessionFixture {
    explicit OrganizerFixture(int pages, int current = 0)
        : SessionFixture(test::openDocument(test::courierPdf(pages)))
    {
        // Qt needs an application object before the first widget exists; the organizer is built
        // later, on first use.
        test::widgetApplication();
        openFile = [](const QByteArray& bytes) { return PDFDocument::open(bytes); };
        cache.setScheduler([](ThumbnailCache::Render) {});
        // This has to come before the organizer is built, because a new organizer begins with the
        // current page selected and anchored.
        session().setCurrentPageIndex(current);
    }

    // Builds the organizer on the first call and hands back the same one until reopen(). A test
    // can therefore change the session or the settings first and have the new organizer start from
    // them.
    PageOrganizer& organizer()
    {
        if (!organizer_) {
            organizer_ = std::make_unique<PageOrganizer>(session(), panels, &cache);
            // A fixed size gives the grid its columns even in tests that never show the widget.
            organizer_->resize(900, 700);
        }
        return *organizer_;
    }
    // Goes through organizer(), so asking for the bar also builds the organizer. The reference is
    // good only until reopen(), which destroys the organizer.
    OrganizerBar& bar() { return *organizer().bar(); }
    // A new organizer, as when the pages mode begins again.
    void reopen() { organizer_.reset(); }

    ThumbnailCache cache;
    PageCommands::Panels panels;

private:
    // Declared last, so it is destroyed first: the organizer was given a pointer to the cache and
    // a reference to the session, and both must still exist while it goes.
    std::unique_ptr<PageOrganizer> organizer_;
};

// Both ends are included: range(2, 5) is {2, 3, 4, 5}. A start beyond the end gives an empty set.
std::set<int> range(int from, int to)
{
    std::set<int> indexes;
    for (int i = from; i <= to; ++i)
        indexes.insert(i);
    return indexes;
}

TEST(PageOrganizer, ClicksFollowTheAnchorRules)
{
    constexpr auto none = Qt::NoModifier;
    constexpr auto ctrl = Qt::ControlModifier;
    constexpr auto shift = Qt::ShiftModifier;
    struct Click {
        int index;  // -1: between cells
        Qt::KeyboardModifiers modifiers;
        // The selection and the anchor are what is expected right after this click, not at the end
        // of the case.
        std::set<int> selection;
        std::optional<int> anchor;
    };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
    };
    // (0-based indexes; "page 3" is index 2.)
    const Case cases[] = {
        {"shift extends from the anchor, replacing the selection",
         {{2, none, {2}, 2}, {5, shift, range(2, 5), 2}, {0, shift, range(0, 2), 2}}},
        {"ctrl toggles and re-anchors; shift then runs from there",
         {{2, none, {2}, 2}, {5, shift, range(2, 5), 2}, {4, ctrl, {2, 3, 5}, 4}, {8, shift, range(4, 8), 4}}},
        {"ctrl adds an unselected page", {{1, none, {1}, 1}, {6, ctrl, {1, 6}, 6}}},
        {"ctrl with shift toggles", {{1, none, {1}, 1}, {3, ctrl | shift, {1, 3}, 3}}},
        {"a plain click selects one page", {{4, shift, range(4, 6), 6}, {7, none, {7}, 7}}},
        {"between cells nothing stays selected, the anchor does",
         {{3, none, {3}, 3}, {-1, none, {}, 3}, {5, shift, range(3, 5), 3}}},
    };
    // The second case shows how the rules combine: a click on 2 and shift on 5 select 2 to 5; ctrl
    // on 4 takes it out, yet 4 becomes the anchor; shift on 8 then replaces everything with 4 to
    // 8, so 2 and 3 are gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Page 7 is current: the organizer starts with it selected and anchored.
        OrganizerFixture f(12, 6);
        PageOrganizer& organizer = f.organizer();
        // The starting anchor matters to the case that opens with shift on 4: nothing was clicked
        // before, so the range runs from 4 to this 6.
        EXPECT_EQ(organizer.selection(), std::set<int>{6});
        EXPECT_EQ(organizer.anchor(), 6);
        for (const Click& click : c.clicks) {
            // A click between cells has its own handler. It empties the selection but keeps the
            // anchor, which is why a later shift click on 5 still runs from 3.
            if (click.index < 0)
                organizer.clickEmptySpace();
            else
                organizer.handleClick(click.index, click.modifiers);
            EXPECT_EQ(organizer.selection(), click.selection) << "after a click on " << click.index;
            EXPECT_EQ(organizer.anchor(), click.anchor) << "after a click on " << click.index;
        }
    }
}

TEST(PageOrganizer, PointerClicksBetweenAndOnCellsAndADoubleClickOpensThePage)
{
    OrganizerFixture f(12);
    PageOrganizer& organizer = f.organizer();
    organizer.show();
    // Cell rectangles are read only after the show has been processed, so that they match what the
    // pointer events below will hit.
    QCoreApplication::processEvents();
    // With a single column there would be no gap between columns to aim at.
    ASSERT_GT(organizer.columnCount(), 1);
    const QRect third = organizer.cellRect(2);
    const QRect fourth = organizer.cellRect(3);
    ASSERT_FALSE(third.isEmpty());
    EXPECT_EQ(organizer.pageAt(third.center()), 2);
    // Three pixels past the right edge, at the cell's middle height, falls in the gap and belongs
    // to no page; neither does the margin near the corner, tried next.
    EXPECT_EQ(organizer.pageAt(QPoint(third.right() + 3, third.center().y())), std::nullopt) << "column spacing";
    EXPECT_EQ(organizer.pageAt(QPoint(5, 5)), std::nullopt);

    // The plain click sets the anchor at index 2, and the shift click on the next cell extends
    // from it, so real mouse events follow the same rules as handleClick.
    QTest::mouseClick(organizer.viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QTest::mouseClick(organizer.viewport(), Qt::LeftButton, Qt::ShiftModifier, fourth.center());
    EXPECT_EQ(organizer.selection(), (std::set<int>{2, 3}));
    QTest::mouseClick(organizer.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(third.right() + 4, third.top()));
    EXPECT_TRUE(organizer.selection().empty());

    // A double-click opens its page in the read mode and leaves the selection as it was.
    f.session().setMode(WorkMode::pages);
    // Page index 0 is selected while the double-click lands on index 3, so a double-click that
    // also selected its page would show up in the last check.
    organizer.handleClick(0, Qt::NoModifier);
    QTest::mouseDClick(organizer.viewport(), Qt::LeftButton, Qt::NoModifier, fourth.center());
    EXPECT_EQ(f.session().mode(), WorkMode::read);
    EXPECT_EQ(f.canvas.page, f.session().pdf().page(3));
    EXPECT_EQ(organizer.selection(), std::set<int>{0});
}

TEST(PageOrganizer, DroppedPagesGoBeforeTheTargetAndBecomeTheSelection)
{
    struct Case {
        const char* name;
        std::vector<int> dragged;
        int target;
        // The target is a position in the order before the move. For {7, 1, 4} onto 3, pages 2, 5
        // and 8 are lifted out in document order, leaving 1 3 4 6 7 9 10, and go in before page 4.
        // The result is 1 3 2 5 8 4 6 7 9 10, with the block at indexes 2 to 4.
        std::vector<int> order;              // the page numbers afterwards
        std::optional<std::set<int>> moved;  // the new selection; none: refused
        // A drop onto one of the dragged pages is accepted but changes nothing, so it must not
        // leave an undo step behind.
        bool recorded;
    };
    const std::vector<int> unchanged{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Case cases[] = {
        {"one page onto an earlier one", {4}, 1, {1, 5, 2, 3, 4, 6, 7, 8, 9, 10}, std::set<int>{1}, true},
        {"onto one of themselves", {2, 3}, 3, unchanged, std::set<int>{2, 3}, false},
        {"onto the last page", {0, 1}, 9, {3, 4, 5, 6, 7, 8, 9, 1, 2, 10}, std::set<int>{7, 8}, true},
        {"scattered pages, as one block in order", {7, 1, 4}, 3, {1, 3, 2, 5, 8, 4, 6, 7, 9, 10},
         std::set<int>{2, 3, 4}, true},
        {"indexes that name no page are left out", {-1, 5, 5, 40}, 0, {6, 1, 2, 3, 4, 5, 7, 8, 9, 10},
         std::set<int>{0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrganizerFixture f(10);
        PageOrganizer& organizer = f.organizer();
        // The payload carries the identity of this session, without which the drop would be
        // refused. Its indexes are passed raw: from {-1, 5, 5, 40} only a single 5 counts, and
        // page 6 moves to the front.
        PageDrag payload{c.dragged, PageDrag::identity(f.session())};
        EXPECT_EQ(organizer.dropPages(payload, c.target), c.moved.has_value());
        EXPECT_EQ(pageNumbers(f.session().pdf()), c.order);
        if (c.moved)
            EXPECT_EQ(organizer.selection(), *c.moved);
        // The fixture is new for each case, so any undo step here can only come from this drop.
        EXPECT_EQ(f.undo.canUndo(), c.recorded);
        if (c.recorded) {
            EXPECT_EQ(f.undo.undoActionName(), "Move Pages");
            // One undo takes the whole block back, however many pages were moved.
            f.undo.undo();
            EXPECT_EQ(pageNumbers(f.session().pdf()), unchanged);
        }
    }
}

TEST(PageOrganizer, PagesFromAnotherWindowOrProcessAreRefused)
{
    OrganizerFixture f(6);
    test::SessionFixture other(test::openDocument(test::courierPdf(6)));
    PageOrganizer& organizer = f.organizer();
    organizer.handleClick(2, Qt::NoModifier);
    const std::vector<int> before = pageNumbers(f.session().pdf());

    // Another window's session: same indexes, same kind of document, refused.
    EXPECT_FALSE(organizer.dropPages({{4}, PageDrag::identity(other.session())}, 1));
    // The static movePages makes the same identity check on its own: it answers with no value
    // where dropPages answers false.
    EXPECT_EQ(PageOrganizer::movePages({{4}, PageDrag::identity(other.session())}, 1, f.session()), std::nullopt);

    // A drop that carries this window's own identity but comes from another process (no source).
    organizer.show();
    QCoreApplication::processEvents();
    auto* data = PageDrag{{4}, PageDrag::identity(f.session())}.mimeData();
    const QPointF onSecond = organizer.cellRect(1).center();
    // The drag events are built by hand and sent directly, with no QDrag running, so they have no
    // source widget. That is how a drop from another process looks to the receiver.
    QDragEnterEvent enter(onSecond.toPoint(), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(organizer.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the indicator shows";
    QDragMoveEvent move(onSecond.toPoint(), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(organizer.viewport(), &move);
    // Hovering over the second cell marks index 1 as the target; the real origin is judged only at
    // the drop.
    EXPECT_EQ(organizer.dropTarget(), 1);
    QDropEvent drop(onSecond, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(organizer.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    // The target is cleared even when the drop is refused, otherwise the indicator would stay on
    // the cell.
    EXPECT_EQ(organizer.dropTarget(), std::nullopt);
    // mimeData() hands out a raw pointer and the events do not own it, so it is freed here, after
    // the last of them has been delivered.
    delete data;

    EXPECT_EQ(pageNumbers(f.session().pdf()), before);
    EXPECT_EQ(organizer.selection(), std::set<int>{2});
    EXPECT_FALSE(f.undo.canUndo());
}

TEST(PageOrganizer, DraggingCarriesTheSelectionOnlyFromASelectedPage)
{
    OrganizerFixture f(8);
    PageOrganizer& organizer = f.organizer();
    organizer.handleClick(5, Qt::NoModifier);
    organizer.handleClick(1, Qt::ControlModifier);
    organizer.handleClick(3, Qt::ControlModifier);
    // The pages were clicked in the order 5, 1, 3, but the payload lists them in document order.
    EXPECT_EQ(organizer.dragPayload(3).indexes, (std::vector<int>{1, 3, 5}));
    // Index 4 is not selected, so it travels alone and the selection stays out of it.
    EXPECT_EQ(organizer.dragPayload(4).indexes, std::vector<int>{4});
    EXPECT_TRUE(organizer.dragPayload(4).isFrom(f.session()));
    // The context menu picks its pages by the same rule as a drag: the whole selection from a
    // selected page, otherwise just the page under the pointer.
    EXPECT_EQ(organizer.contextPages(5), (std::set<int>{1, 3, 5}));
    EXPECT_EQ(organizer.contextPages(0), std::set<int>{0});
}

TEST(PageOrganizer, OnlyLocalPdfFilesDroppedOnItAreAppended)
{
    OrganizerFixture f(3);
    test::TempDir dir;
    // The upper-case ending is deliberate input: the check of the file name must not depend on
    // case.
    test::writeFile(dir / "A.PDF", test::courierPdf(2));
    test::writeFile(dir / "notes.txt", test::courierPdf(1));  // a PDF in all but its name
    test::writeFile(dir / "broken.pdf", test::bytesOf(std::string("not a PDF at all")));
    const QUrl a = QUrl::fromLocalFile(qpath(dir / "A.PDF"));
    const QUrl notes = QUrl::fromLocalFile(qpath(dir / "notes.txt"));
    PageOrganizer& organizer = f.organizer();
    organizer.handleClick(1, Qt::NoModifier);

    // When no address in the list qualifies, insertFiles returns false and the session's revision
    // stays at 0. A web address is turned down even though its name ends in .pdf.
    EXPECT_FALSE(organizer.insertFiles({notes}));
    EXPECT_FALSE(organizer.insertFiles({QUrl(QStringLiteral("https://example.org/A.pdf"))}));
    EXPECT_EQ(f.session().revision(), 0);

    // One usable file is enough for true; the text file is dropped from the list and only the two
    // pages of A.PDF arrive, 3 + 2 = 5.
    EXPECT_TRUE(organizer.insertFiles({notes, a}));
    // The files are read off the main thread; their pages come in afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session().pdf().pageCount() == 5; }, 10000));
    EXPECT_EQ(pageNumbers(f.session().pdf()), (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(organizer.selection(), std::set<int>{1}) << "the selection is not changed";
    EXPECT_EQ(f.undo.undoActionName(), "Insert Pages");

    // A file that will not open is named; the others still come in.
    EXPECT_TRUE(organizer.insertFiles({QUrl::fromLocalFile(qpath(dir / "broken.pdf")), a}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session().pdf().pageCount() == 7; }, 10000));
    EXPECT_TRUE(f.session().toast().contains("broken.pdf")) << f.session().toast().toStdString();

    // Through a drop event: the same files, and a web address, which is not fetched.
    organizer.show();
    QCoreApplication::processEvents();
    // Lives on the stack ahead of the events that point to it, so it outlasts them.
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("http://127.0.0.1:9/A.pdf")), notes, a});
    // The point lies in the margin, over no cell: files need no target page, since they go to the
    // end.
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(organizer.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(organizer.viewport(), &move);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(organizer.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted()) << f.session().toast().toStdString();
    // Of the three addresses only A.PDF counts, so the document grows from 7 pages to 9.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.session().pdf().pageCount() == 9; }, 10000));
}

TEST(PageOrganizer, DeleteNeverTakesEveryPage)
{
    OrganizerFixture f(4);
    PageOrganizer& organizer = f.organizer();
    OrganizerBar& bar = f.bar();
    organizer.setSelection(range(0, 3));
    EXPECT_FALSE(bar.deleteButton()->isEnabled());
    // The key and the direct call do not pass through the disabled button, so each must be stopped
    // by the guard itself.
    QTest::keyClick(&organizer, Qt::Key_Delete);
    organizer.deleteSelection();
    EXPECT_EQ(f.session().pdf().pageCount(), 4);
    EXPECT_FALSE(f.undo.canUndo());

    // A selection that has grown past the pages (indexes left from before a deletion) counts too.
    organizer.setSelection({0, 1, 2, 7});
    EXPECT_FALSE(bar.deleteButton()->isEnabled());
    organizer.deleteSelection();
    EXPECT_EQ(f.session().pdf().pageCount(), 4);

    organizer.setSelection({0, 2, 3});
    EXPECT_TRUE(bar.deleteButton()->isEnabled());
    QTest::keyClick(&organizer, Qt::Key_Delete);
    EXPECT_EQ(pageNumbers(f.session().pdf()), std::vector<int>{2});
    // The selection is emptied after a deletion because the old indexes would now name other pages
    // or none.
    EXPECT_TRUE(organizer.selection().empty());
    EXPECT_EQ(f.undo.undoActionName(), "Delete Pages");

    // The bar's button does the same.
    f.undo.undo();
    organizer.setSelection({1});
    bar.deleteButton()->click();
    EXPECT_EQ(pageNumbers(f.session().pdf()), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(organizer.selection().empty());
    EXPECT_FALSE(bar.deleteButton()->isEnabled());
}

TEST(PageOrganizer, TheBarShowsTheCountAndEnablesWhatTheSelectionAllows)
{
    struct Case {
        int pageCount;
        std::set<int> selection;
        const char* count;
        // This is checked against the two rotate buttons only; deleteAlone holds the state of the
        // delete button. They part in the last case, where both pages of two are selected: turning
        // them is allowed, deleting them is not.
        bool rotateAndDelete;
        bool deleteAlone;
    };
    const Case cases[] = {
        {12, {}, "12 pages", false, false},   {1, {}, "1 page", false, false},
        {12, {4}, "1 selected", true, true},  {12, {1, 2, 9}, "3 selected", true, true},
        {2, {0, 1}, "2 selected", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        OrganizerFixture f(c.pageCount);
        f.organizer().setSelection(c.selection);
        OrganizerBar& bar = f.bar();
        EXPECT_EQ(bar.countText(), c.count);
        EXPECT_EQ(bar.rotateLeftButton()->isEnabled(), c.rotateAndDelete);
        EXPECT_EQ(bar.rotateRightButton()->isEnabled(), c.rotateAndDelete);
        EXPECT_EQ(bar.deleteButton()->isEnabled(), c.deleteAlone);
        // Insert and More stay enabled with an empty selection, since they then fall back to the
        // last page.
        EXPECT_TRUE(bar.insertButton()->isEnabled());
        EXPECT_TRUE(bar.moreButton()->isEnabled());
    }
}

TEST(PageOrganizer, TheBarsButtonsActOnTheSelectionOrTheLastPage)
{
    OrganizerFixture f(6);
    PageOrganizer& organizer = f.organizer();
    OrganizerBar& bar = f.bar();
    DocumentSession& session = f.session();

    organizer.setSelection({1, 4});
    bar.rotateRightButton()->click();
    EXPECT_EQ(session.pdf().page(1)->rotation(), 90);
    EXPECT_EQ(session.pdf().page(4)->rotation(), 90);
    EXPECT_EQ(f.undo.undoActionName(), "Rotate Right");
    // The second turn starts from the result of the first, 90 back to 0, which also shows that the
    // selection was still there for it to act on.
    bar.rotateLeftButton()->click();
    EXPECT_EQ(session.pdf().page(4)->rotation(), 0);
    EXPECT_EQ(organizer.selection(), (std::set<int>{1, 4})) << "a turn keeps the selection";

    // Insert Blank Page goes after the highest selected page, and the window shows it.
    organizer.setSelection({2, 4});
    // The highest selected index is 4, so the blank page lands at index 5, between pages 5 and 6,
    // and reads as 0.
    bar.insertButton()->click();
    EXPECT_EQ(pageNumbers(session.pdf()), (std::vector<int>{1, 2, 3, 4, 5, 0, 6}));
    EXPECT_EQ(f.canvas.page, session.pdf().page(5));
    // With nothing selected, after the last page.
    organizer.setSelection({});
    // The document has seven pages by now, so the new one gets index 7.
    bar.insertButton()->click();
    EXPECT_EQ(pageNumbers(session.pdf()), (std::vector<int>{1, 2, 3, 4, 5, 0, 6, 0}));
    EXPECT_EQ(f.canvas.page, session.pdf().page(7));

    // "More" with nothing selected offers the commands for the last page.
    QMenu menu;
    bar.fillMoreMenu(menu);
    QStringList titles;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            titles << action->text();
    EXPECT_TRUE(titles.contains("Extract Page…")) << titles.join(", ").toStdString();
    // The title is in the singular because the menu is for one page, the last.
    EXPECT_TRUE(titles.contains("Delete Page"));
    EXPECT_EQ(bar.morePages(), std::set<int>{7});
    organizer.setSelection({0, 3});
    EXPECT_EQ(bar.morePages(), (std::set<int>{0, 3}));
}

TEST(PageOrganizer, WithoutPagesMoreActsOnNoPage)
{
    test::SessionFixture f(PDFDocument::create());
    test::widgetApplication();
    ThumbnailCache cache;
    cache.setScheduler([](ThumbnailCache::Render) {});
    // Declared after the cache it points to, so it is destroyed before it.
    PageOrganizer organizer(f.session(), {}, &cache);
    OrganizerBar& bar = *organizer.bar();
    EXPECT_TRUE(organizer.selection().empty());
    EXPECT_EQ(organizer.anchor(), std::nullopt);
    EXPECT_EQ(bar.countText(), "0 pages");
    EXPECT_TRUE(bar.morePages().empty());
    // Shift without an anchor is a plain click.
    organizer.handleClick(0, Qt::ShiftModifier);
    EXPECT_EQ(organizer.anchor(), 0);
    // Cleared again so that the insert below starts from an empty selection in an empty document.
    organizer.setSelection({});
    // Insert Blank Page makes the first page.
    bar.insertButton()->click();
    EXPECT_EQ(f.session().pdf().pageCount(), 1);
}

TEST(PageOrganizer, TheSliderStoresTheWidthForEveryOrganizer)
{
    OrganizerFixture f(12);
    PageOrganizer& organizer = f.organizer();
    EXPECT_EQ(organizer.thumbWidth(), PageOrganizer::defaultThumbWidth);
    // The layout is compared before and after rather than against fixed numbers, so the check does
    // not depend on the exact spacing.
    const int columnsBefore = organizer.columnCount();
    const int widthBefore = organizer.cellRect(0).width();

    // The slider's signal is handled within this call, so the new width, the stored setting and
    // the layout can all be read straight afterwards.
    f.bar().slider()->setValue(280);
    EXPECT_EQ(organizer.thumbWidth(), 280);
    EXPECT_EQ(f.settings->number(Settings::organizerThumbWidthKey), 280);
    EXPECT_LT(organizer.columnCount(), columnsBefore);
    EXPECT_GT(organizer.cellRect(0).width(), widthBefore);

    // The next organizer starts at the stored width; its slider shows it.
    f.reopen();
    // reopen() only drops the old organizer; this call builds the new one, which reads its width
    // from the settings.
    EXPECT_EQ(f.organizer().thumbWidth(), 280);
    EXPECT_EQ(f.bar().slider()->value(), 280);

    // A stored width out of range or unreadable is brought back into it.
    struct Stored {
        const char* text;
        double width;
    };
    // 20 is raised to 90 and 5000 lowered to 280. Text that is no number gives 150, and so must
    // "nan": it can parse as a number, yet it compares false with both limits and would slip
    // through a plain range check.
    for (const Stored& stored : {Stored{"20", 90}, Stored{"5000", 280}, Stored{"wide", 150}, Stored{"nan", 150}}) {
        f.settings->setText(Settings::organizerThumbWidthKey, stored.text);
        EXPECT_EQ(PageOrganizer::storedThumbWidth(*f.settings), stored.width) << stored.text;
    }
}

// What qpdf reads of a saved file: per page, the "Page N" its content draws (0 for none) and its
// rotation.
std::vector<std::pair<int, int>> qpdfPages(const std::filesystem::path& path)
{
    // The generalized decode level undoes the usual compression of content streams, so the page
    // text can be searched as plain bytes once the base64 of the inline data is removed.
    const auto run = test::runProcess({"qpdf", "--json=2", "--json-key=pages", "--json-key=qpdf",
                                       "--json-stream-data=inline", "--decode-level=generalized", path.string()});
    // Output that is not JSON parses to an empty object, which leads to an empty list, so the
    // caller's comparison fails instead of the reading.
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.output)).object();
    // In this format "qpdf" is an array of two: a header first, then the map of all objects, keyed
    // like "obj:12 0 R".
    const QJsonObject objects = json.value("qpdf").toArray().at(1).toObject();
    std::vector<std::pair<int, int>> pages;
    for (const QJsonValue& entry : json.value("pages").toArray()) {
        const QJsonObject page = entry.toObject();
        // The pages list gives only a reference such as "12 0 R"; with "obj:" in front it is the
        // key under which the page's dictionary is found.
        const QJsonObject dict = objects.value("obj:" + page.value("object").toString()).toObject().value("value").toObject();
        QByteArray content;
        // A page's content may be split over several streams, so they are joined before the
        // search.
        for (const QJsonValue& stream : page.value("contents").toArray())
            content += QByteArray::fromBase64(objects.value("obj:" + stream.toString())
                                                  .toObject()
                                                  .value("stream")
                                                  .toObject()
                                                  .value("data")
                                                  .toString()
                                                  .toLatin1());
        const qsizetype at = content.indexOf("(Page ");
        // "(Page " is six characters long. In "(Page 12)" the closing bracket is 8 after the
        // start, so 8 - 6 = 2 characters are taken, "12".
        const int number = at < 0 ? 0 : content.mid(at + 6, content.indexOf(')', at) - at - 6).toInt();
        // A page dictionary without /Rotate gives 0, the same as an unturned page.
        pages.emplace_back(number, dict.value("/Rotate").toInt());
    }
    return pages;
}

TEST(PageOrganizer, ASavedFileHoldsThePagesInTheirNewOrderAndTurn)
{
    if (!test::haveTool("qpdf"))
        GTEST_SKIP() << "qpdf is not installed";
    OrganizerFixture f(6);
    PageOrganizer& organizer = f.organizer();
    OrganizerBar& bar = f.bar();
    DocumentSession& session = f.session();
    test::TempDir dir;
    test::writeFile(dir / "Two.pdf", test::courierPdf(2));

    organizer.setSelection({4, 5});
    // Index 4 is selected, so the payload carries 4 and 5 together. The drop leaves them selected
    // at indexes 1 and 2, and the rotate button that follows relies on this.
    ASSERT_TRUE(organizer.dropPages(organizer.dragPayload(4), 1));  // 1 5 6 2 3 4
    bar.rotateRightButton()->click();                               // 5 and 6 turned
    // Indexes refer to the order reached so far: index 3 in 1 5 6 2 3 4 is page 2.
    organizer.setSelection({3});
    bar.deleteButton()->click();                                    // 1 5 6 3 4
    organizer.setSelection({0});
    bar.insertButton()->click();                                    // 1 _ 5 6 3 4
    organizer.insertFiles({QUrl::fromLocalFile(qpath(dir / "Two.pdf"))});  // ... 1 2
    // The inserted pages arrive later, 6 + 2 = 8. Without the wait, index 6 below would not exist
    // yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.pdf().pageCount() == 8; }, 10000));
    organizer.setSelection({6});
    bar.rotateLeftButton()->click();
    // Two left turns go from 0 through 270 to 180, the value expected in the file.
    bar.rotateLeftButton()->click();  // the inserted first page upside down

    const auto saved = dir / "Reordered.pdf";
    session.saveTo(qpath(saved));
    // Each pair is the page number drawn and its rotation; the blank page shows as 0, and the
    // inserted file's pages start again at 1.
    const std::vector<std::pair<int, int>> expected{{1, 0}, {0, 0}, {5, 90}, {6, 90}, {3, 0}, {4, 0}, {1, 180}, {2, 0}};
    EXPECT_EQ(qpdfPages(saved), expected);
}

}  // namespace
}  // namespace tolva
