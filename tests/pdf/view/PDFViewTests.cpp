/*
 * Drives a real view over generated PDFs and checks what a user would notice: where pages lie,
 * what a click, drag or key does, which signals come and which pixels are painted. Each test opens
 * its own document and shows its own view, and a test that points at something converts page
 * points to view points, since their place depends on scale, mode and scroll. Drawing goes on
 * while events are processed, so tests that look at pixels wait for a sharp view first, unless the
 * unsharp state is what they test. Many expected numbers follow from the chosen view size and
 * scale, so these can't be changed alone.
 */
#include <gtest/gtest.h>

#include <QClipboard>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"
#include "pdf/view/PDFView.h"
#include "pdf/view/ViewTesting.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::courierMiddle;

// Only the rotation test walks this list, so a mode left out here has its point conversions
// unchecked.
constexpr PDFDisplayMode allModes[] = {PDFDisplayMode::singlePage, PDFDisplayMode::singlePageContinuous,
                                       PDFDisplayMode::twoUp, PDFDisplayMode::twoUpContinuous};

// Page points on the first Courier line: the left or the right half of character i.
Point leftHalf(int i)
{
    // Three points off the middle and five above the baseline stay on the character itself. A drag
    // from the left half of one character to the right half of another takes both of them: 6 to 14
    // gives the nine characters "brave new".
    return {courierMiddle(i) - 3, test::kCourierFirstBaseline + 5};
}
Point rightHalf(int i)
{
    return {courierMiddle(i) + 3, test::kCourierFirstBaseline + 5};
}

// Conversions must undo each other in both directions. The tolerance of 1e-9 leaves no room for
// rounding to whole pixels anywhere on the way, so the view has to keep fractions.
TEST(PDFView, PointsGoToThePageAndBackAtEveryRotationAndInEveryMode)
{
    for (int rotation : {0, 90, 180, 270}) {
        const auto doc = test::openDocument(test::courierPdf(3, rotation));
        for (PDFDisplayMode mode : allModes) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << ", mode " << int(mode));
            auto view = test::shownView(doc);
            view->setDisplayMode(mode);
            view->setScaleFactor(0.7);
            view->goToPage(doc->page(1));
            const auto page = doc->page(1);
            // A page that isn't laid out converts to an empty rectangle, and the checks below
            // would then say nothing about it. Page 1 has to be on show in all four modes, which
            // is why the view goes there first.
            ASSERT_FALSE(view->convertRectFromPage(page->bounds(PDFPage::Box::crop), *page).isEmpty());
            for (const Point p : {Point{100, 600}, Point{0, 0}, Point{612, 792}, Point{300.25, 17.5}}) {
                const QPointF shown = view->convertPointFromPage(p, *page);
                const Point back = view->convertPointToPage(shown, *page);
                EXPECT_NEAR(back.x, p.x, 1e-9);
                EXPECT_NEAR(back.y, p.y, 1e-9);
            }
            EXPECT_EQ(view->pageForPoint(view->convertPointFromPage({306, 396}, *page), false), page);
            // These points are fixed in the view, so depending on mode and rotation they may lie
            // beside the page. The conversion has to hold there too and must not clamp to the
            // page's edges.
            for (const QPointF v : {QPointF(10.5, 20), QPointF(400, 300)}) {
                const QPointF back = view->convertPointFromPage(view->convertPointToPage(v, *page), *page);
                EXPECT_NEAR(back.x(), v.x(), 1e-9);
                EXPECT_NEAR(back.y(), v.y(), 1e-9);
            }
            // The page's top left corner is shown where its rotation puts it: 0 top left, 90 top
            // right, 180 bottom right, 270 bottom left.
            const QRectF frame = view->convertRectFromPage(Rect(0, 0, 612, 792), *page);
            // Page coordinates grow upwards, so the top left corner of the unrotated page is (0,
            // 792) and not (0, 0). The frame is the upright rectangle around the turned page,
            // whose corners are named as they appear on the screen.
            const QPointF topLeft = view->convertPointFromPage({0, 792}, *page);
            const QPointF expected = rotation == 0    ? frame.topLeft()
                                     : rotation == 90  ? frame.topRight()
                                     : rotation == 180 ? frame.bottomRight()
                                                       : frame.bottomLeft();
            EXPECT_NEAR(topLeft.x(), expected.x(), 1e-6);
            EXPECT_NEAR(topLeft.y(), expected.y(), 1e-6);
            // Rectangles too, and in the document view by the scroll offset.
            const Rect r(100, 200, 50, 20);
            const Rect rBack = view->convertRectToPage(view->convertRectFromPage(r, *page), *page);
            EXPECT_NEAR(rBack.minX(), 100, 1e-9);
            EXPECT_NEAR(rBack.maxY(), 220, 1e-9);
            const QPointF inDocument = view->convertPointToDocumentView(QPointF(5, 5));
            EXPECT_EQ(view->convertPointFromDocumentView(inDocument), QPointF(5, 5));
            // Document coordinates are view coordinates plus the scroll offset: with the bar at
            // 300, view y 5 is document y 305.
            EXPECT_EQ(inDocument.y() - 5, view->verticalScrollBar()->value());
        }
    }
}

TEST(PDFView, DisplayModesPlaceThePages)
{
    const auto doc = test::openDocument(test::courierPdf(5));
    auto view = test::shownView(doc, {1200, 900});
    view->setScaleFactor(0.5);
    // Asks the view afresh on each call, so the same index gives the new place after a change of
    // mode or page breaks.
    auto frame = [&](int i) { return view->convertRectFromPage(Rect(0, 0, 612, 792), *doc->page(i)); };

    view->setDisplayMode(PDFDisplayMode::twoUpContinuous);
    EXPECT_EQ(frame(0).top(), frame(1).top());
    EXPECT_LT(frame(0).right(), frame(1).left());
    // Pages pair up from the first one: 0 and 1 form the first row, 2 and 3 the second, and 4
    // stands alone in the third.
    EXPECT_GT(frame(2).top(), frame(0).bottom());
    // Page breaks: margins between the pages, none without them.
    EXPECT_NEAR(frame(1).left() - frame(0).right(), 56, 1);
    view->setDisplaysPageBreaks(false);
    // The layout must already be new when the setter returns, since no events are processed in
    // between.
    EXPECT_NEAR(frame(1).left() - frame(0).right(), 0, 1);
    EXPECT_NEAR(frame(2).top() - frame(0).bottom(), 0, 1);
    view->setDisplaysPageBreaks(true);

    view->setDisplayMode(PDFDisplayMode::singlePage);
    view->goToPage(doc->page(3));
    EXPECT_EQ(view->currentPageIndex(), 3);
    EXPECT_EQ(view->visiblePages(), std::vector{doc->page(3)});
    EXPECT_TRUE(frame(2).isEmpty());  // not shown
    view->goToNextPage();
    EXPECT_EQ(view->currentPageIndex(), 4);
    // With five pages, index 4 is the last, so there is nowhere further to go.
    EXPECT_FALSE(view->canGoToNextPage());

    view->setDisplayMode(PDFDisplayMode::twoUp);
    // The current page survives the change of mode: page 4 was showing alone and now shows as the
    // last row, without a partner. Going back from there moves by a whole row, to pages 2 and 3.
    EXPECT_EQ(view->visiblePages(), (std::vector{doc->page(4)}));
    view->goToPreviousPage();
    EXPECT_EQ(view->visiblePages(), (std::vector{doc->page(2), doc->page(3)}));

    view->setDisplayMode(PDFDisplayMode::singlePageContinuous);
    view->goToPage(doc->page(2));
    EXPECT_EQ(view->currentPageIndex(), 2);
    EXPECT_EQ(view->currentPage(), doc->page(2));
    // Going to a page leaves its top margin of 14 in sight. Margins are view pixels and don't
    // shrink with the page: the scale is 0.5 here, and the same 14 is expected at scale 1 in the
    // content inset tests.
    EXPECT_NEAR(frame(2).top(), 14, 1);
}

TEST(PDFView, SettingTheScaleTellsOnce)
{
    const auto doc = test::openDocument(test::courierPdf(2));
    auto view = test::shownView(doc);
    EXPECT_TRUE(view->autoScales());
    // Auto-scaled, the page fills the width between its margins.
    EXPECT_NEAR(view->scaleFactor(), (view->viewport()->width() - 56) / 612.0, 1e-9);
    // The spy starts after the view is shown, so the scale changes of the first layout aren't
    // counted.
    QSignalSpy scaleChanged(view.get(), &PDFView::scaleChanged);
    view->setScaleFactor(2.0);
    EXPECT_EQ(scaleChanged.count(), 1);
    EXPECT_FALSE(view->autoScales());
    EXPECT_EQ(view->scaleFactor(), 2.0);
    // Setting the value it already has must stay silent, or listeners that write the scale back
    // would be called again for nothing.
    view->setScaleFactor(2.0);
    EXPECT_EQ(scaleChanged.count(), 1);
    view->zoomIn();
    EXPECT_EQ(scaleChanged.count(), 2);
    // Zooming moves along fixed steps. One step up from 2.0 gives 2.5, and two steps down give 2.0
    // and then 1.75. Each step tells once, which makes four signals with the first setter call.
    EXPECT_EQ(view->scaleFactor(), 2.5);
    view->zoomOut();
    view->zoomOut();
    EXPECT_EQ(view->scaleFactor(), 1.75);
    EXPECT_EQ(scaleChanged.count(), 4);
    // Limits.
    view->setScaleFactor(1000);
    EXPECT_EQ(view->scaleFactor(), view->maxScaleFactor());
    EXPECT_FALSE(view->canZoomIn());
    // Out of range values are clamped and not refused, so 0 ends at the smallest scale and 1000 at
    // the largest.
    view->setScaleFactor(0);
    EXPECT_EQ(view->scaleFactor(), view->minScaleFactor());
    view->setAutoScales(true);
    EXPECT_NEAR(view->scaleFactor(), view->scaleFactorForSizeToFit(), 1e-9);
    // The middle of the view stays put through a zoom.
    view->setScaleFactor(1);
    const auto page = doc->page(0);
    const QPointF middle(view->viewport()->width() / 2.0, view->viewport()->height() / 2.0);
    // The page point under the middle is read before and after the zoom. The tolerance is one
    // point because scroll bars hold whole pixels, and at 1.5 a pixel is about 0.67 points.
    const Point before = view->convertPointToPage(middle, *page);
    view->setScaleFactor(1.5);
    const Point after = view->convertPointToPage(middle, *page);
    EXPECT_NEAR(before.x, after.x, 1);
    EXPECT_NEAR(before.y, after.y, 1);
}

TEST(PDFView, DragsDoubleAndTripleClicksSelectText)
{
    const auto doc = test::openDocument(test::courierPdf(2));
    auto view = test::shownView(doc);
    view->setScaleFactor(1.2);
    const auto page = doc->page(0);
    auto at = [&](const Point& p) { return view->convertPointFromPage(p, *page); };
    QSignalSpy selectionChanged(view.get(), &PDFView::selectionChanged);

    test::drag(*view, at(leftHalf(6)), at(rightHalf(14)));
    ASSERT_TRUE(view->currentSelection());
    EXPECT_EQ(view->currentSelection()->string(), "brave new");
    EXPECT_GE(selectionChanged.count(), 1);

    // A click elsewhere clears it; a double click takes the word, a third click the line.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    test::click(*view, at(leftHalf(2)));
    EXPECT_FALSE(view->currentSelection());
    // Waiting out the double click interval keeps the next press from being counted with the
    // earlier ones. The extra 50 ms is slack for the timer. The other waits in these tests do the
    // same.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    test::click(*view, at(leftHalf(8)));
    test::click(*view, at(leftHalf(8)), true);
    ASSERT_TRUE(view->currentSelection());
    EXPECT_EQ(view->currentSelection()->string(), "brave");
    // This is an ordinary press that counts as the third only because it follows the double click
    // closely, at the same point. A wait in between would turn it into a single click and clear
    // the selection.
    test::click(*view, at(leftHalf(8)));
    ASSERT_TRUE(view->currentSelection());
    EXPECT_EQ(view->currentSelection()->string(), test::kCourierFirstLine);

    // Dragging on to the next page takes everything between.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    view->setScaleFactor(0.4);
    view->goToPage(page);
    // At 0.4 a page is about 317 pixels high, so the first line of the second page is also inside
    // the 600 pixels of the view and the drag needs no scrolling.
    const auto second = doc->page(1);
    test::drag(*view, at(leftHalf(12)), view->convertPointFromPage(rightHalf(4), *second));
    ASSERT_TRUE(view->currentSelection());
    EXPECT_EQ(view->currentSelection()->pages(), (std::vector{page, second}));
    // The text runs from character 12 of the first page, the "n" of "new", to the end of that
    // page, and then up to and including character 4 of the second, the "o" of "Hello".
    EXPECT_TRUE(view->currentSelection()->string().startsWith("new world"));
    EXPECT_TRUE(view->currentSelection()->string().endsWith("Hello"));

    view->clearSelection();
    EXPECT_FALSE(view->currentSelection());
}

// What the user selects is in the X11 primary selection at once (a middle click elsewhere pastes
// it), and both it and a copy join a word broken at a line end. Needs a desktop with a primary
// selection: it runs on the test's X server (PDFViewSelection.UnderXvfb).
TEST(PDFViewSelection, SelectingFillsThePrimarySelection)
{
    // The word is split over two lines as "bal-" and "ance", so a plain join would give "bal-
    // ance". The selection has to drop both the hyphen and the line break.
    auto view = test::shownView(test::openDocument(test::makePdf(
        {{"BT /F1 24 Tf 72 700 Td (The bal-) Tj ET BT /F1 24 Tf 72 672 Td (ance sheet) Tj ET"}})));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "this desktop has no primary selection";
    // A known text put there first shows that what is read later came from the drag and wasn't
    // left over.
    clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
    view->setScaleFactor(1);
    const auto page = view->document()->page(0);
    const auto at = [&](const Point& p) { return view->convertPointFromPage(p, *page); };
    test::drag(*view, at({74, 708}), at({130, 680}));
    ASSERT_TRUE(view->currentSelection());
    // simplified() folds line breaks and runs of spaces into one space, so this checks the joined
    // word and not how lines are separated.
    EXPECT_EQ(clipboard->text(QClipboard::Selection).simplified(), QStringLiteral("The balance"));
    view->copy();
    EXPECT_EQ(clipboard->text(QClipboard::Clipboard).simplified(), QStringLiteral("The balance"));
    // A double click takes a word, Select All everything.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    test::click(*view, at({170, 680}));
    test::click(*view, at({170, 680}), true);
    EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("sheet"));
    view->selectAll();
    EXPECT_EQ(clipboard->text(QClipboard::Selection).simplified(), QStringLiteral("The balance sheet"));
}

TEST(PDFView, LinksLeadToTheirPageAndOnlyToTheWeb)
{
    const auto doc = test::openDocument(test::linkPdf());
    auto view = test::shownView(doc);
    // With opening switched off, the web link is still reported through externalLinkActivated, so
    // the test can count it without handing the address to the desktop.
    view->setOpensExternalLinks(false);
    view->setScaleFactor(1);
    view->goToPage(doc->page(0));
    const auto first = doc->page(0);
    // Made after goToPage, so the only page change counted is the one the link causes.
    QSignalSpy pageChanged(view.get(), &PDFView::pageChanged);
    QSignalSpy external(view.get(), &PDFView::externalLinkActivated);

    // The launch and file links do nothing at all.
    test::click(*view, view->convertPointFromPage({200, 115}, *first));
    test::click(*view, view->convertPointFromPage({450, 115}, *first));
    EXPECT_EQ(external.count(), 0);
    EXPECT_EQ(view->currentPageIndex(), 0);

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    test::click(*view, view->convertPointFromPage({200, 215}, *first));
    ASSERT_EQ(external.count(), 1);
    EXPECT_EQ(external.at(0).at(0).toUrl(), QUrl("https://example.org/tolva"));

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    test::click(*view, view->convertPointFromPage({200, 315}, *first));
    EXPECT_EQ(view->currentPageIndex(), 2);
    EXPECT_EQ(pageChanged.count(), 1);
    // The destination's top, y 500 on the third page, is at the top of the view.
    EXPECT_NEAR(view->convertPointFromPage({0, 500}, *doc->page(2)).y(), 0, 1);
    // A click that follows a link must not start or leave a text selection.
    EXPECT_FALSE(view->currentSelection());
}

TEST(PDFView, ThePointerShowsWhatIsUnderIt)
{
    const auto doc = test::openDocument(test::linkPdf());
    auto view = test::shownView(doc);
    view->setScaleFactor(1);
    ASSERT_TRUE(test::waitUntilSharp(*view));
    const auto page = doc->page(0);
    struct Case {
        const char* name;
        Point point;
        Qt::CursorShape shape;
        const char* toolTip;
    } cases[] = {
        {"a page link", {200, 315}, Qt::PointingHandCursor, ""},
        {"a web link", {200, 215}, Qt::PointingHandCursor, "https://example.org/tolva"},
        {"text", {110, 705}, Qt::IBeamCursor, ""},
        {"nothing", {500, 500}, Qt::ArrowCursor, ""},
    };
    // The order matters: the web link sets a tool tip, and the text case right after it shows that
    // the tip is taken away again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moving with no button held is hovering. With the left button down, the same event would
        // be part of a drag.
        test::sendMouse(*view, QEvent::MouseMove, view->convertPointFromPage(c.point, *page), Qt::NoButton);
        EXPECT_EQ(view->viewport()->cursor().shape(), c.shape);
        EXPECT_EQ(view->viewport()->toolTip(), QString::fromUtf8(c.toolTip));
    }
}

TEST(PDFView, AFieldFilledInTheViewIsInTheSavedBytes)
{
    const auto doc = test::openDocument(test::textFieldPdf());
    auto view = test::shownView(doc);
    view->setScaleFactor(1);
    const auto form = doc->form();
    ASSERT_TRUE(form);
    QSignalSpy valueChanged(form.get(), &PDFForm::valueChanged);
    const auto page = doc->page(0);
    test::click(*view, view->convertPointFromPage({150, 615}, *page));
    ASSERT_TRUE(form->hasFocus());
    // Keys go to the view itself, while the mouse helpers send to the scrolled content widget, so
    // the view has to pass typing on to the focused field.
    QTest::keyClicks(view.get(), "Tolva");
    QTest::keyClick(view.get(), Qt::Key_Backspace);
    EXPECT_EQ(form->focusedText(), "Tolv");
    // Typing alone doesn't report a change. The signal comes once, when the edit ends, and not for
    // each of the six keys.
    EXPECT_EQ(valueChanged.count(), 0);
    // The field shows what was typed while it is being edited.
    ASSERT_TRUE(test::waitUntilSharp(*view));
    const QImage image = view->viewport()->grab().toImage();
    const QRect field = view->convertRectFromPage(Rect(100, 600, 300, 30), *page).toAlignedRect();
    // The field holds four letters, so a count of dark pixels is enough to show that something was
    // drawn, without depending on the exact shape of the glyphs.
    EXPECT_GT(test::darkPixels(image, field), 20);

    // A click beside the field ends the edit, and the value is in the bytes.
    test::click(*view, view->convertPointFromPage({500, 300}, *page));
    EXPECT_FALSE(form->hasFocus());
    EXPECT_EQ(valueChanged.count(), 1);
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    // Streams in a PDF may be compressed, so the saved bytes are inflated before the search for
    // the typed text.
    EXPECT_NE(test::inflatedPdfText(test::bytesOf(*bytes)).find("Tolv"), std::string::npos);
}

TEST(PDFView, HighlightsShowOverThePage)
{
    const auto doc = test::openDocument(test::courierPdf());
    auto view = test::shownView(doc);
    view->setScaleFactor(1);
    ASSERT_TRUE(test::waitUntilSharp(*view));
    const auto page = doc->page(0);
    // At scale 1 this covers about 252 by 20 pixels, or 5040. Half of them, about 2520, must
    // change for a highlight to count, which is far more than a thin outline or a cursor would
    // give.
    const QRect line = view->convertRectFromPage(Rect(100, 595, 252, 20), *page).toAlignedRect();
    const QImage plain = view->viewport()->grab().toImage();

    // A highlighted selection of the view: drawn once the page's text layout, read beside its
    // picture, has come.
    view->setHighlightedSelections({*page->selection(0, 21)});
    int differing = 0;
    QElapsedTimer clock;
    clock.start();
    // A sharp page isn't enough here, since the text layout may come later than the picture. The
    // loop therefore polls for up to ten seconds, and the check after it reports the last count.
    while (clock.elapsed() < 10000) {
        differing = test::differingPixels(plain, view->viewport()->grab().toImage(), line);
        if (differing > line.width() * line.height() / 2)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_GT(differing, line.width() * line.height() / 2);
    view->setHighlightedSelections({});
    // Taking the highlight away must bring back exactly the earlier pixels.
    EXPECT_EQ(test::differingPixels(plain, view->viewport()->grab().toImage(), line), 0);

    // A highlight annotation on the page: the view notices the change and draws it.
    auto highlight = PDFAnnotation::create(Rect(100, 595, 252, 20), PDFAnnotation::highlightType);
    // The points are relative to the lower left corner of the annotation's bounds, not to the
    // page, and run top left, top right, bottom left, bottom right.
    highlight->setQuadrilateralPoints({{0, 20}, {252, 20}, {0, 0}, {252, 0}});
    ASSERT_TRUE(page->addAnnotation(highlight));
    view->setNeedsDisplay();
    ASSERT_TRUE(test::waitUntilSharp(*view));
    const QImage annotated = view->viewport()->grab().toImage();
    EXPECT_GT(test::differingPixels(plain, annotated, line), line.width() * line.height() / 2);
}

TEST(PDFView, AZoomShowsTheEarlierPictureAtOnce)
{
    const auto doc = test::openDocument(test::courierPdf());
    auto view = test::shownView(doc);
    view->setScaleFactor(1);
    ASSERT_TRUE(test::waitUntilSharp(*view));
    view->setScaleFactor(1.5);
    // Painted before anything new was drawn: the text is there, scaled.
    EXPECT_FALSE(view->isSharp());
    // grab() paints at once. No events may be processed between the zoom and this line, or a newly
    // drawn picture could arrive and hide whether the earlier one was used.
    const QImage image = view->viewport()->grab().toImage();
    const QRect line = view->convertRectFromPage(Rect(100, 595, 252, 20), *doc->page(0)).toAlignedRect();
    EXPECT_GT(test::darkPixels(image, line), 100);
    EXPECT_TRUE(test::waitUntilSharp(*view));
}

TEST(PDFView, PageImagesStayWithinTheirMemory)
{
    const auto doc = test::openDocument(test::courierPdf(40));
    auto view = test::shownView(doc, {600, 400});
    view->setScaleFactor(1);
    const qint64 limit = 8LL << 20;
    view->setImageMemoryLimit(limit);
    qint64 most = 0;
    // Visits 14 pages, 0, 3 and so on up to 39. The memory is read only after each page is sharp,
    // when its pictures are there.
    for (int i = 0; i < 40; i += 3) {
        view->goToPage(doc->page(i));
        ASSERT_TRUE(test::waitUntilSharp(*view));
        most = std::max(most, view->imageBytes());
    }
    // Beyond the limit only by what one view shows at once (a few tiles).
    EXPECT_LT(most, limit + limit / 8 + (16LL << 20));
}

TEST(PDFView, KeysScroll)
{
    const auto doc = test::openDocument(test::courierPdf(6));
    auto view = test::shownView(doc);
    view->setScaleFactor(1);
    QScrollBar* v = view->verticalScrollBar();
    // A page step keeps 40 pixels of the old view in sight. With a viewport 600 high it is 560, so
    // page down goes from 100 to 660 and page up from 1000 to 440.
    const int page = view->viewport()->height() - 40;
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int expected;  // -1: the end
    } cases[] = {
        {"down", Qt::Key_Down, {}, 100, 140},
        {"up", Qt::Key_Up, {}, 100, 60},
        {"page down", Qt::Key_PageDown, {}, 100, 100 + page},
        {"page up", Qt::Key_PageUp, {}, 1000, 1000 - page},
        {"space", Qt::Key_Space, {}, 100, 100 + page},
        {"shift space", Qt::Key_Space, Qt::ShiftModifier, 1000, 1000 - page},
        {"home", Qt::Key_Home, {}, 1000, 0},
        {"end", Qt::Key_End, {}, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own start, so none depends on where the one before it ended. The
        // document must be long enough for 1000 to be in range.
        v->setValue(c.from);
        QTest::keyClick(view.get(), Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(v->value(), c.expected < 0 ? v->maximum() : c.expected);
    }
    // One page at a time, the keys turn pages.
    view->setDisplayMode(PDFDisplayMode::singlePage);
    view->goToPage(doc->page(2));
    QTest::keyClick(view.get(), Qt::Key_Right);
    // In this mode the same Home and End keys go to the first and last page instead of the ends of
    // the scroll bar.
    EXPECT_EQ(view->currentPageIndex(), 3);
    QTest::keyClick(view.get(), Qt::Key_End);
    EXPECT_EQ(view->currentPageIndex(), 5);
    QTest::keyClick(view.get(), Qt::Key_Home);
    EXPECT_EQ(view->currentPageIndex(), 0);
}

TEST(PDFView, ContentInsetsKeepTheTopInSight)
{
    const auto doc = test::openDocument(test::courierPdf(3));
    auto view = test::shownView(doc);
    view->setScaleFactor(1);
    view->setContentInsets(QMargins(0, 62, 0, 54));
    // The inset is room above the first page and not a scroll offset, so the bar still starts at 0
    // and the page top lies at 62 + 14 = 76.
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_NEAR(view->convertPointFromPage({0, 792}, *doc->page(0)).y(), 62 + 14, 1);
    // Going to a page puts it below the bar, too.
    view->goToPage(doc->page(1));
    EXPECT_NEAR(view->convertPointFromPage({0, 792}, *doc->page(1)).y(), 62 + 14, 1);
}

// A rectangle brought into view (a search hit) lands clear of the bars floating over the top and
// bottom, from below and from above; one already clear of them scrolls nothing.
TEST(PDFView, RectanglesAreRevealedClearOfTheContentInsets)
{
    const auto doc = test::openDocument(test::courierPdf(4));
    auto view = test::shownView(doc, {800, 600});
    view->setScaleFactor(1);
    const QMargins insets(0, 62, 0, 54);
    view->setContentInsets(insets);
    // The free strip runs from 62 to 600 - 54 = 546. Half a pixel of slack allows for scrolling by
    // whole pixels.
    const auto clear = [&](const Rect& r, const std::shared_ptr<PDFPage>& page) {
        const QRectF shown = view->convertRectFromPage(r, *page);
        return shown.top() >= insets.top() - 0.5 && shown.bottom() <= 600 - insets.bottom() + 0.5;
    };
    const Rect hit(72, 700, 120, 14);
    // Below: it comes up to just above the bottom bar.
    view->goToRect(hit, doc->page(2));
    EXPECT_TRUE(clear(hit, doc->page(2)));
    EXPECT_NEAR(view->convertRectFromPage(hit, *doc->page(2)).bottom(), 600 - insets.bottom(), 1);
    // Above: it comes down to just below the top bar.
    view->goToRect(hit, doc->page(1));
    EXPECT_TRUE(clear(hit, doc->page(1)));
    EXPECT_NEAR(view->convertRectFromPage(hit, *doc->page(1)).top(), insets.top(), 1);
    // In sight already: nothing moves.
    const int scrolled = view->verticalScrollBar()->value();
    // The hit's top, y 714, now lies at 62. This rectangle is 100 points lower on the page, so at
    // scale 1 it shows from 162 to 176, well inside the strip.
    const Rect near(72, 600, 120, 14);
    ASSERT_TRUE(clear(near, doc->page(1)));
    view->goToRect(near, doc->page(1));
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
}

TEST(PDFView, ChangedPagesAreLaidOutAgain)
{
    const auto doc = test::openDocument(test::courierPdf(3));
    auto view = test::shownView(doc);
    const auto page = doc->page(0);
    ASSERT_TRUE(test::waitUntilSharp(*view));
    // Turned by someone else, who tells the view to paint.
    ASSERT_TRUE(page->setRotation(90));
    view->setNeedsDisplay();
    ASSERT_TRUE(test::waitUntilSharp(*view));
    const QRectF frame = view->convertRectFromPage(Rect(0, 0, 612, 792), *page);
    // Turned by 90 degrees, the page of 612 by 792 is wider than it is high, which shows that the
    // layout was redone and not just the picture.
    EXPECT_GT(frame.width(), frame.height());
    // A page taken out of the document leaves the view.
    auto removed = doc->removePage(1);
    view->layoutDocumentView();
    EXPECT_EQ(view->visiblePages().size() <= 2, true);
    // The removed page is still a live object held by the test, and asking about it must give an
    // empty rectangle and not its old place.
    EXPECT_TRUE(view->convertRectFromPage(Rect(0, 0, 612, 792), *removed).isEmpty());
    view->setDocument(nullptr);
    EXPECT_FALSE(view->currentPage());
    EXPECT_TRUE(view->visiblePages().empty());
}

}  // namespace
}  // namespace tolva
