#pragma once

// The line on a terminal that shows how far a long run is: "Reduce PDF File Size: 12 of 40 pages",
// written over itself on standard error. It appears only when standard error is a terminal and the
// run has lasted longer than a moment, and it is wiped before anything else is said.

#include <chrono>
#include <mutex>

#include <QString>

namespace tolva::cli {

class ProgressLine {
public:
    // Shown only with `enabled` (and standard error a terminal).
    ProgressLine(QString title, bool enabled);
    ~ProgressLine();

    // Any thread.
    void update(int done, int total);
    // Wipes the line.
    void finish();

private:
    using Clock = std::chrono::steady_clock;

    QString title_;
    bool enabled_ = false;
    bool isShown_ = false;
    Clock::time_point start_;
    Clock::time_point lastDrawn_;
    std::mutex mutex_;
};

}  // namespace tolva::cli
