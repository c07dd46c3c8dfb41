// Pictures of a document window as a person sees it: a two-page office-suite export (a walking
// guide with headings, paragraphs and a table) in each work mode, in the light and the dark look.
// Kept as artifacts of the test run (TOLVA_SCREENSHOT_DIR, else the working folder), not compared
// pixel for pixel; a few things a person would notice are checked. Under xvfb-run they are real
// screenshots of the X server's screen.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>

#include "canvas/CanvasColors.h"
#include "canvas/MarkupBar.h"
#include "canvas/TolvaPDFView.h"
#include "canvas/ToolHint.h"
#include "pdf/view/ViewTesting.h"
#include "preferences/AppAppearance.h"
#include "support/EventLoop.h"
#include "window/DocumentToolbar.h"
#include "window/ModePicker.h"
#include "window/PageIndicator.h"
#include "window/TransientMessage.h"
#include "window/WindowFixture.h"

namespace tolva {
namespace {

using test::waitFor;

void wait(int ms)
{
    waitFor([] { return false; }, ms);
}

struct Shot {
    WorkMode mode;
    bool dark;
    // The narrowest window: the mode picker shows symbols.
    bool narrow = false;
};

class WindowScreenshot : public testing::TestWithParam<Shot> {};

TEST_P(WindowScreenshot, OfficeExportInEachMode)
{
    const Shot shot = GetParam();
    test::widgetApplication();
    QApplication::setPalette(shot.dark ? darkPalette() : lightPalette());
    test::WindowFixture f(test::openDocument(test::readFile(std::string(TOLVA_TEST_DATA_DIR) + "/office/field-guide.pdf")));
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));
    DocumentWindow& window = f.show(shot.narrow ? DocumentWindow::minimumContentSize + QSize(0, 120) : QSize(1180, 860));
    window.setWindowTitle(QStringLiteral("field-guide.pdf"));
    DocumentSession& session = window.session();
    session.setMode(shot.mode);
    // What each mode shows while it is being worked in: a paragraph's font notice, a toast.
    if (shot.mode == WorkMode::edit)
        session.setEditNotice(QStringLiteral("“Ω” is not in Liberation Serif: it is drawn in DejaVu Serif"));
    if (shot.mode == WorkMode::read)
        session.showToast(QStringLiteral("Saved “field-guide.pdf”."));
    TolvaPDFView& view = *window.canvas();
    ASSERT_TRUE(test::waitUntilSharp(view));
    if (auto* bar = qobject_cast<MarkupBar*>(window.modeOverlay()))
        ASSERT_TRUE(waitFor([&] { return bar->toolHint()->opacity() >= 1.0; }));
    wait(500);

    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage picture = onXServer ? window.screen()->grabWindow(window.winId()).toImage() : window.grab().toImage();
    picture = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    const QString name = QStringLiteral("window-%1%2-%3%4.png")
                             .arg(rawValue(shot.mode), shot.narrow ? QStringLiteral("-narrow") : QString(),
                                  shot.dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                  onXServer ? QStringLiteral("-xvfb") : QString());
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name)));

    const double ratio = picture.width() / double(window.width());
    auto pixel = [&](const QWidget* widget, const QPoint& point) {
        return QColor(picture.pixel((QPointF(widget->mapTo(&window, point)) * ratio).toPoint()));
    };
    // The canvas background beside the page, in the look's colour.
    EXPECT_EQ(pixel(view.viewport(), {3, view.viewport()->height() / 2}).rgb(),
              canvasColors::canvasBackground(view.palette()).rgb());
    // The toolbar in the window's colour, light or dark with the look.
    const QColor bar = pixel(window.toolbar(), {4, window.toolbar()->height() / 2});
    EXPECT_EQ(bar.lightness() < 128, shot.dark);
    // The chosen mode stands out in the picker: its segment differs from the one beside it.
    ModePicker* picker = window.toolbar()->modePicker();
    EXPECT_TRUE(picker->segment(shot.mode)->isChecked());
    EXPECT_EQ(picker->showsSymbols(), shot.narrow);
    // The indicator sits at the bottom in every mode but pages.
    EXPECT_EQ(window.pageIndicator() != nullptr, shot.mode != WorkMode::pages);
    if (PageIndicator* indicator = window.pageIndicator()) {
        // The bottom of the canvas once more, three times as large, to judge the capsules by.
        const QRect status(QPoint(indicator->x() - 120, indicator->y() - 70), QSize(indicator->width() + 240, indicator->height() + 80));
        const QRect inShot(QPointF(QPointF(view.viewport()->mapTo(&window, status.topLeft())) * ratio).toPoint(), status.size() * ratio);
        picture.copy(inShot)
            .scaled(inShot.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .save(QDir(folder).filePath(QString(name).replace(QStringLiteral("window-"), QStringLiteral("window-status-"))));
        EXPECT_TRUE(indicator->isVisible());
        EXPECT_EQ(indicator->pageButton()->text(), QStringLiteral("1 of 2"));
        const QColor capsule = pixel(indicator, {indicator->width() / 2 - 4, 2});
        EXPECT_EQ(capsule.lightness() < 128, shot.dark);
    }
    if (shot.mode == WorkMode::read) {
        ASSERT_TRUE(window.message()->isShownNow());
        EXPECT_LT(window.message()->geometry().bottom(), window.pageIndicator()->geometry().top());
    }
}

std::vector<Shot> everyShot()
{
    std::vector<Shot> shots;
    for (bool dark : {false, true})
        for (WorkMode mode : allCases<WorkMode>())
            shots.push_back({mode, dark});
    shots.push_back({WorkMode::markup, false, true});
    shots.push_back({WorkMode::markup, true, true});
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Window, WindowScreenshot, testing::ValuesIn(everyShot()),
                         [](const testing::TestParamInfo<Shot>& info) {
                             QString name = rawValue(info.param.mode);
                             name[0] = name[0].toUpper();
                             return (name + (info.param.narrow ? QStringLiteral("Narrow") : QString()) +
                                     (info.param.dark ? QStringLiteral("Dark") : QStringLiteral("Light")))
                                 .toStdString();
                         });

}  // namespace
}  // namespace tolva
