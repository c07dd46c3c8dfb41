/*
 * Holds the engine lock at background priority for as long as a step object lives, and keeps one
 * process-wide time stamp of the user's last activity.
 */
#include "pdf/PDFBackgroundStep.h"

#include <atomic>

#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

using Clock = std::chrono::steady_clock;

// When the user last worked, in the steady clock's ticks; 0 for never.
std::atomic<Clock::rep> lastWork{0};

}  // namespace

PDFBackgroundStep::PDFBackgroundStep() : lock_(std::make_unique<EngineLock>(EngineLock::Priority::background)) {}

PDFBackgroundStep::~PDFBackgroundStep() = default;

void PDFBackgroundStep::userIsWorking()
{
    lastWork.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
}

std::chrono::steady_clock::duration PDFBackgroundStep::sinceUserWorked()
{
    const Clock::rep last = lastWork.load(std::memory_order_acquire);
    // The largest duration exceeds whatever quiet period a caller compares it with; subtracting 0
    // would give the clock's reading since its epoch.
    if (last == 0)
        return Clock::duration::max();
    return Clock::now().time_since_epoch() - Clock::duration(last);
}

}  // namespace tolva
