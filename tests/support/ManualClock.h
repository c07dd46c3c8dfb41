#pragma once

// A session clock that moves only when a test says so: scheduled actions run, in the order they are
// due, when `advance` passes their time.

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "session/SessionClock.h"

namespace tolva::test {

class ManualClock final : public SessionClock {
public:
    using ms = std::chrono::milliseconds;

    std::shared_ptr<Task> schedule(ms delay, std::function<void()> action) override
    {
        auto task = std::make_shared<Pending>();
        task->due = now_ + std::max(delay, ms(0));
        task->order = next_++;
        task->action = std::move(action);
        pending_.push_back(task);
        return task;
    }

    // Moves the clock on, running every action that falls due on the way (also ones scheduled by
    // the actions themselves).
    void advance(ms by)
    {
        const ms until = now_ + by;
        for (;;) {
            auto due = std::min_element(pending_.begin(), pending_.end(), [](const auto& l, const auto& r) {
                return l->due != r->due ? l->due < r->due : l->order < r->order;
            });
            if (due == pending_.end() || (*due)->due > until)
                break;
            auto task = *due;
            pending_.erase(due);
            now_ = task->due;
            if (!task->cancelled)
                task->action();
        }
        now_ = until;
    }

    ms now() const { return now_; }
    // Actions scheduled and neither run nor cancelled.
    int pendingCount() const
    {
        return int(std::count_if(pending_.begin(), pending_.end(), [](const auto& t) { return !t->cancelled; }));
    }

private:
    struct Pending final : Task {
        void cancel() override { cancelled = true; }
        bool isCancelled() const override { return cancelled; }
        ms due{0};
        long order = 0;
        std::function<void()> action;
        bool cancelled = false;
    };

    ms now_{0};
    long next_ = 0;
    std::vector<std::shared_ptr<Pending>> pending_;
};

}  // namespace tolva::test
