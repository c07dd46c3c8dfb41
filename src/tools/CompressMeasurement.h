#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QObject>

#include "engine/ImageRecompression.h"

namespace tolva {

// A compressed copy of a document as the Reduce File Size sheet shows it, saves it or applies it:
// the bytes, and what the engine did to get them.
struct CompressedCopy {
    QByteArray data;
    CompressionReport report;
};

// Measures what a preset of file-size reduction really saves: a copy of the document's bytes is
// recompressed in the engine off the main thread, and the result is what the sheet then saves or
// applies, byte for byte.
//
// Only the latest request counts. A newer request, or `cancel`, stops the run in flight within an
// image (the engine checks between images) and its result is never reported; one engine run at a
// time, so that choosing presets quickly never lines up several whole-document runs: a request
// made while a stopped run is still winding down waits for it, and a later request takes its place.
// Every request that is not superseded is answered by `measured`, with nothing when the copy could
// not be made, so that the sheet never waits for ever.
//
// Main thread only; the run holds neither this object nor the window's document.
class CompressMeasurement : public QObject {
    Q_OBJECT

public:
    using CancelCheck = std::function<bool()>;
    // Makes the compressed copy of `bytes`, or none; asks `isCancelled` as it goes. Any thread.
    using Compressor = std::function<std::optional<CompressedCopy>(const QByteArray& bytes,
                                                                  const CompressionSettings& settings,
                                                                  const CancelCheck& isCancelled)>;

    // `compressor` none: `compressed`.
    explicit CompressMeasurement(Compressor compressor = {}, QObject* parent = nullptr);
    // A run in flight is stopped; its result finds nobody.
    ~CompressMeasurement() override;

    // The copy: opened in the engine, its images recompressed under the settings, saved in full
    // and written once more by the framework (clean of what no page shows any more), which also
    // checks that it holds every page. None when any step fails or the run is cancelled; the error
    // itself is dropped. Any thread.
    static std::optional<CompressedCopy> compressed(const QByteArray& bytes, const CompressionSettings& settings,
                                                    const CancelCheck& isCancelled = {});

    // Measures `bytes` under `settings`, superseding any earlier request.
    void measure(QByteArray bytes, CompressionSettings settings);
    // Supersedes every request; nothing more is reported.
    void cancel();

    // Whether a request waits for its answer.
    bool isWorking() const { return isWorking_; }
    // Engine runs started and not yet ended, stopped ones included.
    int runsInFlight() const { return running_ ? 1 : 0; }

signals:
    // The answer to the latest request.
    void measured(const std::optional<tolva::CompressedCopy>& result);

private:
    struct Run;
    struct Request {
        QByteArray bytes;
        CompressionSettings settings;
    };

    void start(Request request);
    void runEnded(const std::shared_ptr<Run>& run, std::optional<CompressedCopy> result);

    Compressor compressor_;
    std::shared_ptr<Run> running_;
    std::optional<Request> waiting_;
    bool isWorking_ = false;
};

}  // namespace tolva
