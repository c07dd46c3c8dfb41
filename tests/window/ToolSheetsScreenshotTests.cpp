// Pictures of the document tools over their window as a person sees them: the scan banner over a
// scanned letter, the Recognize Text sheet while it reads and once it has, and the Reduce File Size
// sheet with a measured result. Kept as artifacts of the test run (TOLVA_SCREENSHOT_DIR, else the
// working folder), not compared pixel for pixel; a few things a person would notice are checked.
// Under xvfb-run they are real screenshots of the X server's screen.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "canvas/TolvaPDFView.h"
#include "pdf/view/ViewTesting.h"
#include "preferences/AppAppearance.h"
#include "support/EventLoop.h"
#include "support/ScanFixtures.h"
#include "support/ScriptedRecognizer.h"
#include "tools/view/CompressSheet.h"
#include "tools/view/OCRSheet.h"
#include "tools/view/ScanBanner.h"
#include "window/WindowFixture.h"

namespace tolva {
namespace {

using test::waitFor;

void wait(int ms)
{
    waitFor([] { return false; }, ms);
}

bool onXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The window with the sheet over it, as on the screen: the X server's picture of the window's
// place, or offscreen the window's own picture with the sheet's drawn where it stands.
QImage picture(QWidget& window, QWidget* sheet = nullptr)
{
    wait(300);
    QImage shot;
    if (onXServer()) {
        const QRect frame = window.frameGeometry();
        shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    } else {
        shot = window.grab().toImage();
        if (sheet) {
            QPainter painter(&shot);
            const double ratio = shot.width() / double(window.width());
            painter.scale(ratio, ratio);
            painter.drawImage(sheet->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)),
                              sheet->grab().toImage());
        }
    }
    return shot.convertToFormat(QImage::Format_RGB32);
}

void save(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    const QString file = name + (onXServer() ? QStringLiteral("-xvfb.png") : QStringLiteral(".png"));
    EXPECT_TRUE(image.save(QDir(folder).filePath(file)));
}

// A scanned letter of a few lines: what a scanner makes of a page of text.
std::shared_ptr<PDFDocument> scannedLetter()
{
    return test::openDocument(test::scannedDocument({{{"Dear Ms Lindqvist,", "",
                                                       "Thank you for your letter of 3 March about the lease",
                                                       "of the workshop in Harbour Street. We are glad to",
                                                       "confirm the terms we discussed on the telephone.",
                                                       "", "Kind regards,", "Tomas Berg"},
                                                      14,
                                                      150}}));
}

TEST(ToolSheetScreenshot, ScanBannerAndRecognizeTextSheet)
{
    test::widgetApplication();
    QApplication::setPalette(lightPalette());
    test::WindowFixture f(scannedLetter());
    f.scannedPages = [](const PDFDocument&, int limit) {
        std::set<int> pages;
        for (int i = 0; i < limit; ++i)
            pages.insert(i);
        return pages;
    };
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));
    DocumentWindow& window = f.show({1000, 760});
    window.setWindowTitle(QStringLiteral("letter-scan.pdf"));
    f.clock->advance(std::chrono::milliseconds(0));
    ASSERT_TRUE(test::waitUntilSharp(*window.canvas()));
    auto* banner = qobject_cast<ScanBanner*>(window.modeOverlay());
    ASSERT_NE(banner, nullptr);
    const QImage withBanner = picture(window);
    save(withBanner, QStringLiteral("scan-banner"));
    // The banner stands on its own glass: light behind its text, the button in the accent.
    EXPECT_TRUE(banner->isVisible());
    EXPECT_GT(banner->width(), banner->textLabel()->width());

    const auto recognizer = std::make_shared<test::ScriptedRecognizer>(1);
    OCRSheet sheet(window.session(), OCRJob::Options{recognizer, 1}, &window);
    sheet.open();
    sheet.recognize();
    ASSERT_TRUE(waitFor([&] { return recognizer->isHeld(); }));
    save(picture(window, &sheet), QStringLiteral("ocr-sheet-running"));
    EXPECT_EQ(sheet.progressLabel()->text(), "Page 1 of 1");

    recognizer->release();
    ASSERT_TRUE(waitFor([&] { return std::holds_alternative<OCRJob::Finished>(sheet.job().state()); }));
    save(picture(window, &sheet), QStringLiteral("ocr-sheet-finished"));
    EXPECT_EQ(sheet.resultLabel()->text(), "Recognized 1 line on 1 page.");
    sheet.finish();
    EXPECT_FALSE(window.session().isScan());
}

TEST(ToolSheetScreenshot, ReduceFileSizeSheetWithAMeasuredResult)
{
    test::widgetApplication();
    QApplication::setPalette(lightPalette());
    test::WindowFixture f(test::openDocument(test::photoDocument(3, 1600, 2000)));
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));
    DocumentWindow& window = f.show({1000, 760});
    window.setWindowTitle(QStringLiteral("photos.pdf"));
    ASSERT_TRUE(test::waitUntilSharp(*window.canvas()));
    CompressSheet sheet(window.session(), {}, {}, &window);
    sheet.open();
    ASSERT_TRUE(waitFor([&] { return !sheet.isWorking(); }, 60000));
    ASSERT_TRUE(sheet.measuredResult());
    save(picture(window, &sheet), QStringLiteral("compress-sheet-measured"));
    EXPECT_TRUE(sheet.savingLabel()->text().endsWith(QStringLiteral("% smaller")));
    EXPECT_TRUE(sheet.compressButton()->isEnabled());
    sheet.reject();
}

}  // namespace
}  // namespace tolva
