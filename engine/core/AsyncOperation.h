#pragma once
// AsyncOperation: work that finishes in a later frame (a scene load, a web request). The
// producer reports progress and calls complete(); a routine waits for it with
// `co_await operation;` (a std::shared_ptr to it), game code may also poll isDone().
// Derive from it to carry a result (the web client's requests do). Main thread only: a
// producer working on another thread hands its result over on the main thread (for example
// from a component's update) before calling complete().
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    // 0..1; 1 once done.
    float progress() const { return progress_; }
    void setProgress(float p) {
        if (!done_) progress_ = p < 0 ? 0 : p > 1 ? 1 : p;
    }
    // Marks the operation done (once) and runs the completion callbacks in the order added.
    void complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1;
        auto callbacks = std::move(completed_);
        completed_.clear();
        for (auto& cb : callbacks) cb(*this);
    }
    // Runs fn on completion (at once when already done).
    void onCompleted(std::function<void(AsyncOperation&)> fn) {
        if (done_)
            fn(*this);
        else
            completed_.push_back(std::move(fn));
    }

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
