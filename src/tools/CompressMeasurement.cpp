/*
 * Makes compressed copies of a document on a pool thread and reports only the answer to the latest
 * request. A request starts a run at once, or waits in a single slot while an earlier run winds
 * down. The run's result returns through the event loop to the main thread, which then starts the
 * waiting request, drops a cancelled result or emits the answer. The cancel flag is the one thing
 * both threads share and change, so it is atomic.
 */
#include "tools/CompressMeasurement.h"

#include <atomic>
#include <span>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "engine/EngineDocument.h"
#include "pdf/PDFDocument.h"

namespace tolva {

struct CompressMeasurement::Run {
    std::atomic<bool> isCancelled = false;
};

CompressMeasurement::CompressMeasurement(Compressor compressor, QObject* parent)
    : QObject(parent),
      compressor_(compressor ? std::move(compressor) : Compressor(&CompressMeasurement::compressed))
{
}

CompressMeasurement::~CompressMeasurement()
{
    if (running_)
        running_->isCancelled = true;
}

std::optional<CompressedCopy> CompressMeasurement::compressed(const QByteArray& bytes,
                                                              const CompressionSettings& settings,
                                                              const CancelCheck& isCancelled)
{
    // Calling an empty std::function throws, so a missing check counts as not cancelled.
    const auto cancelled = [&isCancelled] { return isCancelled && isCancelled(); };
    try {
        std::shared_ptr<EngineDocument> document =
            EngineDocument::open(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
        const int pageCount = document->pageCount();
        CompressedData run = compressedData(*document, settings, {}, isCancelled);
        const CompressionReport report = run.report;
        const std::vector<uint8_t> saved = std::move(run.bytes);
        document.reset();
        // The framework's pass below takes no cancel check, so this is the last chance to skip it.
        if (cancelled())
            return std::nullopt;
        const std::shared_ptr<PDFDocument> written =
            PDFDocument::fromData(QByteArray(reinterpret_cast<const char*>(saved.data()), qsizetype(saved.size())));
        if (!written || written->pageCount() != pageCount)
            return std::nullopt;
        std::optional<QByteArray> data = written->data();
        if (!data || data->isEmpty())
            return std::nullopt;
        return CompressedCopy{std::move(*data), report};
    } catch (const std::exception&) {
        // The engine's errors, a cancelled run and a copy too large for memory alike give nothing.
        return std::nullopt;
    }
}

void CompressMeasurement::measure(QByteArray bytes, CompressionSettings settings)
{
    isWorking_ = true;
    Request request{std::move(bytes), settings};
    if (running_) {
        // One run at a time: this one waits until the stopped run has wound down, unless a later
        // request takes its place first.
        running_->isCancelled = true;
        // With A running, B waits here and C then overwrites B, so only A and C ever reach the
        // compressor.
        waiting_ = std::move(request);
        return;
    }
    start(std::move(request));
}

void CompressMeasurement::cancel()
{
    isWorking_ = false;
    waiting_.reset();
    if (running_)
        running_->isCancelled = true;
}

void CompressMeasurement::start(Request request)
{
    auto run = std::make_shared<Run>();
    running_ = run;
    QThreadPool::globalInstance()->start([compressor = compressor_, request = std::move(request), run,
                                          self = QPointer<CompressMeasurement>(this)] {
        std::optional<CompressedCopy> result;
        try {
            result = compressor(request.bytes, request.settings, [run] { return run->isCancelled.load(); });
        } catch (...) {
            // Whatever went wrong, the request is answered: with nothing.
            result.reset();
        }
        // Posted to the application object, which does not depend on this one still existing.
        // Testing `self` on the main thread, where this object lives, means it cannot be destroyed
        // between the test and the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, result = std::move(result)]() mutable {
                if (self)
                    self->runEnded(run, std::move(result));
            },
            Qt::QueuedConnection);
    });
}

void CompressMeasurement::runEnded(const std::shared_ptr<Run>& run, std::optional<CompressedCopy> result)
{
    if (run != running_)
        return;
    running_.reset();
    if (waiting_) {
        Request next = std::move(*waiting_);
        // A moved-from optional still holds a value, so without this the next run's end would
        // start an emptied request.
        waiting_.reset();
        start(std::move(next));
        return;
    }
    // Also drops a copy that was completed just before the cancel arrived.
    if (run->isCancelled)
        return;
    // Cleared before the signal, so a directly connected slot sees the job idle and may call
    // `measure` again.
    isWorking_ = false;
    emit measured(result);
}

}  // namespace tolva
