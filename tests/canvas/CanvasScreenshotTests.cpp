// Pictures of the canvas as a person sees it in markup mode: a page with a selected rectangle, the
// markup bar floating at the top with its hint, in the light and the dark look; every kind of markup
// drawn with the pointer; marks for redaction in redact mode. Kept as artifacts of
// the test run (TOLVA_SCREENSHOT_DIR, else the working folder), not compared pixel for pixel; a few
// pixels are checked. Under xvfb-run they are real screenshots of the X server's screen.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include "canvas/CanvasColors.h"
#include "canvas/CanvasFixture.h"
#include "canvas/CanvasPointerFixture.h"
#include "canvas/FloatingPlacement.h"
#include "canvas/MarkupBar.h"
#include "pdf/view/ViewTesting.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"
#include "preferences/AppAppearance.h"
#include "redaction/RedactionModel.h"
#include "session/AnnotationEdits.h"
#include "support/EventLoop.h"

namespace tolva {
namespace {

using test::waitFor;

// A page of a short report: a heading, paragraphs and a coloured chart block.
std::shared_ptr<PDFDocument> reportPages()
{
    std::vector<test::PageSpec> pages(2);
    std::string text = "BT /F1 22 Tf 72 700 Td (Quarterly report) Tj ET ";
    text += "BT /F1 11 Tf 72 664 Td 16 TL ";
    const char* lines[] = {
        "Sales rose in every region this quarter, led by the north, where two new",
        "stores opened in April. Costs stayed flat, so the margin grew by three points.",
        "The chart below shows revenue per month; the shaded months are estimates.",
        "",
        "Next quarter we expect the same pace, with the new warehouse running from June.",
    };
    for (const char* line : lines)
        text += test::pdfLiteral(line) + " Tj T* ";
    text += "ET ";
    text += "0.35 0.55 0.85 rg 90 330 40 140 re f 150 330 40 190 re f 210 330 40 170 re f ";
    text += "0.7 0.78 0.9 rg 270 330 40 210 re f 330 330 40 230 re f ";
    text += "0 0 0 RG 0.8 w 80 330 m 390 330 l S ";
    pages[0].content = text;
    pages[1].content = "BT /F1 11 Tf 72 700 Td (Appendix) Tj ET";
    return test::openDocument(test::makePdf(pages));
}

class CanvasScreenshot : public testing::TestWithParam<bool> {};

TEST_P(CanvasScreenshot, MarkupModeWithTheBarAndASelectedRectangle)
{
    const bool dark = GetParam();
    test::CanvasFixture f(reportPages());
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));
    TolvaPDFView& view = f.show({900, 760});
    view.setPalette(dark ? darkPalette() : lightPalette());
    view.goToPage(view.document()->page(0));

    DocumentSession& session = f.session();
    session.setMode(WorkMode::markup);
    session.selectTool(MarkupTool::rectangle);
    session.setInkColor(InkColor::blue);
    auto rectangle = PDFAnnotation::create(Rect(76, 318, 326, 256), QString::fromLatin1(PDFAnnotation::squareType));
    rectangle->setColor(color(InkColor::blue));
    rectangle->setBorderLineWidth(2);
    AnnotationEdits(session).addAnnotation(rectangle, view.document()->page(0));
    view.select(rectangle);

    auto* bar = new MarkupBar(session, view.viewport());
    new FloatingPlacement(bar, view.viewport(), FloatingPlacement::Edge::top, 10);
    bar->show();
    ASSERT_TRUE(test::waitUntilSharp(view));
    ASSERT_TRUE(waitFor([&] { return bar->toolHint()->opacity() >= 1.0; }));
    QCoreApplication::processEvents();

    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage shot = onXServer ? view.screen()->grabWindow(view.winId()).toImage() : view.grab().toImage();
    shot = shot.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    const double ratio = shot.width() / double(view.width());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    const QString name = QStringLiteral("canvas-markup-%1%2.png")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                  onXServer ? QStringLiteral("-xvfb") : QString());
    EXPECT_TRUE(shot.save(QDir(folder).filePath(name)));
    // The bar once more, three times as large, to judge the symbols by.
    const QRect barArea = bar->geometry().united(bar->toolHint()->geometry()).adjusted(-8, -8, 8, 8);
    const QRect barInShot(QPointF(QPointF(view.viewport()->mapTo(&view, barArea.topLeft())) * ratio).toPoint(),
                          barArea.size() * ratio);
    shot.copy(barInShot).scaled(barInShot.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(QDir(folder).filePath(QString(name).replace(QStringLiteral("canvas-markup"), QStringLiteral("canvas-markup-bar"))));

    auto pixel = [&](const QPoint& viewportPoint) {
        return QColor(shot.pixel((QPointF(view.viewport()->mapTo(&view, viewportPoint)) * ratio).toPoint()));
    };
    const QColor background = canvasColors::canvasBackground(view.palette());
    EXPECT_EQ(pixel({4, view.viewport()->height() / 2}).rgb(), background.rgb());
    // The bar's capsules stand out from the background behind them, dark on dark and light on light.
    const QRect toolGroup = bar->toolButton(MarkupTool::highlight)->parentWidget()->geometry().translated(bar->pos());
    const QColor capsule = pixel(QPoint(toolGroup.left() + 12, toolGroup.top() + 3));
    EXPECT_NE(capsule.rgb(), background.rgb());
    EXPECT_EQ(capsule.lightness() < 128, dark);
    // The chosen tool is tinted with the accent.
    const QRect chosen = bar->toolButton(MarkupTool::rectangle)->geometry().translated(
        bar->toolButton(MarkupTool::rectangle)->parentWidget()->pos() + bar->pos());
    const QColor tint = pixel(chosen.topLeft() + QPoint(4, 4));
    EXPECT_GT(tint.blue(), tint.red());
    // The hint shows words.
    const QRect hint = bar->toolHint()->geometry();
    int differing = 0;
    const QColor hintBase = pixel(QPoint(hint.left() + 6, hint.center().y()));
    for (int x = hint.left() + 10; x < hint.right() - 10; ++x)
        differing += pixel(QPoint(x, hint.center().y())) != hintBase;
    EXPECT_GT(differing, 10);
    // The dashed outline stands around the selected rectangle.
    ASSERT_NE(view.selectionOutline(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasScreenshot, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

// The view as a person sees it (the X server's screen under xvfb-run), saved under `name`.
QImage saveShot(TolvaPDFView& view, const QString& name)
{
    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage shot = onXServer ? view.screen()->grabWindow(view.winId()).toImage() : view.grab().toImage();
    shot = shot.convertToFormat(QImage::Format_RGB32);
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    shot.save(QDir(folder).filePath(name + (onXServer ? QStringLiteral("-xvfb.png") : QStringLiteral(".png"))));
    return shot;
}

// The colour in the shot at a page point.
QColor pixelAt(const QImage& shot, TolvaPDFView& view, const PDFPage& page, const Point& point)
{
    const double ratio = shot.width() / double(view.width());
    const QPointF inView = view.convertPointFromPage(point, page);
    return QColor(shot.pixel((QPointF(view.viewport()->mapTo(&view, inView.toPoint())) * ratio).toPoint()));
}

// Every kind of markup drawn with the pointer, as a person would: text marked three ways, ink, a
// rectangle, an oval, a line, a note and a text box.
TEST(CanvasDrawingScreenshot, EveryMarkupKindDrawnWithThePointer)
{
    test::CanvasFixture f(reportPages());
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));
    TolvaPDFView& view = f.show({900, 1000});
    view.setPalette(lightPalette());
    const auto page = view.document()->page(0);
    view.goToPage(page);
    DocumentSession& session = f.session();
    session.setMode(WorkMode::markup);
    const test::Pointer pointer{f, page};
    auto use = [&](MarkupTool tool, InkColor ink) {
        session.selectTool(tool);
        session.setInkColor(ink);
    };

    use(MarkupTool::highlight, InkColor::yellow);
    pointer.drag({73, 667}, {330, 667});
    use(MarkupTool::underline, InkColor::blue);
    pointer.drag({73, 651}, {380, 651});
    use(MarkupTool::strikeOut, InkColor::red);
    pointer.drag({73, 635}, {300, 635});
    use(MarkupTool::ink, InkColor::purple);
    pointer.press({90, 280});
    for (int i = 1; i <= 60; ++i)
        pointer.moveTo({90 + i * 5.0, 280 + 18 * std::sin(i / 4.0)});
    pointer.release({390, 280});
    use(MarkupTool::rectangle, InkColor::green);
    pointer.drag({420, 480}, {550, 540});
    use(MarkupTool::oval, InkColor::pink);
    pointer.drag({420, 400}, {550, 460});
    use(MarkupTool::line, InkColor::black);
    session.setStrokeWidth(3);
    pointer.drag({550, 340}, {420, 380});
    use(MarkupTool::note, InkColor::yellow);
    pointer.click({520, 700});
    use(MarkupTool::text, InkColor::blue);
    pointer.click({400, 230});
    ASSERT_NE(view.inlineEditor(), nullptr);
    QTest::keyClicks(view.inlineEditor(), QStringLiteral("Check these figures"));
    QTest::keyClick(view.inlineEditor(), Qt::Key_Return);
    view.select(nullptr);

    const auto kinds = [&] {
        QStringList types;
        for (const auto& annotation : page->annotations())
            types << annotation->type();
        return types;
    }();
    for (const char* kind : {"Highlight", "Underline", "StrikeOut", "Ink", "Square", "Circle", "Line", "Text", "FreeText"})
        EXPECT_TRUE(kinds.contains(QLatin1String(kind))) << kind;
    ASSERT_TRUE(test::waitUntilSharp(view));
    QCoreApplication::processEvents();
    const QImage shot = saveShot(view, QStringLiteral("canvas-markup-kinds"));
    // The highlight tints the paper yellow beside the words; the rectangle's edge is green.
    const QColor highlighted = pixelAt(shot, view, *page, {320, 671});
    EXPECT_GT(highlighted.red(), highlighted.blue() + 60);
    bool greenEdge = false;
    for (double y = 538; y <= 543; y += 0.5) {
        const QColor edge = pixelAt(shot, view, *page, {485, y});
        greenEdge = greenEdge || edge.green() > edge.red() + 40;
    }
    EXPECT_TRUE(greenEdge);
}

// Marks for redaction, hatched over the words and the chart, as redact mode shows them.
TEST(CanvasDrawingScreenshot, HatchedRedactionMarks)
{
    test::CanvasFixture f(reportPages());
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));
    TolvaPDFView& view = f.show({900, 1000});
    view.setPalette(lightPalette());
    const auto page = view.document()->page(0);
    view.goToPage(page);
    DocumentSession& session = f.session();
    session.setMode(WorkMode::redact);
    auto& redaction = session.controller<RedactionModel>();
    const test::Pointer pointer{f, page};
    redaction.setTool(RedactionModel::Tool::area);
    pointer.drag({70, 660}, {250, 677});
    pointer.drag({145, 325}, {255, 525});
    redaction.setTool(RedactionModel::Tool::text);
    pointer.drag({73, 603}, {250, 603});
    EXPECT_EQ(redaction.markCount(), 3);
    ASSERT_TRUE(test::waitUntilSharp(view));
    QCoreApplication::processEvents();
    const QImage shot = saveShot(view, QStringLiteral("canvas-redaction-marks"));
    // One mark once more, four times as large, to judge the hatching by.
    const double ratio = shot.width() / double(view.width());
    const QRectF mark = view.convertRectFromPage(Rect(130, 320, 140, 90), *page);
    const QRect inShot(QPointF(QPointF(view.viewport()->mapTo(&view, mark.topLeft().toPoint())) * ratio).toPoint(),
                       (mark.size() * ratio).toSize());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    shot.copy(inShot).scaled(inShot.size() * 4).save(QDir(folder).filePath(
        QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("canvas-redaction-mark-detail-xvfb.png")
                                                                : QStringLiteral("canvas-redaction-mark-detail.png")));
    // Inside a mark the paper is tinted red; outside it stays white.
    const QColor inMark = pixelAt(shot, view, *page, {147, 330});
    EXPECT_GT(inMark.red(), inMark.blue());
    const QColor paper = pixelAt(shot, view, *page, {450, 150});
    EXPECT_EQ(paper.rgb(), QColor(Qt::white).rgb());
}

}  // namespace
}  // namespace tolva
