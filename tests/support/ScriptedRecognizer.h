#pragma once

// A recogniser for tests of text recognition: it reads one line on every page, and can be told to
// hold on a call until released (so that a test can act while a page is being read) or to fail on
// a call.

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "tools/TextRecognizer.h"

namespace tolva::test {

inline constexpr const char* kRecognized = "Recognized words";

// `holdAt` and `failAt` count calls from 1; 0 for none.
class ScriptedRecognizer final : public TextRecognizer {
public:
    explicit ScriptedRecognizer(int holdAt = 0, int failAt = 0) : holdAt_(holdAt), failAt_(failAt) {}

    std::vector<LineObservation> recognize(const PixelImage& gray, double) override
    {
        std::unique_lock lock(mutex_);
        const int call = ++calls_;
        imageSizes_.emplace_back(gray.width, gray.height);
        if (call == holdAt_) {
            isHeld_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return isReleased_; });
        }
        ++returned_;
        if (call == failAt_)
            throw RecognitionError("The recogniser gave up.");
        return {{kRecognized, {0.1, 0.8}, {0.6, 0.8}, {0.1, 0.83}}};
    }

    bool isHeld() const
    {
        std::lock_guard lock(mutex_);
        return isHeld_;
    }
    void release()
    {
        std::lock_guard lock(mutex_);
        isReleased_ = true;
        changed_.notify_all();
    }
    int returned() const
    {
        std::lock_guard lock(mutex_);
        return returned_;
    }
    std::vector<std::pair<int, int>> imageSizes() const
    {
        std::lock_guard lock(mutex_);
        return imageSizes_;
    }

private:
    const int holdAt_;
    const int failAt_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int calls_ = 0;
    int returned_ = 0;
    bool isHeld_ = false;
    bool isReleased_ = false;
    std::vector<std::pair<int, int>> imageSizes_;
};

}  // namespace tolva::test
