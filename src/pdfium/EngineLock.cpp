#include "pdfium/EngineLock.h"

#include <fpdfview.h>

namespace tolva {
namespace {

// Both are read and written only with the lock held.
bool started = false;
int starts = 0;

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

std::recursive_mutex& engineLock()
{
    // Created once, thread-safely, and never destroyed, so releases during static destruction still work.
    static auto* lock = new std::recursive_mutex;
    return *lock;
}

EngineLock::EngineLock()
    : hold_(engineLock())
{
    startPdfiumOnce();
}

EngineLock::~EngineLock() = default;

int EngineLock::startCount()
{
    std::lock_guard hold(engineLock());  // asking must not start PDFium
    return starts;
}

}  // namespace tolva
