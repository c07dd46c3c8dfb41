#include "pdfium/EngineLock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include <fpdfview.h>

namespace tolva {
namespace {

// Both are read and written only with the lock held.
bool started = false;
int starts = 0;

// How deep the calling thread holds the engine mutex. There is one mutex in the process, so one
// counter per thread says it all.
thread_local int holdDepth = 0;
// Whether the calling thread's outermost hold is background work.
thread_local bool holdsInBackground = false;

// How long the mutex must have been left alone by other work before background work takes it.
constexpr std::chrono::nanoseconds kQuietBeforeBackground = std::chrono::milliseconds(4);

int64_t now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void startPdfiumOnce()
{
    if (started)
        return;
    FPDF_LIBRARY_CONFIG config{};
    config.version = 2;
    config.m_pUserFontPaths = nullptr;
    config.m_pIsolate = nullptr;
    config.m_v8EmbedderSlot = 0;
    FPDF_InitLibraryWithConfig(&config);
    // PDFium is never shut down: documents may be released on any thread until the very end.
    started = true;
    ++starts;
}

}  // namespace

void EngineMutex::lock()
{
    if (holdDepth == 0 && !mutex_.try_lock()) {
        waiting_.fetch_add(1, std::memory_order_acq_rel);
        mutex_.lock();
        waiting_.fetch_sub(1, std::memory_order_acq_rel);
    } else if (holdDepth > 0) {
        mutex_.lock();
    }
    ++holdDepth;
}

void EngineMutex::lockInBackground()
{
    if (holdDepth > 0) {
        mutex_.lock();
        ++holdDepth;
        return;
    }
    // The mutex is not fair: a thread that releases it and takes it again at once would keep the
    // one that waits from ever getting it.
    for (;;) {
        const int64_t quietSince = lastReleased_.load(std::memory_order_acquire) + kQuietBeforeBackground.count();
        if (waiting_.load(std::memory_order_acquire) == 0 && now() >= quietSince)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    mutex_.lock();
    ++holdDepth;
    holdsInBackground = true;
}

bool EngineMutex::try_lock()
{
    if (!mutex_.try_lock())
        return false;
    ++holdDepth;
    return true;
}

void EngineMutex::unlock()
{
    if (--holdDepth == 0) {
        if (!std::exchange(holdsInBackground, false))
            lastReleased_.store(now(), std::memory_order_release);
    }
    mutex_.unlock();
}

bool EngineMutex::isHeldByThisThread() const
{
    return holdDepth > 0;
}

EngineMutex& engineLock()
{
    // Created once, thread-safely, and never destroyed, so releases during static destruction still work.
    static auto* lock = new EngineMutex;
    return *lock;
}

EngineLock::EngineLock()
    : hold_(engineLock())
{
    startPdfiumOnce();
}

EngineLock::EngineLock(Priority priority)
    : hold_(engineLock(), std::defer_lock)
{
    if (priority == Priority::background) {
        engineLock().lockInBackground();
        hold_ = std::unique_lock(engineLock(), std::adopt_lock);
    } else {
        hold_.lock();
    }
    startPdfiumOnce();
}

EngineLock::~EngineLock() = default;

EngineUnlock::EngineUnlock()
    : depth_(holdDepth)
{
    for (int i = 0; i < depth_; ++i)
        engineLock().unlock();
}

EngineUnlock::~EngineUnlock()
{
    for (int i = 0; i < depth_; ++i)
        engineLock().lock();
}

int EngineLock::startCount()
{
    std::lock_guard hold(engineLock());  // asking must not start PDFium
    return starts;
}

bool EngineLock::isHeld()
{
    return engineLock().isHeldByThisThread();
}

void EngineLock::lockNotHeld(const std::source_location& where)
{
    std::fprintf(stderr, "%s:%u: %s runs without the engine lock its callers must hold\n", where.file_name(),
                 unsigned(where.line()), where.function_name());
    std::abort();
}

void EngineLock::handleWithoutLock(const std::source_location& where)
{
    std::fprintf(stderr, "%s:%u: %s uses a PDFium handle without holding the engine lock\n", where.file_name(),
                 unsigned(where.line()), where.function_name());
    std::abort();
}

}  // namespace tolva
