#pragma once

#include <memory>
#include <variant>
#include <vector>

#include <QObject>
#include <QString>

#include "tools/TextRecognizer.h"

namespace tolva {

class DocumentSession;

// Makes the pages of one window's document searchable: each chosen page is copied alone (upright),
// recognised off the main thread and given an invisible text layer by the engine; when every page is
// done, what the engine wrote is put back into the pages through the session, all in one undo step
// "Recognize Text". A page stays the same page with its look, rotation, annotations and form fields,
// and gains text that can be found.
//
// A run is all or nothing up to where it stops: the first page that fails ends it with `Failed`
// and changes nothing; cancelling lets the pages already started finish and applies what is done.
// Pages that left the document meanwhile, or whose content another edit rewrote (a redaction), are
// left as they are.
// The job holds its session weakly: when the window closes during a run, nothing touches it.
//
// One job belongs to one Recognize Text sheet, which makes it, starts it, may cancel it and shows
// its state. Main thread only; results of the workers come back to it through the event loop.
class OCRJob : public QObject {
    Q_OBJECT

public:
    struct Running {
        int done = 0;   // pages processed so far
        int total = 0;  // pages to process
        friend bool operator==(const Running&, const Running&) = default;
    };
    struct Finished {
        int pages = 0;  // pages given a text layer
        int lines = 0;  // lines written into the pages processed
        friend bool operator==(const Finished&, const Finished&) = default;
    };
    struct Failed {
        QString message;  // what the user is told
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    struct Idle {
        friend bool operator==(const Idle&, const Idle&) = default;
    };
    using State = std::variant<Running, Finished, Failed, Idle>;

    struct Options {
        // None: Tesseract in the recognition languages of the settings.
        std::shared_ptr<TextRecognizer> recognizer;
        // Pages recognised at once; 0 for a share of the machine's cores (at most 4).
        int workers = 0;
    };

    explicit OCRJob(QObject* parent = nullptr);
    explicit OCRJob(Options options, QObject* parent = nullptr);
    ~OCRJob() override;

    const State& state() const { return state_; }
    // Whether a run has started and not yet ended.
    bool isRunning() const;

    // Chooses the pages (those that look scanned with `onlyScanned`, else all), sets the state to
    // Running with none done, and returns; the run starts on the next turn of the event loop.
    void start(DocumentSession& session, bool onlyScanned);
    // No further page starts; the pages being recognised finish and what is done is applied.
    void cancel();

signals:
    // Not for a state written again with the same value.
    void stateChanged();

private:
    struct Run;
    struct PageResult;

    // Starts pages while workers are free; ends the run when nothing is left to wait for.
    void feed(const std::shared_ptr<Run>& run);
    void launch(const std::shared_ptr<Run>& run, int position);
    void pageDone(const std::shared_ptr<Run>& run, int position, PageResult result);
    void finish(const std::shared_ptr<Run>& run);
    void setState(State state);

    Options options_;
    State state_ = Idle{};
    // The runs not yet ended (a sheet starts one; an earlier one goes on when another starts), and
    // the latest, which `cancel` stops.
    std::vector<std::shared_ptr<Run>> runs_;
    std::shared_ptr<Run> run_;
};

}  // namespace tolva
