#pragma once

// The one door to PDFium. PDFium is not thread-safe, so every call into it, from the engine and from
// the PDF framework alike, is made while an EngineLock is alive. The lock is recursive: an operation
// may call other operations that take it again on the same thread.
//
// Code that runs inside its caller's hold of the lock says so with EngineLock::assertHeld(): in a
// checked build (a debug build, or TOLVA_LOCK_CHECKS) a call without the lock stops the program there
// and names the function, so a rule that used to live in a comment is tested by every run. The
// accessors that hand out raw PDFium handles (PDFiumDocument, PDFiumPage, EngineDocument, EnginePage)
// check their callers the same way.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <source_location>

namespace tolva {

// The process-wide recursive mutex behind EngineLock. It counts how deep the calling thread holds it,
// so that code can ask whether it runs under the lock, and how many threads wait for it.
class EngineMutex {
public:
    void lock();
    bool try_lock();
    void unlock();
    // Takes the mutex for work that nobody waits for: first lets every thread that waits for it now
    // go ahead, and waits until no other work has held it for a moment (work made of many short
    // holds, such as an edit, goes on without waiting for background work between them). A thread
    // that holds it already takes it again at once.
    void lockInBackground();
    // Whether the calling thread holds the mutex.
    bool isHeldByThisThread() const;
    // How many threads wait for the mutex with lock() at this moment.
    int waitingThreads() const { return waiting_.load(std::memory_order_acquire); }

private:
    std::recursive_mutex mutex_;
    std::atomic<int> waiting_{0};
    // When work other than background work last let go of the mutex (steady clock, nanoseconds).
    std::atomic<int64_t> lastReleased_{0};
};

class EngineLock {
public:
    // Background work (reading ahead what the user may ask for later) gives way to every other
    // thread between its steps: the user's own work never waits for more than one step of it.
    enum class Priority { normal, background };

    // Takes the process-wide lock and starts PDFium if this is the first use in the process.
    EngineLock();
    explicit EngineLock(Priority priority);
    ~EngineLock();

    EngineLock(const EngineLock&) = delete;
    EngineLock& operator=(const EngineLock&) = delete;

    // How many times PDFium was started in this process (0 before the first use, then 1 for good).
    static int startCount();

    // Whether the calling thread holds the lock.
    static bool isHeld();
    // For code that relies on its caller's hold of the lock: in a checked build, a call without it
    // ends the program with a message that names `where`. Nothing at all in other builds.
    static void assertHeld(std::source_location where = std::source_location::current())
    {
#if defined(TOLVA_LOCK_CHECKS) || !defined(NDEBUG)
        if (!isHeld())
            lockNotHeld(where);
#else
        (void)where;
#endif
    }

    // For the accessors that hand out a raw PDFium handle: in a checked build, a caller at `where`
    // without the lock ends the program with a message that names it. Nothing at all in other builds.
    static void assertHeldForHandle(std::source_location where)
    {
#if defined(TOLVA_LOCK_CHECKS) || !defined(NDEBUG)
        if (!isHeld())
            handleWithoutLock(where);
#else
        (void)where;
#endif
    }

private:
    [[noreturn]] static void lockNotHeld(const std::source_location& where);
    [[noreturn]] static void handleWithoutLock(const std::source_location& where);

    std::unique_lock<EngineMutex> hold_;
};

// Lets go of every hold the calling thread has on the lock, for the life of the object, and takes
// them back, as deep as before, when it ends: for long work on pixels or bytes alone in the middle of
// an operation on an engine document that no other thread can reach (the caller's own copy), so that
// the page views and other documents are not kept waiting meanwhile. Nothing of PDFium may be used
// while it lives; handles of that private document stay valid, since nobody else touches it.
class EngineUnlock {
public:
    EngineUnlock();
    ~EngineUnlock();

    EngineUnlock(const EngineUnlock&) = delete;
    EngineUnlock& operator=(const EngineUnlock&) = delete;

private:
    int depth_ = 0;
};

// The lock itself, for code that must hold it across a wait (std::condition_variable_any and the like).
EngineMutex& engineLock();

}  // namespace tolva
