#pragma once

// The one door to PDFium. PDFium is not thread-safe, so every call into it, from the engine and from
// the PDF framework alike, is made while an EngineLock is alive. The lock is recursive: an operation
// may call other operations that take it again on the same thread.

#include <mutex>

namespace tolva {

class EngineLock {
public:
    // Takes the process-wide lock and starts PDFium if this is the first use in the process.
    EngineLock();
    ~EngineLock();

    EngineLock(const EngineLock&) = delete;
    EngineLock& operator=(const EngineLock&) = delete;

    // How many times PDFium was started in this process (0 before the first use, then 1 for good).
    static int startCount();

private:
    std::unique_lock<std::recursive_mutex> hold_;
};

// The lock itself, for code that must hold it across a wait (std::condition_variable_any and the like).
std::recursive_mutex& engineLock();

}  // namespace tolva
