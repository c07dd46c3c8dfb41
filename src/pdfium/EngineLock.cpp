#include "pdfium/EngineLock.h"

#include <cstdio>
#include <cstdlib>

#include <fpdfview.h>

namespace tolva {
namespace {

// Both are read and written only with the lock held.
bool started = false;
int starts = 0;

// How deep the calling thread holds the engine mutex. There is one mutex in the process, so one
// counter per thread says it all.
thread_local int holdDepth = 0;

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
    mutex_.lock();
    ++holdDepth;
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
    --holdDepth;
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
