// A picture of the view as a person sees it: three pages, one below the other, with breaks and
// shadows. Kept as an artifact of the test run (TOLVA_SCREENSHOT_DIR, else the working folder), not
// compared pixel for pixel. Under xvfb-run it is a real screenshot of the X server's screen.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "pdf/PDFPage.h"
#include "pdf/view/PDFView.h"
#include "pdf/view/ViewTesting.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"

namespace tolva {
namespace {

// Three pages of text with a coloured block each, so that the picture shows what a page holds.
std::vector<uint8_t> threePages()
{
    std::vector<test::PageSpec> pages;
    const char* colours[] = {"0.85 0.2 0.2", "0.2 0.6 0.3", "0.2 0.35 0.85"};
    for (int i = 0; i < 3; ++i) {
        std::string content = test::courierContent(std::string(colours[i]) + " rg 100 200 412 260 re f ");
        content += "BT /F1 36 Tf 100 680 Td (Page " + std::to_string(i + 1) + ") Tj ET";
        pages.push_back({content});
    }
    return test::makePdf(pages);
}

TEST(PDFViewScreenshot, ThreePagesWithBreaksAndShadows)
{
    const auto doc = test::openDocument(threePages());
    auto view = test::shownView(doc, {640, 1000});
    view->setScaleFactor(0.38);
    view->goToFirstPage();
    ASSERT_TRUE(test::waitUntilSharp(*view));
    QCoreApplication::processEvents();

    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage shot = onXServer ? view->screen()->grabWindow(view->winId()).toImage() : view->grab().toImage();
    shot = shot.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    const QString name = onXServer ? QStringLiteral("pdfview-three-pages-xvfb.png") : QStringLiteral("pdfview-three-pages.png");
    EXPECT_TRUE(shot.save(QDir(folder).filePath(name)));

    const double ratio = shot.width() / double(view->width());
    auto pixel = [&](const QPointF& viewPoint) {
        const QPointF p = view->viewport()->mapTo(view.get(), viewPoint.toPoint()) * ratio;
        return QColor(shot.pixel(p.toPoint()));
    };
    const QColor background = view->backgroundColor();
    EXPECT_EQ(pixel({3, 3}), background);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto page = doc->page(i);
        const QRectF frame = view->convertRectFromPage(Rect(0, 0, 612, 792), *page);
        ASSERT_LT(frame.bottom(), view->viewport()->height());
        // White paper, the coloured block, and a shadow darker than the background just below.
        EXPECT_EQ(pixel(frame.topLeft() + QPointF(8, 8)), QColor(Qt::white));
        EXPECT_NE(pixel(view->convertPointFromPage({300, 300}, *page)), QColor(Qt::white));
        EXPECT_LT(pixel(QPointF(frame.center().x(), frame.bottom() + 2)).lightness(), background.lightness());
        // A break between the pages shows the background.
        EXPECT_EQ(pixel(QPointF(frame.center().x(), frame.bottom() + 12)), background);
    }
}

}  // namespace
}  // namespace tolva
