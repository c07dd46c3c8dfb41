#pragma once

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

private:
    std::unique_ptr<EngineLock> lock_;
};

}  // namespace tolva
