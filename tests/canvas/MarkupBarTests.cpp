// The markup bar and its tool hint: tools, inks and line widths written to the session, the hint's
// four seconds on the session's clock, and the symbols the bar draws.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "canvas/CanvasFixture.h"
#include "canvas/CanvasSymbols.h"
#include "canvas/FloatingPlacement.h"
#include "canvas/MarkupBar.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"

namespace tolva {
namespace {

using std::chrono::milliseconds;
using test::CanvasFixture;

// A canvas in markup mode with the bar floating over it at the top, as the window shows it.
struct MarkupFixture : CanvasFixture {
    // The order matters. The view is shown first so the bar has a laid-out viewport to sit in, and
    // markup mode is on before the bar exists. The closing settle lets the layout finish, so tests
    // can read positions at once. Nothing here advances the clock, so a test starts with the
    // hint's time unspent.
    MarkupFixture() : CanvasFixture(test::letterPages(2))
    {
        show({900, 700});
        session().setMode(WorkMode::markup);
        bar = new MarkupBar(session(), view->viewport());
        // The 10 is the gap kept from the viewport's top edge, so the bar's top reads 10 in
        // viewport coordinates.
        new FloatingPlacement(bar, view->viewport(), FloatingPlacement::Edge::top, 10);
        bar->show();
        settle();
    }

    // Valid only while the bar lives: the hint is destroyed with it, so a test that deletes the
    // bar must not call this afterwards.
    ToolHint& hint() const { return *bar->toolHint(); }

    MarkupBar* bar = nullptr;  // the viewport's child
};

TEST(ToolHint, EnteringMarkupShowsTheToolsHintForFourSeconds)
{
    MarkupFixture f;
    EXPECT_EQ(f.hint().text(), QStringLiteral("Select text to mark it"));
    EXPECT_TRUE(f.hint().isVisible());
    EXPECT_TRUE(f.hint().isShown());
    // The limit is exact: after 3999 ms the hint still shows, and the one further millisecond that
    // makes 4000 ends it.
    f.clock->advance(milliseconds(3999));
    EXPECT_TRUE(f.hint().isShown());
    f.clock->advance(milliseconds(1));
    EXPECT_FALSE(f.hint().isShown());
    // Hidden, it stays laid out under the bar.
    EXPECT_TRUE(f.hint().isVisible());
}

TEST(ToolHint, OnlyAnotherTextBringsAFadedHintBack)
{
    MarkupFixture f;
    f.clock->advance(ToolHint::visibleTime);
    ASSERT_FALSE(f.hint().isShown());

    // What counts is the text, not the tool. Underline has the same words as the tool the session
    // starts with, so the faded hint stays away.
    f.session().selectTool(MarkupTool::underline);  // the same hint
    EXPECT_FALSE(f.hint().isShown());

    f.session().selectTool(MarkupTool::ink);
    EXPECT_EQ(f.hint().text(), QStringLiteral("Drag to draw"));
    EXPECT_TRUE(f.hint().isShown());
    f.clock->advance(milliseconds(2000));
    f.session().selectTool(MarkupTool::rectangle);  // another text: four seconds from now
    EXPECT_EQ(f.hint().text(), QStringLiteral("Drag to draw a shape"));
    // 5000 ms have now passed since ink was chosen but only 3000 since the rectangle, so the hint
    // is still up only because the new text restarted its time. The next 1000 ms complete the
    // rectangle's four seconds.
    f.clock->advance(milliseconds(3000));
    EXPECT_TRUE(f.hint().isShown());
    f.clock->advance(milliseconds(1000));
    EXPECT_FALSE(f.hint().isShown());

    f.session().selectTool(MarkupTool::oval);  // the same hint again
    EXPECT_FALSE(f.hint().isShown());
}

// Unlike choosing a tool with the same text, showing the bar brings a faded hint back with its
// words unchanged, and gives it a full four seconds again.
TEST(ToolHint, ShowingTheBarAgainShowsTheHintAgain)
{
    MarkupFixture f;
    f.clock->advance(ToolHint::visibleTime);
    f.bar->hide();
    EXPECT_FALSE(f.hint().isVisible());
    f.bar->show();
    EXPECT_TRUE(f.hint().isShown());
    f.clock->advance(ToolHint::visibleTime);
    EXPECT_FALSE(f.hint().isShown());
}

TEST(ToolHint, LiesThirtyPointsBelowTheBarAndLetsClicksThrough)
{
    MarkupFixture f;
    const QRect bar = f.bar->geometry();
    const QRect hint = f.hint().geometry();
    // QRect::bottom() is the last row inside a rectangle, one less than top plus height. Both
    // sides use it, so the offset compares exactly.
    EXPECT_EQ(hint.bottom(), bar.bottom() + MarkupBar::hintOffset);
    // Centres are whole pixels, so an odd and an even width can differ by one through rounding
    // alone.
    EXPECT_NEAR(hint.center().x(), bar.center().x(), 1);
    EXPECT_EQ(bar.top(), 10);
    EXPECT_NEAR(bar.center().x(), f.view->viewport()->width() / 2, 1);
    // What lies under the hint gets the click: the pages' widget, whose clicks the view handles.
    QWidget* under = f.view->viewport()->childAt(hint.center());
    // childAt passes over widgets that are transparent to the mouse, so it answers as a real click
    // would. The clock has not moved, so the hint is still showing while this is checked.
    EXPECT_NE(under, &f.hint());
    EXPECT_EQ(under, f.view->documentView());
}

TEST(ToolHint, GoesWithTheBar)
{
    MarkupFixture f;
    // A QPointer turns null by itself when its object is destroyed, so the hint's end can be
    // checked without touching freed memory.
    QPointer<ToolHint> hint = f.bar->toolHint();
    delete f.bar;
    EXPECT_TRUE(hint.isNull());
}

TEST(MarkupBar, ToolButtonsChooseTheSessionsToolAndOnlyTheChosenOneIsSelected)
{
    MarkupFixture f;
    for (const MarkupTool tool : allCases<MarkupTool>()) {
        SCOPED_TRACE(rawValue(tool).toStdString());
        QAbstractButton* button = f.bar->toolButton(tool);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), title(tool));
        EXPECT_EQ(button->size(), QSize(30, 28));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(f.session().tool(), tool);
        // Every button is checked after each click, so a tool left selected from an earlier round
        // would be caught.
        for (const MarkupTool other : allCases<MarkupTool>())
            EXPECT_EQ(f.bar->toolButton(other)->isChecked(), other == tool);
    }
    // The chosen tool clicked again stays chosen.
    QTest::mouseClick(f.bar->toolButton(MarkupTool::line), Qt::LeftButton);
    EXPECT_TRUE(f.bar->toolButton(MarkupTool::line)->isChecked());
}

TEST(MarkupBar, TheWidthMenuShowsOnlyWithADrawingTool)
{
    MarkupFixture f;
    // A width is set beforehand to show that changing tools, with or without the width button,
    // leaves the session's width alone.
    f.session().setStrokeWidth(3);
    for (const MarkupTool tool : allCases<MarkupTool>()) {
        SCOPED_TRACE(rawValue(tool).toStdString());
        // The tool is chosen through the session, not by a button, so the bar has to follow the
        // session's changes.
        f.session().selectTool(tool);
        EXPECT_EQ(f.bar->lineWidthButton()->isVisible(), !isTextMarkup(tool));
        EXPECT_EQ(f.bar->divider()->isVisible(), !isTextMarkup(tool));
        EXPECT_EQ(f.bar->divider()->height(), 16);
        EXPECT_DOUBLE_EQ(f.session().strokeWidth(), 3);
    }
}

// The next click goes where the pointer is: choosing a tool moves no tool, whether the width
// button comes or goes, and the space it leaves lets clicks through to the page.
TEST(MarkupBar, ToolsStayPutWhenTheWidthButtonComesOrGoes)
{
    MarkupFixture f;
    QWidget* viewport = f.view->viewport();
    // Positions are taken in the viewport, not in the bar. A bar that kept its inner layout but
    // was centred anew at another width would still be noticed.
    const auto placesOfTools = [&] {
        std::vector<QPoint> places;
        for (const MarkupTool tool : allCases<MarkupTool>())
            places.push_back(f.bar->toolButton(tool)->mapTo(viewport, QPoint(0, 0)));
        return places;
    };
    const QPoint swatch = f.bar->swatch(InkColor::red)->mapTo(viewport, QPoint(0, 0));
    const auto before = placesOfTools();
    // Drawing and text tools alternate, so the width button comes, goes, comes and goes again.
    // Starting with a drawing tool gives the button a laid-out place before it is first hidden.
    for (const MarkupTool tool : {MarkupTool::rectangle, MarkupTool::highlight, MarkupTool::ink, MarkupTool::underline}) {
        SCOPED_TRACE(rawValue(tool).toStdString());
        f.bar->toolButton(tool)->click();
        f.settle();
        EXPECT_EQ(placesOfTools(), before);
        EXPECT_EQ(f.bar->swatch(InkColor::red)->mapTo(viewport, QPoint(0, 0)), swatch);
        // The mask is in the bar's own coordinates, so the button is mapped to the bar. A hidden
        // button keeps its last geometry, which is how the space it left can still be probed.
        const QRect widthButton(f.bar->lineWidthButton()->mapTo(f.bar, QPoint(0, 0)),
                                f.bar->lineWidthButton()->size());
        EXPECT_EQ(f.bar->mask().contains(widthButton.center()), !isTextMarkup(tool));
    }
}

TEST(MarkupBar, TheWidthMenuListsFiveWidthsAndMarksNone)
{
    MarkupFixture f;
    f.session().selectTool(MarkupTool::ink);
    QMenu* menu = f.bar->lineWidthButton()->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(f.bar->lineWidthButton()->toolTip(), QStringLiteral("Line width"));
    auto titles = [&] {
        QStringList list;
        for (QAction* action : menu->actions())
            list << action->text();
        return list;
    };
    const QStringList expected{"1 pt", "2 pt", "3 pt", "5 pt", "8 pt"};
    EXPECT_EQ(titles(), expected);
    QSignalSpy widths(&f.session(), &DocumentSession::strokeWidthChanged);
    // Index 3 is "5 pt". Triggering it a second time sets the width already in use, which must not
    // signal again, so the spy stays at one.
    menu->actions().at(3)->trigger();
    EXPECT_DOUBLE_EQ(f.session().strokeWidth(), 5);
    menu->actions().at(3)->trigger();
    EXPECT_EQ(widths.count(), 1);
    for (QAction* action : menu->actions())
        EXPECT_FALSE(action->isChecked());
    // The titles are read again after a choice, so a mark written into the text would show up as
    // well as a checked action.
    EXPECT_EQ(titles(), expected);
}

TEST(MarkupBar, SwatchesSetTheInkForNewMarkupOnly)
{
    MarkupFixture f;
    const auto page = f.view->document()->page(0);
    auto square = PDFAnnotation::create(Rect(100, 100, 50, 50), QString::fromLatin1(PDFAnnotation::squareType));
    square->setColor(color(InkColor::yellow));
    page->addAnnotation(square);
    // Read after the square is added, so the comparison at the end covers only what the swatch
    // clicks do: they must not edit the document.
    const int revision = f.session().revision();
    ASSERT_EQ(f.session().inkColor(), InkColor::yellow);
    EXPECT_TRUE(f.bar->swatch(InkColor::yellow)->property("chosen").toBool());

    QSignalSpy inks(&f.session(), &DocumentSession::inkColorChanged);
    // Yellow is already the ink, so clicking it changes nothing and sends no signal.
    QTest::mouseClick(f.bar->swatch(InkColor::yellow), Qt::LeftButton);
    EXPECT_EQ(inks.count(), 0);

    QTest::mouseClick(f.bar->swatch(InkColor::blue), Qt::LeftButton);
    EXPECT_EQ(f.session().inkColor(), InkColor::blue);
    EXPECT_EQ(inks.count(), 1);
    for (const InkColor ink : allCases<InkColor>()) {
        QAbstractButton* swatch = f.bar->swatch(ink);
        EXPECT_EQ(swatch->property("chosen").toBool(), ink == InkColor::blue);
        // Announced by name, never as selected.
        EXPECT_EQ(swatch->toolTip(), title(ink));
        EXPECT_FALSE(swatch->isCheckable());
        EXPECT_EQ(swatch->size(), QSize(22, 22));
    }
    EXPECT_EQ(square->color(), color(InkColor::yellow));
    EXPECT_EQ(f.session().revision(), revision);
}

TEST(MarkupBar, TheGapBetweenTheGroupsLetsClicksThrough)
{
    MarkupFixture f;
    const QRegion mask = f.bar->mask();
    // An empty mask contains no point, so the gap check below would pass without proving anything.
    // In Qt it also means the widget is not masked at all.
    ASSERT_FALSE(mask.isEmpty());
    const QRect first = f.bar->toolButton(MarkupTool::line)->parentWidget()->geometry();
    // right() is the group's last column, so this probes the fifth pixel beyond it. A spacing
    // under five pixels would put the point inside the next group.
    const QPoint gap(first.right() + 5, first.center().y());
    EXPECT_FALSE(mask.contains(gap));
    EXPECT_TRUE(mask.contains(first.center()));
}

TEST(CanvasSymbols, EverySymbolDrawsInTheColourAskedFor)
{
    // Pixmaps need a running GUI application, and no fixture is built here to provide one.
    test::widgetApplication();
    // Listed by hand, so a new symbol is tested only once it is added here.
    const CanvasSymbol symbols[] = {CanvasSymbol::highlighter, CanvasSymbol::underline, CanvasSymbol::strikethrough,
                                    CanvasSymbol::scribble,    CanvasSymbol::noteText,  CanvasSymbol::textFormat,
                                    CanvasSymbol::rectangle,   CanvasSymbol::circle,    CanvasSymbol::lineDiagonal,
                                    CanvasSymbol::lineWeight};
    for (const CanvasSymbol symbol : symbols) {
        SCOPED_TRACE(int(symbol));
        ASSERT_FALSE(canvasSymbols::source(symbol).isEmpty());
        const QImage picture = canvasSymbols::pixmap(symbol, {24, 24}, QColor(200, 30, 40), 2).toImage();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Only nearly opaque pixels are judged, leaving out the soft edges. Against the
                // requested 200, 30, 40 the limits leave 50 to spare: black would fail on red,
                // white on green.
                if (pixel.alpha() > 200) {
                    ++inked;
                    EXPECT_GT(pixel.red(), 150);
                    EXPECT_LT(pixel.green(), 80);
                }
            }
        // Without this, a blank picture would pass, since the colour checks run only on inked
        // pixels.
        EXPECT_GT(inked, 30);
    }
}

}  // namespace
}  // namespace tolva
