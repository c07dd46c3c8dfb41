// Pictures of redaction as a person sees it, in the light and the dark look: an office export in
// redact mode with its marks under the redaction bar, the Find & Mark popover, the sheet that asks
// before applying, and the report sheets, clean and with text still found. Kept as artifacts of the
// test run (TOLVA_SCREENSHOT_DIR, else the working folder), not compared pixel for pixel; a few
// things a person would notice are checked. Under xvfb-run they are real screenshots of the X
// server's screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "canvas/CanvasColors.h"
#include "canvas/ToolHint.h"
#include "pdf/PDFPage.h"
#include "pdf/view/ViewTesting.h"
#include "preferences/AppAppearance.h"
#include "redaction/view/ApplyRedactionsSheet.h"
#include "redaction/view/FindAndMark.h"
#include "redaction/view/RedactFixture.h"
#include "redaction/view/RedactionReportSheet.h"
#include "support/EventLoop.h"

namespace tolva {
namespace {

bool onXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void wait(int ms)
{
    test::waitFor([] { return false; }, ms);
}

// What the screen shows of a top-level widget (a window, a sheet, a popover).
QImage shotOf(QWidget& widget)
{
    QImage shot = onXServer() ? widget.screen()->grabWindow(widget.winId()).toImage() : widget.grab().toImage();
    return shot.convertToFormat(QImage::Format_RGB32);
}

// The window with a popup over it, as the screen shows both.
QImage shotWithPopup(QWidget& window, QWidget& popup)
{
    const QRect area = QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
    if (onXServer())
        return window.screen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    QImage shot = shotOf(window);
    const double ratio = shot.width() / double(window.width());
    QPainter painter(&shot);
    painter.scale(ratio, ratio);
    const QImage over = popup.grab().toImage();
    // The popover's own shape: what lies outside its mask is the window's.
    painter.setClipRegion(popup.mask().isEmpty() ? QRegion(popup.rect()).translated(popup.pos() - area.topLeft())
                                                 : popup.mask().translated(popup.pos() - area.topLeft()));
    painter.drawImage(QRectF(QPointF(popup.pos() - area.topLeft()), QSizeF(popup.size())), over);
    return shot;
}

QString keep(const QImage& shot, const QString& name, bool dark)
{
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("%1-%2%3.png")
                                                   .arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                                        onXServer() ? QStringLiteral("-xvfb") : QString()));
    EXPECT_TRUE(shot.save(file));
    return file;
}

QColor pixelAt(const QImage& shot, const QWidget& top, const QWidget& widget, QPoint point)
{
    const double ratio = shot.width() / double(top.width());
    return shot.pixelColor((QPointF(widget.mapTo(&top, point)) * ratio).toPoint());
}

class RedactionScreenshot : public testing::TestWithParam<bool> {};

TEST_P(RedactionScreenshot, TheBarThePopoverAndBothSheets)
{
    const bool dark = GetParam();
    test::widgetApplication();
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    test::RedactFixture f(
        test::openDocument(test::readFile(std::string(TOLVA_TEST_DATA_DIR) + "/office/field-guide.pdf")), {980, 760});
    f.session().setFileURL(QDir::temp().filePath(QStringLiteral("field-guide.pdf")));
    TolvaPDFView& view = *f.view;
    view.move(40, 40);

    // Marks: every "wooden" and every date by Find & Mark, and an area over the opening lines.
    QTest::mouseClick(f.bar->findButton(), Qt::LeftButton);
    FindAndMark& form = *f.bar->findAndMark();
    QTest::keyClicks(form.field(), QStringLiteral("wooden"));
    form.toggle(RedactionPattern::date)->click();
    form.toggle(RedactionPattern::email)->click();
    QTest::mouseClick(form.markAllButton(), Qt::LeftButton);
    ASSERT_GE(form.result().value_or(0), 2);
    ASSERT_TRUE(test::waitUntilSharp(view));
    wait(400);
    QWidget* popover = form.window();
    keep(shotWithPopup(view, *popover), QStringLiteral("redact-find"), dark);
    EXPECT_TRUE(form.resultText().startsWith(QStringLiteral("Marked ")));
    f.bar->setShowsFind(false);

    f.model().addMarks({Rect(110, 600, 300, 28)}, view.document()->page(0));
    f.undo.closeEventGroup();
    ASSERT_TRUE(test::waitUntilSharp(view));
    ASSERT_TRUE(test::waitFor([&] { return f.bar->toolHint()->opacity() >= 1.0; }));
    wait(300);
    const QImage bar = shotOf(view);
    keep(bar, QStringLiteral("redact-marks"), dark);
    // The bar reads the count, Clear is there, and the Apply button stands out in red.
    EXPECT_TRUE(f.bar->countLabel()->text().contains(QStringLiteral(" marks on ")));
    EXPECT_TRUE(f.bar->clearButton()->isVisible());
    const QColor apply = pixelAt(bar, view, *f.bar->applyButton(), {6, f.bar->applyButton()->height() / 2});
    EXPECT_GT(apply.red(), apply.green() + 80) << qPrintable(apply.name());
    // The bar's capsule follows the look.
    const QColor capsule = pixelAt(bar, view, *f.bar->countLabel(), {-3, 2});
    EXPECT_EQ(capsule.lightness() < 128, dark) << qPrintable(capsule.name());

    QTest::mouseClick(f.bar->applyButton(), Qt::LeftButton);
    ApplyRedactionsSheet& confirm = *f.bar->applySheet();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&confirm));
    wait(300);
    const QImage asking = shotOf(confirm);
    keep(asking, QStringLiteral("redact-apply-sheet"), dark);
    EXPECT_TRUE(confirm.detailsToggle()->isChecked());

    QTest::mouseClick(confirm.applyButton(), Qt::LeftButton);
    ASSERT_TRUE(f.bar->reportSheet());
    RedactionReportSheet& report = *f.bar->reportSheet();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
    wait(300);
    keep(shotOf(report), QStringLiteral("redact-report"), dark);
    EXPECT_EQ(report.titleText(), QStringLiteral("Redactions applied and verified"))
        << RedactionReportSheet::leftoversText(report.report()).toStdString();
    QTest::mouseClick(report.doneButton(), Qt::LeftButton);

    // The warning: text still found under some marks, and a copy that could not be saved.
    RedactionReport remains;
    remains.charactersRemoved = 212;
    remains.annotationsRemoved = 1;
    remains.textObjectsRasterized = 2;
    remains.cleaned = {"Removed from the bookmark “The ferry terminal”"};
    remains.leftovers = {"“Harbour” on page 1", "“terminal” in an annotation",
                         "Part of a grouped object under a mark couldn't be removed.", "“lighthouse” on page 2"};
    f.bar->setReport(remains);
    RedactionReportSheet& warning = *f.bar->reportSheet();
    f.savePath = QStringLiteral("/nonexistent-folder/field-guide (Redacted).pdf");
    QTest::mouseClick(warning.saveButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&warning));
    wait(300);
    keep(shotOf(warning), QStringLiteral("redact-report-warning"), dark);
    EXPECT_FALSE(warning.errorText().isEmpty());
    QTest::mouseClick(warning.doneButton(), Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(Look, RedactionScreenshot, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace tolva
