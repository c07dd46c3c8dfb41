// The document window around its session: what it hands the session when it is made and first shown, the columns by mode and comparison, what each mode floats over the
// canvas, the message over the page indicator and the search field.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "canvas/MarkupBar.h"
#include "canvas/ToolHint.h"
#include "redaction/view/RedactBar.h"
#include "session/DocumentSearch.h"
#include "session/TextReadAhead.h"
#include "signatures/view/SignBar.h"
#include "tools/CompareModel.h"
#include "tools/view/CompareView.h"
#include "window/EditHint.h"
#include "window/PageIndicator.h"
#include "window/TransientMessage.h"
#include "support/EventLoop.h"
#include "window/WindowFixture.h"

namespace tolva {
namespace {

using test::WindowFixture;

// Making the window gives the session its file name only; the undo manager follows with show().
// The checks before and after show() therefore have to stay on their own sides of that call.
TEST(DocumentWindow, HandsItsFileToTheSessionAtOnceAndItsUndoManagerWhenFirstShown)
{
    // Five pages, more than the limit of three, so that a check of the whole document would not
    // pass for one of the first pages.
    WindowFixture f(test::letterPages(5));
    int checkedPages = -1;
    // Stands in for the real scan check and keeps the limit it is called with. It reports pages 0,
    // 1 and 2 as scanned, which is enough for isScan() to be true below. The -1 would remain if
    // the check never ran.
    f.scannedPages = [&](const PDFDocument&, int limit) {
        checkedPages = limit;
        return std::set<int>{0, 1, 2};
    };
    // A name only: nothing is read or written there.
    const QString fileName = QDir::temp().filePath(QStringLiteral("a.pdf"));
    DocumentWindow& window = f.window(fileName);
    EXPECT_EQ(f.session().fileURL(), fileName);
    // Null here shows that the undo manager found after show() was handed over by showing, not by
    // making the window.
    EXPECT_EQ(f.session().undoManager(), nullptr);
    f.show();
    EXPECT_EQ(f.session().undoManager(), &window.undoManager());
    EXPECT_EQ(f.session().fileURL(), fileName);
    // The cast brings the window's canvas to the type the session holds, so that both sides
    // compare as the same kind of pointer.
    EXPECT_EQ(f.session().canvas(), static_cast<SessionCanvas*>(window.canvas()));
    // The scan check looks at the first three pages, after the window is on screen.
    f.clock->advance(std::chrono::milliseconds(0));
    EXPECT_EQ(checkedPages, 3);
    EXPECT_TRUE(f.session().isScan());
}

// The window's file is the session's: a save under another name moves both, also one made before
// the window was first shown, which hands the file over.
TEST(DocumentWindow, ItsFileFollowsASaveUnderAnotherName)
{
    WindowFixture f(test::letterPages(1));
    const QString opened = QString::fromStdString((f.dir / "opened.pdf").string());
    const QString saved = QString::fromStdString((f.dir / "saved.pdf").string());
    DocumentWindow& window = f.window(opened);
    EXPECT_EQ(window.fileURL(), opened);
    // Saved while the window has not been shown yet, the case in which the hand-over in show()
    // still lies ahead.
    f.session().saveTo(saved);
    EXPECT_EQ(window.fileURL(), saved);
    // A window that kept its own copy of the first name would put opened.pdf back into the session
    // here.
    f.show();
    EXPECT_EQ(f.session().fileURL(), saved);
    EXPECT_EQ(window.fileURL(), saved);
}

// The session's width is compared with the last one passed on, not with the last one seen. From
// start, a step to start + 1 is held back, the next to start + 2 differs by two and goes through,
// and 40 less gives start - 38.
TEST(DocumentWindow, PassesOnCanvasWidthChangesOfMoreThanAPoint)
{
    WindowFixture f(test::letterPages(1));
    DocumentWindow& window = f.show({900, 700});
    QWidget* column = window.canvas()->parentWidget();
    const int start = column->width();
    EXPECT_EQ(f.session().canvasWidth(), start);
    // One point is held back; the second makes two and is passed on.
    window.resize(window.width() + 1, 700);
    f.settle();
    // An assertion, because the unchanged session width below proves nothing unless the column
    // really grew by the one point.
    ASSERT_EQ(column->width(), start + 1);
    EXPECT_EQ(f.session().canvasWidth(), start);
    window.resize(window.width() + 1, 700);
    f.settle();
    EXPECT_EQ(f.session().canvasWidth(), start + 2);
    window.resize(window.width() - 40, 700);
    f.settle();
    // The 40 points are taken from start + 2, which makes start - 38. Shrinking is passed on just
    // as growing is.
    EXPECT_EQ(f.session().canvasWidth(), start - 38);
}

TEST(DocumentWindow, EachModeFloatsItsOwnViewOverTheCanvas)
{
    WindowFixture f(test::letterPages(3));
    DocumentWindow& window = f.show();
    DocumentSession& session = window.session();
    EXPECT_EQ(window.modeOverlay(), nullptr);

    session.setMode(WorkMode::markup);
    // A QPointer turns null when its widget is destroyed, so the test can later tell a deleted bar
    // from a hidden one.
    QPointer<MarkupBar> bar = qobject_cast<MarkupBar*>(window.modeOverlay());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), window.canvas()->viewport());
    EXPECT_EQ(bar->y(), DocumentWindow::modeBarTopPadding);
    // The tolerance of one is for whole-number centres. A bar 300 wide at x 250 in a viewport 800
    // wide ends at 549, so its centre comes out as 399, while half the viewport is 400.
    EXPECT_NEAR(bar->geometry().center().x(), window.canvas()->viewport()->width() / 2, 1);

    session.setMode(WorkMode::edit);
    // The test runs no event loop between the mode change and this check, so the old bar has to be
    // gone when setMode() returns.
    EXPECT_TRUE(bar.isNull());
    auto* hint = qobject_cast<EditHint*>(window.modeOverlay());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->y(), DocumentWindow::editHintTopPadding);
    EXPECT_EQ(hint->toolHint()->text(),
              QStringLiteral("Click a paragraph to edit it, drag to move it, or click empty space to add text"));
    // isVisibleTo() asks about the notice relative to the hint, so the answer does not depend on
    // whether the hint itself is on screen.
    EXPECT_FALSE(hint->fontNotice()->isVisibleTo(hint));
    session.setIsEditingParagraph(true);
    EXPECT_EQ(hint->toolHint()->text(), EditHint::editingText());
    // The notice holds markup on purpose. With its automatic format a QLabel would read it as bold
    // text and drop the tags; as plain text the characters appear as they are.
    session.setEditNotice(QStringLiteral("<b>Ω</b> is not in Times-Roman"));
    EXPECT_TRUE(hint->fontNotice()->isVisibleTo(hint));
    auto* noticeLabel = hint->fontNotice()->findChild<QLabel*>();
    ASSERT_NE(noticeLabel, nullptr);
    EXPECT_EQ(noticeLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(noticeLabel->text(), QStringLiteral("<b>Ω</b> is not in Times-Roman"));
    // An empty string is how the notice is taken away; the hint itself stays.
    session.setEditNotice(QString());
    EXPECT_FALSE(hint->fontNotice()->isVisibleTo(hint));

    session.setMode(WorkMode::sign);
    auto* signBar = qobject_cast<SignBar*>(window.modeOverlay());
    ASSERT_NE(signBar, nullptr);
    EXPECT_EQ(signBar->parentWidget(), window.canvas()->viewport());
    EXPECT_EQ(signBar->y(), DocumentWindow::modeBarTopPadding);
    EXPECT_EQ(signBar->toolHint()->text(), QStringLiteral("Click a field to fill it, or pick something to place"));

    session.setMode(WorkMode::redact);
    auto* redactBar = qobject_cast<RedactBar*>(window.modeOverlay());
    ASSERT_NE(redactBar, nullptr);
    EXPECT_EQ(redactBar->parentWidget(), window.canvas()->viewport());
    EXPECT_EQ(redactBar->y(), DocumentWindow::modeBarTopPadding);
    // A redact bar that has just been made shows the hint of the text tool, before anyone has
    // picked a tool.
    EXPECT_EQ(redactBar->toolHint()->text(), RedactBar::hint(RedactionModel::Tool::text));

    // The read mode floats nothing while the document is no scan.
    session.setMode(WorkMode::read);
    EXPECT_EQ(window.modeOverlay(), nullptr);
    // Each time a mode begins its bar starts afresh.
    session.setMode(WorkMode::markup);
    // Held as a QPointer because comparing addresses would not do: a new bar may be allocated
    // where the old one was.
    QPointer<QWidget> first = window.modeOverlay();
    session.setMode(WorkMode::read);
    session.setMode(WorkMode::markup);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(window.modeOverlay(), nullptr);
}

TEST(DocumentWindow, PagesModeHidesTheSidebarAndTheIndicator)
{
    WindowFixture f(test::letterPages(3));
    DocumentWindow& window = f.show();
    auto* sidebar = new QWidget;
    window.setSidebar(sidebar);
    EXPECT_TRUE(window.isSidebarShown());
    // The indicator is destroyed in the pages mode, not hidden, so a plain pointer kept across the
    // mode change would dangle.
    QPointer<PageIndicator> indicator = window.pageIndicator();
    ASSERT_FALSE(indicator.isNull());

    window.session().setMode(WorkMode::pages);
    EXPECT_EQ(window.columnVisibility(), DocumentWindow::ColumnVisibility::detailOnly);
    EXPECT_FALSE(window.isSidebarShown());
    EXPECT_TRUE(indicator.isNull());
    EXPECT_EQ(window.pageIndicator(), nullptr);

    // Between two other modes the columns stay as the user left them.
    window.session().setMode(WorkMode::markup);
    EXPECT_EQ(window.columnVisibility(), DocumentWindow::ColumnVisibility::all);
    EXPECT_TRUE(window.isSidebarShown());
    // Leaving the pages mode makes a new indicator, so it is asked for again instead of using the
    // pointer from before.
    ASSERT_NE(window.pageIndicator(), nullptr);
    EXPECT_TRUE(window.pageIndicator()->isShownNow());
    // Stands for the user closing the sidebar. The change from markup to edit that follows must
    // not open it again; only leaving the pages mode did that above.
    window.setColumnVisibility(DocumentWindow::ColumnVisibility::detailOnly);
    window.session().setMode(WorkMode::edit);
    EXPECT_EQ(window.columnVisibility(), DocumentWindow::ColumnVisibility::detailOnly);

    // A window whose session starts in the pages mode starts without the sidebar.
    WindowFixture g(test::letterPages(2));
    // Set before show(), so the window has to take its columns from the state it finds and not
    // from a later mode change.
    g.session().setMode(WorkMode::pages);
    DocumentWindow& second = g.show();
    EXPECT_EQ(second.columnVisibility(), DocumentWindow::ColumnVisibility::detailOnly);
    EXPECT_EQ(second.pageIndicator(), nullptr);
}

TEST(DocumentWindow, AComparisonHidesTheSidebarWhileItIsOpen)
{
    // What the columns return to depends on the mode below the comparison: in the pages mode the
    // sidebar was hidden already, and closing the comparison must not bring it back.
    struct Case {
        WorkMode mode;
        DocumentWindow::ColumnVisibility afterClosing;
    };
    const Case cases[] = {{WorkMode::read, DocumentWindow::ColumnVisibility::all},
                          {WorkMode::pages, DocumentWindow::ColumnVisibility::detailOnly}};
    for (const Case& c : cases) {
        WindowFixture f(test::letterPages(1));
        DocumentWindow& window = f.show();
        window.session().setMode(c.mode);
        // A bare QObject is enough, as the columns depend on whether a comparison is set and not
        // on what it holds.
        window.session().setCompare(std::make_shared<QObject>());
        EXPECT_EQ(window.columnVisibility(), DocumentWindow::ColumnVisibility::detailOnly);
        window.session().setCompare(nullptr);
        EXPECT_EQ(window.columnVisibility(), c.afterClosing);
    }
}

TEST(DocumentWindow, AComparisonCoversTheCanvasColumnUntilDone)
{
    WindowFixture f(test::textDocument({{"one two three"}, {"four"}}));
    DocumentWindow& window = f.show({1000, 700});
    window.setSidebar(new QWidget);
    DocumentSession& session = window.session();
    session.setCompare(std::make_shared<CompareModel>(session.file()->pdf(), test::textDocument({{"one three"}, {"four"}}),
                                                      QStringLiteral("Other.pdf")));
    auto* view = qobject_cast<CompareView*>(window.comparisonView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), window.canvas()->geometry());
    EXPECT_FALSE(window.isSidebarShown());
    // It follows the column's size.
    window.resize(1100, 700);
    f.settle();
    EXPECT_EQ(window.comparisonView()->geometry(), window.canvas()->geometry());

    QPointer<QWidget> shown = view;
    // The click goes by way of the session: it clears compare(), and with that the view is
    // destroyed and the sidebar returns. Since the button goes with the view, neither may be
    // touched after this line.
    QTest::mouseClick(view->doneButton(), Qt::LeftButton);
    EXPECT_EQ(session.compare(), nullptr);
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(window.comparisonView(), nullptr);
    EXPECT_TRUE(window.isSidebarShown());
}

TEST(DocumentWindow, InspectorColumnFollowsTheSession)
{
    WindowFixture f(test::letterPages(1));
    DocumentWindow& window = f.show();
    // No inspector view yet: the flag is kept and nothing takes room.
    window.session().setShowsInspector(true);
    EXPECT_FALSE(window.isInspectorShown());
    // The session's flag was set before there was a view, so the column has to open as soon as it
    // gets one, without a second call.
    window.setInspector(new QWidget);
    EXPECT_TRUE(window.isInspectorShown());
    f.settle();
    // The ideal width belongs to the column, which is the parent of the inspector view.
    EXPECT_EQ(window.inspector()->parentWidget()->width(), DocumentWindow::inspectorIdealWidth);
    window.session().setShowsInspector(false);
    EXPECT_FALSE(window.isInspectorShown());
}

TEST(DocumentWindow, MessageStandsOverTheIndicatorAsPlainText)
{
    WindowFixture f(test::letterPages(2));
    DocumentWindow& window = f.show({900, 700});
    TransientMessage* message = window.message();
    EXPECT_FALSE(message->isShownNow());
    window.session().showToast(QStringLiteral("Saved <i>copy</i> & more"));
    f.settle();
    EXPECT_TRUE(message->isShownNow());
    EXPECT_EQ(message->label()->textFormat(), Qt::PlainText);
    EXPECT_EQ(message->text(), QStringLiteral("Saved <i>copy</i> & more"));
    // The transition runs in real time, not on the fixture's clock, so the positions are measured
    // only after it has ended, with 100 ms to spare.
    QTest::qWait(TransientMessage::transitionMilliseconds + 100);
    const QRect indicator = window.pageIndicator()->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: with top 600 and height
    // 30 it is 629, and the spacing starts at 630.
    EXPECT_EQ(message->geometry().bottom() + 1 + DocumentWindow::statusSpacing, indicator.top());
    EXPECT_EQ(indicator.bottom() + 1 + DocumentWindow::statusBottomPadding, window.canvas()->viewport()->height());
    EXPECT_LE(message->width(), TransientMessage::maximumWidth);

    // A long message wraps within its width.
    window.session().showToast(QString(40, QChar(u'w')) + QStringLiteral(" ") + QString(200, QChar(u'x')).replace(QStringLiteral("xxxxx"), QStringLiteral("xxxx ")));
    f.settle();
    EXPECT_LE(message->width(), TransientMessage::maximumWidth);
    // Each five x became four and a space, so after the word of 40 w there are 40 short words to
    // break between. More than two line heights shows that the text did wrap.
    EXPECT_GT(message->height(), 2 * message->fontMetrics().height());

    // The session takes the message away after its time.
    f.clock->advance(DocumentSession::toastDuration);
    // The toast's time runs on the fixture's clock, and isShownNow() is false at once, without
    // waiting for the transition.
    EXPECT_FALSE(message->isShownNow());
    EXPECT_TRUE(message->text().isEmpty());

    // Without the indicator (pages mode) the message takes its place.
    window.session().setMode(WorkMode::pages);
    window.session().showToast(QStringLiteral("Page deleted"));
    QTest::qWait(TransientMessage::transitionMilliseconds + 100);
    EXPECT_EQ(message->geometry().bottom() + 1 + DocumentWindow::statusBottomPadding, window.canvas()->viewport()->height());
}

TEST(DocumentWindow, SearchFieldTypesIntoTheSessionAndReturnRevealsTheNextHit)
{
    WindowFixture f(test::textDocument({{"alpha beta"}, {"beta gamma"}, {"delta beta"}}));
    DocumentWindow& window = f.show({900, 700});
    QLineEdit* field = window.searchField();
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Search"));
    window.focusSearchField();
    EXPECT_TRUE(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("beta"));
    EXPECT_EQ(window.session().searchText(), QStringLiteral("beta"));
    // The search waits for a pause in typing, measured on the fixture's clock; until that is
    // advanced there are no hits to count.
    f.clock->advance(DocumentSearch::pause);
    // One hit on each of the three pages. The first is current at once, index 0, so Return moves
    // on to index 1.
    ASSERT_EQ(window.session().searchResults().size(), 3u);
    EXPECT_EQ(window.session().searchResultIndex(), std::optional<int>(0));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(window.session().searchResultIndex(), std::optional<int>(1));

    // The session's text shows in the field when it changes elsewhere.
    window.session().setSearchText(QStringLiteral("gamma"));
    EXPECT_EQ(field->text(), QStringLiteral("gamma"));

    // Nothing found: Return does nothing.
    field->setText(QStringLiteral("zzz"));
    // Without this the search for the new text would not have run, and an empty list would say
    // nothing about it.
    f.clock->advance(DocumentSearch::pause);
    EXPECT_TRUE(window.session().searchResults().empty());
    QTest::keyClick(field, Qt::Key_Return);
    // With no hits there is no index at all, which is different from index 0.
    EXPECT_EQ(window.session().searchResultIndex(), std::nullopt);
}

TEST(DocumentWindow, ReadsTheTextOfItsPagesAheadOfTheFirstSearch)
{
    WindowFixture f(test::textDocument({{"alpha beta"}, {"beta gamma"}, {"delta beta"}}));
    PDFDocument& pdf = f.session().pdf();
    // Makes sure that no page has its text yet, so that what is found at the end comes from the
    // reading ahead; the test itself never searches.
    for (int i = 0; i < pdf.pageCount(); ++i)
        EXPECT_FALSE(pdf.page(i)->hasText());
    f.show({900, 700});
    const auto& reader = f.session().controller<TextReadAhead>();
    // Waits in real time for the reader to finish. The 20000 ms are an upper limit, not the time
    // it is expected to take.
    ASSERT_TRUE(test::waitFor([&] { return !reader.isReading(); }, 20000));
    for (int i = 0; i < pdf.pageCount(); ++i)
        EXPECT_TRUE(pdf.page(i)->hasText()) << i;
}

}  // namespace
}  // namespace tolva
