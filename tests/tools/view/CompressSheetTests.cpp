/*
 * Drives the compress sheet through its buttons and keys and checks what it shows, saves and
 * applies. Apart from the test of the saving texts, each test builds a fixture holding a session
 * and a sheet, shows the sheet to start a measurement, and waits for a state before asserting on
 * it. All sheets but one measure with a fake compressor, which records the resolutions it is asked
 * for under a mutex, because a held run and the test's checks overlap. The fake has to be declared
 * before the fixture, since the function it hands out points back at it.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "canvas/CanvasColors.h"
#include "canvas/SheetStyle.h"
#include "pdf/PDFPage.h"
#include "session/ByteCountText.h"
#include "session/SessionFixture.h"
#include "support/EventLoop.h"
#include "support/ScanFixtures.h"
#include "support/WidgetApplication.h"
#include "tools/view/CompressSheet.h"

namespace tolva {
namespace {

using Preset = CompressSheet::Preset;
using test::waitFor;

// A base class rather than a member, so that listing it first in a fixture creates the application
// before the other bases and before any widget member. Qt cannot construct a QWidget without one.
struct WidgetsFirst {
    WidgetsFirst() { test::widgetApplication(); }
};

// A compressor that stands in for the engine: its copy is the document's bytes cut to a share of
// their size, with the preset's resolution in front; its first call can be held until released.
class FakeCompressor {
public:
    explicit FakeCompressor(double share, bool holdsFirst = false) : share_(share), holdsFirst_(holdsFirst) {}

    // The returned function captures this, so the FakeCompressor must outlive each run that may
    // still call it.
    CompressMeasurement::Compressor function()
    {
        return [this](const QByteArray& bytes, const CompressionSettings& settings,
                      const CompressMeasurement::CancelCheck& isCancelled) -> std::optional<CompressedCopy> {
            // Held for the whole call, so calls run one after another. While a call waits below,
            // the condition variable gives the mutex up, which lets calls() and release() in from
            // the test.
            std::unique_lock lock(mutex_);
            calls_.push_back(settings.maxDPI);
            // The call has just recorded itself, so a size of 1 means the first one. The released_
            // predicate also covers a release() that comes before the wait, and spurious wake-ups.
            if (holdsFirst_ && calls_.size() == 1)
                changed_.wait(lock, [&] { return released_; });
            // Asked after the hold, so a run cancelled while it was held yields no copy once
            // released.
            if (isCancelled() || share_ < 0)
                return std::nullopt;
            // The resolution in front lets a test tell from the bytes alone which preset produced
            // a result.
            QByteArray copy = QByteArray::number(settings.maxDPI) + ' ';
            // The prefix counts towards the share: 1,000 bytes at 0.75 and 150 dpi give "150 "
            // plus 746 document bytes, 750 in all.
            copy += bytes.left(qsizetype(bytes.size() * share_) - copy.size());
            return CompressedCopy{copy, {}};
        };
    }
    void release()
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    std::vector<double> calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    const double share_;  // below 0: no copy
    const bool holdsFirst_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<double> calls_;
    bool released_ = false;
};

// WidgetsFirst stands before SessionFixture because bases are built in the order listed. Without a
// pdf the document is two short text pages; an empty compressor or panel is handed on to the sheet
// as it is.
struct SheetFixture : WidgetsFirst, test::SessionFixture {
    SheetFixture(CompressMeasurement::Compressor compressor, CompressSheet::SavePanel panel = {},
                 std::shared_ptr<PDFDocument> pdf = nullptr)
        : SessionFixture(pdf ? std::move(pdf) : test::textDocument({{"A page"}, {"Another page"}})),
          sheet(session(), std::move(compressor), std::move(panel))
    {
    }

    // True as well when a measurement ended without a result, so tests that need the copy check
    // measuredResult() separately.
    bool measured() const { return !sheet.isWorking(); }

    CompressSheet sheet;
};

TEST(CompressSheet, SavingTexts)
{
    // The percentage is the share of bytes saved: 50,000 of 200,000 is 25 %, while 5,000 of
    // 1,000,000 is 0.5 % and falls under the limit. 99 of 200 is 49.5 %, shown as 50.
    const struct {
        int64_t before, after;
        const char* text;
        bool isSaving;
    } cases[] = {
        {200'000, 150'000, "25% smaller", true},
        {1'000'000, 995'000, "Already compact", false},
        // Exactly 1 % is no saving worth the name; a byte more is.
        {100'000, 99'000, "Already compact", false},
        {100'000, 98'999, "1% smaller", true},
        // A half rounds up.
        {200, 101, "50% smaller", true},
        {1'000, 1'000, "Already compact", false},
        {1'000, 1'400, "Already compact", false},
        // A size before of 0 or 1 divides by 1.
        {0, 0, "100% smaller", true},
        {1, 1, "Already compact", false},
    };
    for (const auto& c : cases) {
        const auto [text, isSaving] = CompressSheet::savingText(c.before, c.after);
        EXPECT_EQ(text, c.text) << c.before << " → " << c.after;
        EXPECT_EQ(isSaving, c.isSaving) << c.before << " → " << c.after;
    }
}

TEST(CompressSheet, OpeningMeasuresBalancedOnceAndShowsTheResult)
{
    FakeCompressor compressor(0.75);
    SheetFixture f(compressor.function());
    CompressSheet& sheet = f.sheet;
    EXPECT_EQ(compressor.calls().size(), 0u) << "nothing is measured before the sheet shows";
    sheet.show();
    // Checked straight after show(), before the wait below, so the working state must already be
    // set when show() returns.
    EXPECT_TRUE(sheet.isWorking());
    EXPECT_TRUE(sheet.measuringLabel()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    EXPECT_FALSE(sheet.compressButton()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return f.measured(); }));

    const int64_t before = f.session().pdf().data()->size();
    EXPECT_EQ(sheet.originalSize(), before);
    EXPECT_EQ(sheet.originalSizeLabel()->text(), byteCountText(before));
    EXPECT_FALSE(sheet.measuringLabel()->isVisibleTo(&sheet));
    // Fatal on failure, because the next lines dereference the result.
    ASSERT_TRUE(sheet.measuredResult());
    EXPECT_EQ(sheet.resultSizeLabel()->text(), byteCountText(sheet.measuredResult()->data.size()));
    EXPECT_EQ(sheet.savingLabel()->text(), "25% smaller");
    EXPECT_EQ(sheet.savingLabel()->palette().color(QPalette::WindowText), sheetStyle::systemGreen(sheet.palette()));
    EXPECT_TRUE(sheet.saveButton()->isEnabled());
    EXPECT_TRUE(sheet.compressButton()->isEnabled());

    // The chosen preset again measures nothing.
    sheet.presetButton(Preset::balanced)->click();
    // A click is handled before it returns, so a newly started measurement would already show
    // here.
    EXPECT_FALSE(sheet.isWorking());
    EXPECT_EQ(compressor.calls(), (std::vector<double>{150}));
}

TEST(CompressSheet, AResultNoSmallerCanOnlyBeSavedAndANearlyEqualOneStillApplied)
{
    // At 0.996 the copy saves 0.4 %: too little to be called a saving, yet still smaller, so it
    // may be applied. At 1.0 the sizes are equal and applying is refused, while saving a copy
    // stays possible.
    const struct {
        double share;
        const char* text;
        bool compresses;
    } cases[] = {
        {0.996, "Already compact", true},
        {1.0, "Already compact", false},
    };
    for (const auto& c : cases) {
        FakeCompressor compressor(c.share);
        SheetFixture f(compressor.function());
        f.sheet.show();
        ASSERT_TRUE(waitFor([&] { return f.measured(); }));
        EXPECT_EQ(f.sheet.savingLabel()->text(), c.text);
        EXPECT_EQ(f.sheet.savingLabel()->palette().color(QPalette::WindowText),
                  canvasColors::secondary(f.sheet.palette()));
        EXPECT_TRUE(f.sheet.saveButton()->isEnabled());
        EXPECT_EQ(f.sheet.compressButton()->isEnabled(), c.compresses);
    }
}

TEST(CompressSheet, AQuickSwitchShowsOnlyTheLastPreset)
{
    FakeCompressor compressor(0.5, true);
    SheetFixture f(compressor.function());
    CompressSheet& sheet = f.sheet;
    sheet.show();
    // Waits until the first run is inside the compressor, so that both clicks below reach a
    // measurement in progress.
    ASSERT_TRUE(waitFor([&] { return compressor.calls().size() == 1; }));
    sheet.presetButton(Preset::high)->click();
    sheet.presetButton(Preset::smallest)->click();
    EXPECT_EQ(sheet.preset(), Preset::smallest);
    EXPECT_TRUE(sheet.presetButton(Preset::smallest)->isChecked());
    EXPECT_FALSE(sheet.presetButton(Preset::balanced)->isChecked());
    EXPECT_TRUE(sheet.measuringLabel()->isVisibleTo(&sheet));
    // Three presets have been chosen by now, but a new run does not start beside the held one.
    EXPECT_EQ(sheet.measurement().runsInFlight(), 1);
    compressor.release();
    ASSERT_TRUE(waitFor([&] { return f.measured(); }));

    // "High Quality" never ran: it was superseded while the first run wound down.
    EXPECT_EQ(compressor.calls(), (std::vector<double>{150, 96}));
    ASSERT_TRUE(sheet.measuredResult());
    EXPECT_TRUE(sheet.measuredResult()->data.startsWith("96 "));
}

TEST(CompressSheet, AFailedMeasurementShowsNoResultAndDisablesBothButtons)
{
    // A negative share returns no copy although nobody cancelled, which is how a failed
    // compression looks to the sheet.
    FakeCompressor compressor(-1);
    SheetFixture f(compressor.function());
    f.sheet.show();
    ASSERT_TRUE(waitFor([&] { return f.measured(); }));
    EXPECT_FALSE(f.sheet.measuredResult());
    EXPECT_FALSE(f.sheet.measuringLabel()->isVisibleTo(&f.sheet)) << "never measuring for ever";
    EXPECT_FALSE(f.sheet.resultSizeLabel()->isVisibleTo(&f.sheet));
    EXPECT_FALSE(f.sheet.savingLabel()->isVisibleTo(&f.sheet));
    EXPECT_TRUE(f.sheet.originalSizeLabel()->isVisibleTo(&f.sheet));
    EXPECT_FALSE(f.sheet.saveButton()->isEnabled());
    EXPECT_FALSE(f.sheet.compressButton()->isEnabled());
    // Return does nothing while "Compress This Document" is disabled.
    QTest::keyClick(&f.sheet, Qt::Key_Return);
    EXPECT_TRUE(f.sheet.isVisible());
    EXPECT_TRUE(f.sheet.cancelButton()->isEnabled());
}

TEST(CompressSheet, EscapeCancelsTheMeasurementAndCloses)
{
    FakeCompressor compressor(0.5, true);
    SheetFixture f(compressor.function());
    f.sheet.show();
    ASSERT_TRUE(waitFor([&] { return compressor.calls().size() == 1; }));
    QTest::keyClick(&f.sheet, Qt::Key_Escape);
    EXPECT_FALSE(f.sheet.isVisible());
    EXPECT_EQ(f.sheet.result(), QDialog::Rejected);
    // The call is still held at this point: cancelling ends the work for the sheet at once, while
    // the run itself stays in flight until the compressor returns.
    EXPECT_FALSE(f.sheet.measurement().isWorking());
    compressor.release();
    // Waiting for the run to return makes the next check meaningful: a late return must not bring
    // a result back.
    ASSERT_TRUE(waitFor([&] { return f.sheet.measurement().runsInFlight() == 0; }));
    EXPECT_FALSE(f.sheet.measuredResult());
    EXPECT_EQ(f.session().revision(), 0);
}

// The engine's copy of a document with large pictures, applied with Return: every page stays the
// same page, now drawing the smaller pictures, in one undo step.
TEST(CompressSheet, ReturnCompressesTheDocumentInOneUndoStep)
{
    SheetFixture f({}, {}, test::openDocument(test::photoDocument(2, 1200, 1500)));
    const auto first = f.session().pdf().page(0);
    f.sheet.show();
    // Real compression of pictures runs here instead of the fake, hence the explicit time limit.
    ASSERT_TRUE(waitFor([&] { return f.measured(); }, 60000));
    ASSERT_TRUE(f.sheet.measuredResult());
    EXPECT_TRUE(f.sheet.compressButton()->isEnabled());
    // Read before Return closes the sheet, so the toast is compared with the size that was
    // measured.
    const int64_t after = f.sheet.measuredResult()->data.size();
    QTest::keyClick(&f.sheet, Qt::Key_Return);
    EXPECT_FALSE(f.sheet.isVisible());
    EXPECT_EQ(f.sheet.result(), QDialog::Accepted);
    EXPECT_EQ(f.session().pdf().page(0), first);
    EXPECT_EQ(f.undo.undoActionName(), "Compress");
    EXPECT_EQ(f.session().toast(),
              "Compressed: " + byteCountText(f.sheet.originalSize()) + " → " + byteCountText(after));
    // originalSize() must still be the size from before compression; if it followed the document,
    // this comparison could not hold.
    EXPECT_LT(f.session().pdf().data()->size(), f.sheet.originalSize() / 2);
}

TEST(CompressSheet, SaveAsCopyWritesTheResultOrSaysWhyNot)
{
    // The panel below captures both strings by reference. Changing answer decides what the next
    // click on Save gets back, and leaving it unset plays a cancelled panel.
    QString offered;
    QString answer;
    FakeCompressor compressor(0.5);
    SheetFixture f(compressor.function(), [&](QWidget*, const QString& suggested) {
        offered = suggested;
        return answer;
    });
    // Supplies the folder and base name for the suggestion: Report.pdf becomes "Report
    // (Compressed).pdf" beside it. No file is written under this name.
    f.session().setFileURL(QString::fromStdString((f.dir / "Report.pdf").string()));
    f.sheet.show();
    ASSERT_TRUE(waitFor([&] { return f.measured(); }));

    // Cancelled panel: nothing happens.
    f.sheet.saveButton()->click();
    EXPECT_EQ(offered, QString::fromStdString((f.dir / "Report (Compressed).pdf").string()));
    EXPECT_TRUE(f.sheet.isVisible());
    // Also the baseline for the next step: a toast found there must come from the failed write.
    EXPECT_TRUE(f.session().toast().isEmpty());

    // A folder that is not there: the reason as a toast, the sheet and its result stay.
    answer = QString::fromStdString((f.dir / "missing" / "Copy.pdf").string());
    f.sheet.saveButton()->click();
    EXPECT_TRUE(f.sheet.isVisible());
    EXPECT_FALSE(f.session().toast().isEmpty());
    EXPECT_TRUE(f.sheet.measuredResult());
    EXPECT_TRUE(f.sheet.saveButton()->isEnabled());

    // Over an existing file: replaced whole by the measured bytes.
    answer = offered;
    {
        // The inner scope destroys the QFile, which flushes and closes it before the sheet writes
        // to the same path.
        QFile old(answer);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the file that was there");
    }
    const QByteArray measured = f.sheet.measuredResult()->data;
    f.sheet.saveButton()->click();
    EXPECT_FALSE(f.sheet.isVisible());
    EXPECT_EQ(f.sheet.result(), QDialog::Accepted);
    QFile written(answer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), measured);
    // Hidden files are listed too, so a leftover temporary with a leading dot and the report's
    // name would be found.
    EXPECT_EQ(QDir(QString::fromStdString(f.dir.path().string())).entryList({"*Report*"}, QDir::Files | QDir::Hidden),
              QStringList{"Report (Compressed).pdf"})
        << "no temporary file is left beside it";
    // Saving a copy leaves the session's own document unedited.
    EXPECT_EQ(f.session().revision(), 0);
}

}  // namespace
}  // namespace tolva
