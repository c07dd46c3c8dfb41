/*
 * Runs actions after a delay on one-shot Qt timers. Scheduling creates a task whose timer starts
 * at once, and its timeout runs the action from the event loop. Task and timer live separately:
 * dropping the task leaves the action pending.
 */
#include "session/SessionClock.h"

#include <QPointer>
#include <QTimer>

namespace tolva {
namespace {

class TimerTask final : public SessionClock::Task {
public:
    TimerTask(std::chrono::milliseconds delay, std::function<void()> action) : timer_(new QTimer)
    {
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        // The timer deletes itself once it has fired or was cancelled, whoever holds the handle.
        QObject::connect(timer_, &QTimer::timeout, timer_, [timer = timer_, action = std::move(action)] {
            // Deletion waits for the event loop, so this lambda and the action it holds stay alive
            // while the action runs.
            timer->deleteLater();
            action();
        });
        timer_->start(delay);
    }

    ~TimerTask() override = default;

    void cancel() override
    {
        cancelled_ = true;
        if (timer_) {
            timer_->stop();
            timer_->deleteLater();
        }
    }

    bool isCancelled() const override { return cancelled_; }

private:
    // Turns null once the timer is deleted, so a late cancel only sets the flag.
    QPointer<QTimer> timer_;
    bool cancelled_ = false;
};

class EventLoopClock final : public SessionClock {
public:
    std::shared_ptr<Task> schedule(std::chrono::milliseconds delay, std::function<void()> action) override
    {
        return std::make_shared<TimerTask>(delay, std::move(action));
    }
};

}  // namespace

std::shared_ptr<SessionClock> SessionClock::eventLoop()
{
    static const auto clock = std::make_shared<EventLoopClock>();
    return clock;
}

}  // namespace tolva
