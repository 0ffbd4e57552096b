#pragma once
// Resumable routines: C++20 coroutines that the engine steps once per frame.
//
//   engine::Routine Blink::flash(int times) {
//       for (int i = 0; i < times; ++i) {
//           image->setEnabled(!image->enabled());
//           co_await engine::waitSeconds(0.5);        // scaled time
//       }
//       co_await engine::nextFrame();
//       co_await engine::waitFrames(3);
//       co_await engine::waitSecondsUnscaled(1.0);    // ignores the time scale
//       co_await engine::endOfFrame();                // after late update, before destroys
//       co_await engine::waitUntil([this] { return ready; });  // polled once per frame
//       co_await operation;                           // a std::shared_ptr<AsyncOperation>
//       co_await startRoutine(other());               // until that routine ends
//   }
//   RoutineHandle h = startRoutine(flash(3));  // runs up to its first co_await at once
//   stopRoutine(h);
//
// Waits always resume in a later frame (never in the frame they began), except awaiting an
// operation that is already done or a routine that already ended, which continues at once.
// Resumed routines run after every update() and before the animation systems and late
// update; endOfFrame() waits run after late update. An exception escaping a routine is
// logged and ends that routine only.
//
// A routine's parameters are copied into it; pass values (or the owning component's
// `this`, which stays valid because the routine stops with its owner), never references to
// a caller's locals. A lambda coroutine must not capture: its captures die with the lambda.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/AsyncOperation.h"

namespace engine {

// Names one started routine; reads as not running once it ends or is stopped.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool running() const;
    explicit operator bool() const { return running(); }
};

namespace detail {

enum class WaitKind { None, Frame, ScaledTime, UnscaledTime, EndOfFrame, Condition, Operation, Routine };

struct Wait {
    WaitKind kind = WaitKind::None;
    long long frame = 0;  // resume in this frame or later
    double time = 0;      // resume once the clock reaches this
    std::function<bool()> condition;
    AsyncOperationPtr operation;
    RoutineHandle routine;
};

}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::Wait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {

struct WaitAwaiter {
    Wait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

}  // namespace detail

detail::WaitAwaiter nextFrame();
detail::WaitAwaiter waitFrames(int frames);
detail::WaitAwaiter waitSeconds(double seconds);
detail::WaitAwaiter waitSecondsUnscaled(double seconds);
detail::WaitAwaiter endOfFrame();
detail::WaitAwaiter waitUntil(std::function<bool()> condition);
detail::WaitAwaiter waitFor(AsyncOperationPtr operation);
detail::WaitAwaiter waitFor(RoutineHandle routine);

template <class T>
requires std::is_base_of_v<AsyncOperation, T> detail::WaitAwaiter operator co_await(
    const std::shared_ptr<T>& operation) {
    return waitFor(AsyncOperationPtr(operation));
}
inline detail::WaitAwaiter operator co_await(RoutineHandle routine) { return waitFor(routine); }

}  // namespace engine
