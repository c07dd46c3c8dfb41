// Pictures of the signature views as a person sees them: the capture sheet drawing and typing, and
// a page in sign mode with a placed signature, a date, a check mark and a cross under the sign bar.
// Kept as artifacts of the test run (TOLVA_SCREENSHOT_DIR, else the working folder), not compared
// pixel for pixel; a few pixels are checked. Under xvfb-run they are real screenshots of the X
// server's screen.

#include <functional>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "canvas/CanvasFixture.h"
#include "canvas/FloatingPlacement.h"
#include "canvas/ToolHint.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"
#include "pdf/view/ViewTesting.h"
#include "session/AnnotationEdits.h"
#include "signatures/PlacementAnnotation.h"
#include "signatures/SignatureInks.h"
#include "signatures/SignatureRendering.h"
#include "signatures/SignatureStore.h"
#include "signatures/view/SignBar.h"
#include "signatures/view/SignatureCaptureSheet.h"
#include "signatures/view/SignaturePad.h"

namespace tolva {
namespace {

// "xcb" is the name of Qt's platform plugin for X11.
bool onXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// On an X server the window is read back from the screen, so it must be visible by then. Elsewhere
// the widget is asked to paint itself into a pixmap, which needs no screen. Both are brought to
// one pixel format for the colour check.
QImage shotOf(QWidget& widget)
{
    QImage shot = onXServer() ? widget.screen()->grabWindow(widget.winId()).toImage() : widget.grab().toImage();
    return shot.convertToFormat(QImage::Format_RGB32);
}

// The two kinds of shot get different endings, so a run under X doesn't overwrite the pictures of
// a run without it. A picture that can't be saved fails the test but doesn't stop it.
void keep(const QImage& shot, const QString& name)
{
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(QDir(folder).filePath(name + (onXServer() ? QStringLiteral("-xvfb.png") : QStringLiteral(".png")))));
}

// Keeps the event loop turning for the given time, so that repaints and timers get their chance; a
// plain sleep would hold them up. The short pause in each round keeps the wait from using a full
// processor.
void settle(int ms = 150)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// A signature as a hand writes it: a few loops along a line, in the pad's upward space.
SignatureStrokes handwriting()
{
    SignatureStrokes strokes;
    SignatureStroke first;
    for (int i = 0; i <= 120; ++i) {
        const double t = i / 120.0;
        // t runs from 0 to 1. The faster sine in x swings back at times against the steady move to
        // the right, which makes the loops. The height shrinks from 26 to 26 * 0.4 = 10.4, as
        // writing does towards its end.
        first.push_back({60 + 260 * t + 14 * std::sin(t * 40), 100 + 26 * std::sin(t * 20) * (1 - t * 0.6)});
    }
    strokes.push_back(first);
    strokes.push_back({{70, 78}, {200, 84}, {330, 80}});
    // A single point, so the picture also shows a dot.
    strokes.push_back({{345, 118}});
    return strokes;
}

// Replays strokes as mouse events sent straight to the pad, without the system's pointer. Strokes
// must not be empty, since the first and last points are read unchecked.
void drawOnPad(SignaturePad* pad, const SignatureStrokes& strokes)
{
    for (const SignatureStroke& stroke : strokes) {
        const auto send = [&](QEvent::Type type, QPointF at) {
            // Stroke points have y upwards and widget points downwards; the pad's own conversion
            // is used so that both agree.
            const QPointF p = pad->widgetPoint(at);
            // As in real input, a move names no button as its cause but has the left one held, and
            // a release names the left button with none held any more.
            QMouseEvent event(type, p, pad->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pad, &event);
        };
        send(QEvent::MouseButtonPress, stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i)
            send(QEvent::MouseMove, stroke[i]);
        send(QEvent::MouseButtonRelease, stroke.back());
    }
}

// One sheet is taken through its three methods, with a picture of each.
TEST(SignatureScreenshot, TheCaptureSheetDrawingAndTyping)
{
    test::widgetApplication();
    test::TempDir temp;
    SignatureStore store(QString::fromStdString((temp / "Signatures").string()));
    SignatureCaptureSheet sheet(store);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    drawOnPad(sheet.pad(), handwriting());
    // Clicked after the drawing is done, so the blue found below shows that a change of ink also
    // recolours strokes already on the pad.
    sheet.inkSwatch(1)->click();
    settle();
    ASSERT_TRUE(sheet.saveButton()->isEnabled());
    const QImage draw = shotOf(sheet);
    keep(draw, QStringLiteral("signature-sheet-draw"));
    // Blue ink on the white card.
    const QPoint inPad = sheet.pad()->mapTo(&sheet, sheet.pad()->widgetPoint({200, 84}).toPoint());
    // A shot can have more pixels than the widget has units, on a screen with a device pixel ratio
    // above 1.
    const double ratio = draw.width() / double(sheet.width());
    bool blue = false;
    // Rounding can put the point just beside the thin line, so a few rows above and below are
    // tried until one is blue.
    for (int dy = -3; dy <= 3 && !blue; ++dy) {
        const QColor c = draw.pixelColor(QPoint(int(inPad.x() * ratio), int((inPad.y() + dy) * ratio)));
        blue = c.blue() > c.red() + 40;
    }
    EXPECT_TRUE(blue);

    sheet.setMethod(SignatureCaptureSheet::Method::type);
    sheet.nameField()->setText(QStringLiteral("Ada Lovelace"));
    settle();
    keep(shotOf(sheet), QStringLiteral("signature-sheet-type"));

    sheet.setMethod(SignatureCaptureSheet::Method::image);
    settle();
    keep(shotOf(sheet), QStringLiteral("signature-sheet-image"));
}

// Builds a page as it looks during signing: the signature goes through the store first, as a
// placement takes a stored signature, and then the items are added to the page as annotations.
TEST(SignatureScreenshot, APageWithPlacedItemsUnderTheSignBar)
{
    test::CanvasFixture f(test::letterPages(1));
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));
    TolvaPDFView& view = f.show({820, 700});
    test::TempDir temp;
    SignatureStore store(QString::fromStdString((temp / "Signatures").string()));
    SignatureStrokes strokes = handwriting();
    const auto added = store.add(signatureRendering::pdfDataStrokes(strokes, signatureInks::dark()));
    ASSERT_TRUE(added.signature);

    DocumentSession& session = f.session();
    session.setMode(WorkMode::sign);
    // Taken from the view's own document, so that the annotations land on the page being shown.
    const auto page = view.document()->page(0);
    AnnotationEdits edits(session);
    // Positions are spread out so that the items can be told apart: signature and date side by
    // side at y 560, check mark and cross one above the other at x 80.
    const std::pair<Placement, Point> placed[] = {
        {Placement::ofSignature(*added.signature), {200, 560}},
        {Placement::date(), {330, 560}},
        {Placement::check(), {80, 470}},
        {Placement::cross(), {80, 440}},
    };
    for (const auto& [placement, point] : placed)
        edits.addAnnotation(placements::placementAnnotation(placement, point), page);
    // Leaves a signature waiting to be placed. The checks at the end depend on this: the bar's
    // button is checked and its hint asks for a click.
    session.setPlacement(Placement::ofSignature(*added.signature));

    auto* bar = new SignBar(session, store, view.viewport());
    new FloatingPlacement(bar, view.viewport(), FloatingPlacement::Edge::top, 10);
    bar->show();
    ASSERT_TRUE(test::waitUntilSharp(view));
    // The bar was shown only just before, so events run for longer than the usual 150 ms ahead of
    // the shot.
    settle(600);
    const QImage shot = shotOf(view);
    keep(shot, QStringLiteral("signature-placed-canvas"));
    EXPECT_TRUE(bar->signButton()->isChecked());
    EXPECT_EQ(bar->toolHint()->text(), QStringLiteral("Click where you want to sign"));
}

}  // namespace
}  // namespace tolva
