#pragma once

#include <functional>
#include <memory>
#include <variant>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "pdf/PDFDocument.h"
#include "tools/CompareModel.h"

namespace tolva {

// Works a comparison out off the main thread: opens the other file's bytes (through the probe
// process, so that a hostile file cannot take the application down), reads the pages of both
// documents, finds the edit script and forms the runs, and makes the `CompareModel` back on the
// main thread. The main thread is never held up while this runs; it can be cancelled at any time,
// and the search gives up past its limits rather than taking minutes and gigabytes.
//
// Main thread only; the worker's results come back through the event loop. A job destroyed (its
// window closed) while a run is under way stops that run and delivers nothing.
class CompareJob : public QObject {
    Q_OBJECT

public:
    struct Idle {
        friend bool operator==(const Idle&, const Idle&) = default;
    };
    struct Running {
        int done = 0;   // pages read of both documents
        int total = 0;  // 0 until the other file is open
        friend bool operator==(const Running&, const Running&) = default;
    };
    struct Finished {
        std::shared_ptr<CompareModel> model;
        friend bool operator==(const Finished&, const Finished&) = default;
    };
    struct Failed {
        QString message;  // what the user is told
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    struct Cancelled {
        friend bool operator==(const Cancelled&, const Cancelled&) = default;
    };
    using State = std::variant<Idle, Running, Finished, Failed, Cancelled>;

    using Opener = std::function<PDFDocument::OpenResult(const QByteArray& bytes)>;
    struct Options {
        EditScriptLimits limits;
        // None: the probe beside the program, then the document in this process.
        Opener opener;
    };

    explicit CompareJob(QObject* parent = nullptr);
    explicit CompareJob(Options options, QObject* parent = nullptr);
    ~CompareJob() override;

    // What the user is told when the chosen file is no PDF that opens.
    static QString unreadableMessage();

    const State& state() const { return state_; }
    bool isRunning() const { return std::holds_alternative<Running>(state_); }

    // Compares the window's document with the document in `otherBytes` (the file `otherName`).
    // A run still under way is cancelled first. Returns at once with the state Running.
    void start(std::shared_ptr<PDFDocument> original, QByteArray otherBytes, QString otherName);
    // Stops the run under way; the state becomes Cancelled at once and nothing more is delivered.
    void cancel();

signals:
    // Not for a state written again with the same value.
    void stateChanged();

private:
    struct Run;
    struct Outcome;

    void progressed(const std::shared_ptr<Run>& run, int done, int total);
    void ended(const std::shared_ptr<Run>& run, Outcome outcome);
    void setState(State state);

    Options options_;
    State state_ = Idle{};
    std::shared_ptr<Run> run_;
};

}  // namespace tolva
