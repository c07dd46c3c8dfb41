/*
 * Checks how CompressMeasurement schedules, cancels and reports runs of a compressor function that
 * works away from the test's thread. Compressors made for the tests, one of which can be held in
 * mid-call, fix the order of events; the later tests run the engine's own compression on documents
 * full of photos. Answers come through the measured signal and are collected in a list, while
 * waitFor lets the test wait for a condition. A run can outlast its request, so isWorking() and
 * runsInFlight() are checked separately.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include <QCoreApplication>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdfium/EngineLock.h"
#include "support/EventLoop.h"
#include "support/GuiApplication.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/ScanFixtures.h"
#include "tools/CompressMeasurement.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::waitFor;

// How soon a cancelled run must have ended: 200 ms, as a person waits for it; ten times that in a
// build under a sanitizer, which runs the engine ten times slower or more.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define TOLVA_SANITIZED_BUILD 1
#endif
#endif
#ifdef TOLVA_SANITIZED_BUILD
constexpr auto kPromptly = 2000ms;
#else
// Bounds only the time from the cancel to the compressor's return; the waits around it have their
// own, far longer limits.
constexpr auto kPromptly = 200ms;
#endif

QByteArray qbytes(const std::vector<uint8_t>& bytes)
{
    // This constructor copies the bytes, so the result stays valid after a temporary vector passed
    // in is gone.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A compressor that answers with the settings' resolution as its bytes, and holds its first call
// until released (and then, cancelled by then, answers nothing, as the engine's would).
class HeldCompressor {
public:
    // The function returned keeps a pointer to this object, which therefore has to outlive every
    // run that may call it. The test declares it before the measurement, so it is destroyed after
    // it.
    CompressMeasurement::Compressor function()
    {
        return [this](const QByteArray&, const CompressionSettings& settings,
                      const CompressMeasurement::CancelCheck& isCancelled) -> std::optional<CompressedCopy> {
            std::unique_lock lock(mutex_);
            // Recorded before the hold, so that the test can see from calls() that the first run
            // has got this far.
            calls_.push_back(settings.maxDPI);
            if (calls_.size() == 1) {
                changed_.notify_all();
                // Waiting gives up the mutex, which lets calls() and release() in meanwhile. The
                // condition is tested before sleeping and after each wake-up, so neither an early
                // release nor a spurious wake-up upsets it.
                changed_.wait(lock, [&] { return released_; });
            }
            // Asked only after the hold, so a request overtaken while its run was held is noticed
            // here.
            if (isCancelled())
                return std::nullopt;
            return CompressedCopy{QByteArray::number(settings.maxDPI), {}};
        };
    }
    void release()
    {
        std::lock_guard lock(mutex_);
        // Stays set for good and is changed under the mutex, so a waiter cannot miss it between
        // its test and its sleep.
        released_ = true;
        changed_.notify_all();
    }
    std::vector<double> calls() const
    {
        // Returns a copy made under the lock, so the caller can compare it while a run adds
        // another entry.
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<double> calls_;
    bool released_ = false;
};

// Collects what a measurement reports, an empty result included, so a run that failed can be told
// from one that was never answered. The connection keeps this object's address, so it has to stay
// in place while the measurement can still emit.
struct Answers {
    explicit Answers(CompressMeasurement& m)
    {
        QObject::connect(&m, &CompressMeasurement::measured,
                         [this](const std::optional<CompressedCopy>& result) { results.push_back(result); });
    }
    std::vector<std::optional<CompressedCopy>> results;
};

TEST(CompressMeasurement, QuickSwitchingRunsTheFirstAndTheLastAndAnswersOnlyTheLast)
{
    test::guiApplication();
    HeldCompressor compressor;
    CompressMeasurement measurement(compressor.function());
    Answers answers(measurement);
    const QByteArray bytes("%PDF");
    measurement.measure(bytes, CompressionSettings::highQuality);
    // The first run must be inside the compressor before the other requests come; otherwise it
    // would not be certain that they find a run under way.
    ASSERT_TRUE(waitFor([&] { return compressor.calls().size() == 1; }));
    measurement.measure(bytes, CompressionSettings::balanced);
    // Replaces the balanced request, which was still waiting and so never reaches the compressor.
    measurement.measure(bytes, CompressionSettings::smallest);
    EXPECT_EQ(measurement.runsInFlight(), 1) << "the later requests wait; the last takes the place of the one before";
    EXPECT_TRUE(measurement.isWorking());
    compressor.release();
    ASSERT_TRUE(waitFor([&] { return !measurement.isWorking(); }));

    // 220 is the resolution of the held first run and 96 that of the last request. The first run
    // gives nothing once released, so the single answer holds the bytes "96".
    EXPECT_EQ(compressor.calls(), (std::vector<double>{220, 96}));
    ASSERT_EQ(answers.results.size(), 1u);
    ASSERT_TRUE(answers.results[0]);
    EXPECT_EQ(answers.results[0]->data, "96");
    EXPECT_EQ(measurement.runsInFlight(), 0);
}

TEST(CompressMeasurement, ARunThatMakesNothingIsAnsweredWithNothing)
{
    test::guiApplication();
    // Three ways to make nothing: an empty result, a standard exception, and a thrown int, which a
    // handler for std::exception alone would not catch.
    const CompressMeasurement::Compressor failing[] = {
        [](const QByteArray&, const CompressionSettings&, const CompressMeasurement::CancelCheck&) {
            return std::optional<CompressedCopy>();
        },
        [](const QByteArray&, const CompressionSettings&,
           const CompressMeasurement::CancelCheck&) -> std::optional<CompressedCopy> { throw std::bad_alloc(); },
        [](const QByteArray&, const CompressionSettings&,
           const CompressMeasurement::CancelCheck&) -> std::optional<CompressedCopy> { throw 42; },
    };
    for (const auto& compressor : failing) {
        CompressMeasurement measurement(compressor);
        Answers answers(measurement);
        measurement.measure("%PDF", CompressionSettings::balanced);
        // The failure has to arrive as an answer with no copy in it; without one, whoever asked
        // would wait for ever.
        ASSERT_TRUE(waitFor([&] { return !answers.results.empty(); }));
        EXPECT_FALSE(answers.results[0]);
        EXPECT_FALSE(measurement.isWorking());
    }

    // The engine's own: bytes that are no PDF give nothing.
    EXPECT_FALSE(CompressMeasurement::compressed("not a PDF", CompressionSettings::balanced));
}

TEST(CompressMeasurement, TheEngineCopyIsSmallerAndHoldsEveryPage)
{
    const QByteArray original = qbytes(test::photoDocument(2, 1200, 1500));
    // Called directly, so it runs on this thread and needs no event loop.
    const auto copy = CompressMeasurement::compressed(original, CompressionSettings::smallest);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->report, (CompressionReport{2, 2, 0}));
    EXPECT_LT(copy->data.size(), original.size() / 4);
    // Opening the copy again shows that the smaller bytes still form a readable document with both
    // pages.
    const auto reopened = PDFDocument::fromData(copy->data);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->pageCount(), 2);
}

// A measurement of a document with many large pictures: pages of other documents are drawn while
// it runs, and once cancelled it stops within an image and lets the engine go.
TEST(CompressMeasurement, PagesAreDrawnWhileItRunsAndACancelledRunEndsPromptly)
{
    test::guiApplication();
    const QByteArray photos = qbytes(test::photoDocument(12, 1400, 1800));
    const auto shown = test::openDocument(test::makePdf({{"BT /F1 24 Tf 72 700 Td (Shown meanwhile) Tj ET"}}));

    // Counted on the run's thread and read on this one, hence atomic; the end time is an optional
    // time point and needs the mutex instead.
    std::atomic<int> checks = 0;
    std::atomic<bool> returned = false;
    std::optional<Clock::time_point> end;
    std::mutex endMutex;
    CompressMeasurement measurement([&](const QByteArray& bytes, const CompressionSettings& settings,
                                        const CompressMeasurement::CancelCheck& isCancelled) {
        // Passes the measurement's own cancel check through unchanged and only counts how often
        // the engine asks.
        auto result = CompressMeasurement::compressed(bytes, settings, [&] {
            ++checks;
            return isCancelled();
        });
        std::lock_guard lock(endMutex);
        // Taken as the compressor returns, so the time measured leaves out how long the test takes
        // to notice the end.
        end = Clock::now();
        returned = true;
        return result;
    });
    Answers answers(measurement);
    measurement.measure(photos, CompressionSettings::smallest);
    // Into the pictures: past the check of every page before the run.
    ASSERT_TRUE(waitFor([&] { return checks > 14 || returned; }, 60000));
    ASSERT_FALSE(returned) << "the run ended before the test could act";

    // Drawing needs the engine while the run is using it. A full run asks 12 + 12 + 12 = 36 times,
    // so a count still below 36 afterwards shows that the page did not have to wait for the whole
    // run.
    const auto drawn = shown->page(0)->thumbnail(QSize(200, 260));
    EXPECT_FALSE(drawn.isNull());
    // Asked once for every page before the run, then before each page and each picture.
    EXPECT_LT(checks, 12 * 3) << "the page was drawn only once every picture was done";

    const Clock::time_point cancelled = Clock::now();
    // The measurement stops counting as working at once, but the run itself ends only when the
    // engine next asks; hence the separate wait for runsInFlight() to reach zero.
    measurement.cancel();
    EXPECT_FALSE(measurement.isWorking());
    ASSERT_TRUE(waitFor([&] { return measurement.runsInFlight() == 0; }, 60000));
    {
        std::lock_guard lock(endMutex);
        ASSERT_TRUE(end);
        EXPECT_LT(*end - cancelled, kPromptly) << "the run went on after it was cancelled";
    }
    // try_lock does not block, so an engine still held would show as a failed check rather than a
    // hang.
    EXPECT_TRUE(engineLock().try_lock());
    engineLock().unlock();
    EXPECT_TRUE(answers.results.empty()) << "a cancelled measurement is never reported";
}

}  // namespace
}  // namespace tolva
