#pragma once

#include <chrono>
#include <memory>

namespace tolva {

class EngineLock;

// One step of work that nobody waits for, such as reading ahead what the user may ask for later.
// While it lives, the framework's calls on this thread run without waiting for other threads; it
// begins only after every thread that waited for the framework at that moment got its turn. So a
// background job made of short steps (a page each) never keeps the user's own work waiting for more
// than one step.
class PDFBackgroundStep {
public:
    PDFBackgroundStep();
    ~PDFBackgroundStep();
    PDFBackgroundStep(const PDFBackgroundStep&) = delete;
    PDFBackgroundStep& operator=(const PDFBackgroundStep&) = delete;

    // The user is at work (a key, a click, a turn of the wheel): background work that waits for a
    // quiet moment pauses. Any thread.
    static void userIsWorking();
    // How long ago the user last worked; a long time when never.
    static std::chrono::steady_clock::duration sinceUserWorked();

private:
    std::unique_ptr<EngineLock> lock_;
};

}  // namespace tolva
