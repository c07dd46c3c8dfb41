#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tolva {

// The session's timers (the toast's 5 seconds, the search pause): actions that run on the main
// thread after a delay unless they were cancelled first. Behind this seam so that tests can run the
// clock themselves.
class SessionClock {
public:
    // A pending action. Destroying the handle does not cancel it; `cancel` does.
    class Task {
    public:
        virtual ~Task() = default;
        virtual void cancel() = 0;
        virtual bool isCancelled() const = 0;
    };

    virtual ~SessionClock() = default;
    // Runs `action` on the main thread after `delay` (on a monotonic clock), unless cancelled.
    virtual std::shared_ptr<Task> schedule(std::chrono::milliseconds delay, std::function<void()> action) = 0;

    // Qt's timers on the main thread's event loop.
    static std::shared_ptr<SessionClock> eventLoop();
};

}  // namespace tolva
