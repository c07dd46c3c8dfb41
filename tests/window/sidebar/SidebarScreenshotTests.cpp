// Pictures of the sidebar as a person sees it: a real manual (fontconfig's user guide, 15 pages with
// a table of contents, as Debian ships it) with a few annotations added, its pages, contents,
// annotations and search results, in the light and the dark look. Kept as artifacts of the test run
// (TOLVA_SCREENSHOT_DIR, else the working folder), not compared pixel for pixel; a few things a
// person would notice are checked. Under xvfb-run they are real screenshots of the X server's screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QScreen>
#include <QTreeView>

#include "canvas/CanvasColors.h"
#include "canvas/TolvaPDFView.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/view/ViewTesting.h"
#include "preferences/AppAppearance.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentSearch.h"
#include "support/EventLoop.h"
#include "support/RealManual.h"
#include "window/WindowFixture.h"
#include "window/sidebar/AnnotationList.h"
#include "window/sidebar/OutlineList.h"
#include "window/sidebar/SearchResultsList.h"
#include "window/sidebar/Sidebar.h"
#include "window/sidebar/ThumbnailCache.h"
#include "window/sidebar/ThumbnailList.h"
#include "window/sidebar/ThumbnailLoader.h"

namespace tolva {
namespace {

using test::waitFor;

// Runs one parameterized test over each pairing of a sidebar content and a look, and writes a PNG
// for each. A Shot steers the whole run: the palette, the pane or search that is opened, the file
// name and the checks at the end. The palette and the zoom setting go in before the window is
// shown, the annotations before the pane is chosen, and the grab comes only after the waits. The
// closing checks read the picture for its background colour and the live widgets for what they
// hold.
enum class Shown { thumbnails, outline, annotations, searchResults };

struct Shot {
    Shown shown;
    bool dark;
};

// Serves both the file name and, with its first letter raised, the test case's name, so each
// result has to be non-empty and made of letters only.
QString nameOf(Shown shown)
{
    switch (shown) {
    case Shown::thumbnails:
        return QStringLiteral("pages");
    case Shown::outline:
        return QStringLiteral("contents");
    case Shown::annotations:
        return QStringLiteral("annotations");
    case Shown::searchResults:
        return QStringLiteral("search");
    }
    // Reached only by a value without a case above. The suite's name generator indexes the first
    // character, so a new enumerator needs its own case.
    return {};
}

// A highlight over the first words of a page, a note, an ink stroke and a square with a remark.
void annotate(DocumentSession& session)
{
    // Adds one annotation each to pages 0, 1, 2 and 4. The annotations case expects exactly four
    // entries, so a change here has to change that count too.
    PDFDocument& pdf = session.pdf();
    const auto first = pdf.page(0);
    const auto text = first->textLayout();
    // A page without text has no first line to take bounds from. The highlight is then left out
    // and the count of four fails.
    if (!text->lines().empty()) {
        const Rect line = text->lines().front().bounds;
        auto highlight = PDFAnnotation::create(line, QString::fromLatin1(PDFAnnotation::highlightType));
        highlight->setColor(QColor(255, 214, 10));
        AnnotationEdits(session).addAnnotation(highlight, first);
    }
    auto note = PDFAnnotation::create(Rect(500, 700, 20, 20), QString::fromLatin1(PDFAnnotation::textType));
    note->setContents(QStringLiteral("Check the search path list against the system's configuration"));
    note->setColor(QColor(52, 120, 246));
    AnnotationEdits(session).addAnnotation(note, pdf.page(1));
    auto ink = PDFAnnotation::create(Rect(100, 100, 200, 60), QString::fromLatin1(PDFAnnotation::inkType));
    QPainterPath stroke;
    // The points are counted from the rect's corner, not the page's: the stroke runs from (0, 0)
    // to (200, 40) inside a 200 x 60 rect that sits at (100, 100).
    stroke.moveTo(0, 0);
    stroke.cubicTo(60, 50, 120, -20, 200, 40);
    ink->addPath(stroke);
    ink->setColor(QColor(255, 45, 85));
    AnnotationEdits(session).addAnnotation(ink, pdf.page(2));
    auto square = PDFAnnotation::create(Rect(80, 400, 300, 80), QString::fromLatin1(PDFAnnotation::squareType));
    // Shown as rich text, this remark would lose its tags and turn a word bold; the picture tells
    // which way the list draws it.
    square->setContents(QStringLiteral("Outdated <b>example</b> & needs a rewrite"));
    square->setColor(QColor(52, 199, 89));
    AnnotationEdits(session).addAnnotation(square, pdf.page(4));
}

class SidebarScreenshot : public testing::TestWithParam<Shot> {};

TEST_P(SidebarScreenshot, ARealManual)
{
    const Shot shot = GetParam();
    const QByteArray manual = test::realManual();
    if (manual.isEmpty())
        GTEST_SKIP() << test::realManualPath << " is not installed";
    test::widgetApplication();
    // The palette belongs to the whole application and outlives a case, so the light cases set
    // theirs as well.
    QApplication::setPalette(shot.dark ? darkPalette() : lightPalette());
    test::WindowFixture f(PDFDocument::fromData(manual));
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));
    DocumentWindow& window = f.show({1180, 860});
    window.setWindowTitle(QStringLiteral("fontconfig-user.pdf"));
    DocumentSession& session = window.session();
    annotate(session);
    ASSERT_TRUE(test::waitUntilSharp(*window.canvas()));

    auto* sidebar = qobject_cast<Sidebar*>(window.sidebar());
    ASSERT_TRUE(sidebar);
    switch (shot.shown) {
    case Shown::thumbnails:
        break;
    case Shown::outline:
        session.setSidebarPane(SidebarPane::outline);
        break;
    case Shown::annotations:
        session.setSidebarPane(SidebarPane::annotations);
        break;
    case Shown::searchResults:
        session.setSearchText(QStringLiteral("font"));
        session.controller<DocumentSearch>().runSearch();
        f.clock->advance(std::chrono::seconds(1));
        // Both conditions are needed: results may be there while the search is still running, and
        // an absent progress alone would also hold before it has begun.
        ASSERT_TRUE(waitFor([&] { return !session.searchResults().empty() && !session.searchProgress(); }));
        break;
    }
    QCoreApplication::processEvents();
    // The cast gives null for the other contents, so only the page list waits for its pictures and
    // gets a selection.
    if (auto* list = qobject_cast<ThumbnailList*>(sidebar->contentView())) {
        // The first pages' pictures are in before the picture is taken.
        ASSERT_TRUE(waitFor([&] {
            for (int i = 0; i < 3; ++i)
                if (list->loader().picture(*session.pdf().page(i)).isNull())
                    return false;
            return true;
        }));
        list->setSelectedPages({0});
    }
    // Depth 0 opens the top-level entries, which brings their direct children into the picture.
    if (auto* outline = qobject_cast<OutlineList*>(sidebar->contentView()); outline && outline->tree())
        outline->tree()->expandToDepth(0);
    // The condition is never true, so this is a plain pause of the full 400, with events handled
    // meanwhile. Its result is ignored.
    test::waitFor([] { return false; }, 400);

    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    // On X the pixels come from the server's screen; elsewhere the window paints itself into a
    // pixmap. The file name's suffix keeps the two kinds apart.
    QImage picture = onXServer ? window.screen()->grabWindow(window.winId()).toImage() : window.grab().toImage();
    picture = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    // For example, the outline in the dark look on X becomes sidebar-contents-dark-xvfb.png.
    const QString name = QStringLiteral("sidebar-%1-%2%3.png")
                             .arg(nameOf(shot.shown), shot.dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                  onXServer ? QStringLiteral("-xvfb") : QString());
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name)));

    // The sidebar in the look's colour, at its first width.
    const double ratio = picture.width() / double(window.width());
    const QPoint corner = sidebar->mapTo(&window, QPoint(sidebar->width() - 3, sidebar->height() - 3));
    // The picture is in device pixels and the corner in window coordinates: at a ratio of 2, the
    // point (200, 850) is read at (400, 1700).
    const QColor background(picture.pixel((QPointF(corner) * ratio).toPoint()));
    // Lightness runs from 0 to 255. Comparing with the flag checks both ways: dark has to fall
    // below 128, light must not.
    EXPECT_EQ(background.lightness() < 128, shot.dark);
    EXPECT_EQ(sidebar->width(), Sidebar::idealColumnWidth);
    switch (shot.shown) {
    case Shown::thumbnails:
        EXPECT_EQ(sidebar->content(), Sidebar::Content::thumbnails);
        break;
    case Shown::outline: {
        auto* outline = qobject_cast<OutlineList*>(sidebar->contentView());
        ASSERT_TRUE(outline && outline->tree());
        const QAbstractItemModel& model = *outline->tree()->model();
        // Without a first row, index(0, 0) would be invalid and stand for the root, and the sum
        // below would count the top level twice.
        ASSERT_GE(model.rowCount({}), 1);
        // The sum accepts a flat outline as well as a single title with chapters under it: one
        // entry with three children gives 4 and passes.
        EXPECT_GT(model.rowCount({}) + model.rowCount(model.index(0, 0)), 3);
        break;
    }
    case Shown::annotations: {
        auto* annotations = qobject_cast<AnnotationList*>(sidebar->contentView());
        ASSERT_TRUE(annotations);
        EXPECT_EQ(annotations->shownEntries().size(), 4u);
        break;
    }
    case Shown::searchResults: {
        auto* results = qobject_cast<SearchResultsList*>(sidebar->contentView());
        ASSERT_TRUE(results);
        // The list sits inside one of the stacked pages, so the page in front is compared with the
        // list's parent.
        EXPECT_EQ(results->currentWidget(), results->list()->parentWidget());
        break;
    }
    }
}

std::vector<Shot> everyShot()
{
    std::vector<Shot> shots;
    for (bool dark : {false, true})
        for (Shown shown : {Shown::thumbnails, Shown::outline, Shown::annotations, Shown::searchResults})
            shots.push_back({shown, dark});
    return shots;
}

INSTANTIATE_TEST_SUITE_P(
    Look, SidebarScreenshot, testing::ValuesIn(everyShot()), [](const testing::TestParamInfo<Shot>& info) {
        QString name = nameOf(info.param.shown);
        name[0] = name[0].toUpper();
        return (name + (info.param.dark ? QStringLiteral("Dark") : QStringLiteral("Light"))).toStdString();
    });

}  // namespace
}  // namespace tolva
