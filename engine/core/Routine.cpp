/*
 * Builds the wait that each co_await hands to the scheduler. The awaiter's wait moves into the
 * coroutine's promise on suspension, while a ready awaiter continues without suspending.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const FrameTime& clock() {
    static const FrameTime none;
    Engine* e = Engine::current();
    return e ? e->time() : none;
}

detail::WaitAwaiter later(detail::WaitKind kind) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    // The earliest frame for every kind of wait, so even waitSeconds(0) does not resume in the
    // current frame.
    a.wait.frame = clock().frameCount + 1;
    return a;
}

}  // namespace

bool RoutineHandle::running() const {
    Engine* e = Engine::current();
    return e && e->routineRunning(*this);
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to learn its type; this works only while it is being
        // handled, as it is here.
        throw;
    } catch (const std::exception& ex) {
        Log::error("routine ended by an error: ", ex.what());
    } catch (...) {
        Log::error("routine ended by an unknown error");
    }
}

detail::WaitAwaiter nextFrame() { return later(detail::WaitKind::Frame); }

detail::WaitAwaiter waitFrames(int frames) {
    detail::WaitAwaiter a = later(detail::WaitKind::Frame);
    if (frames <= 0)
        a.ready = true;
    else
        a.wait.frame = clock().frameCount + frames;
    return a;
}

detail::WaitAwaiter waitSeconds(double seconds) {
    detail::WaitAwaiter a = later(detail::WaitKind::ScaledTime);
    // An absolute deadline on the scaled clock: 0.5 seconds awaited at time 2.0 gives 2.5.
    a.wait.time = clock().time + seconds;
    return a;
}

detail::WaitAwaiter waitSecondsUnscaled(double seconds) {
    detail::WaitAwaiter a = later(detail::WaitKind::UnscaledTime);
    a.wait.time = clock().unscaledTime + seconds;
    return a;
}

detail::WaitAwaiter endOfFrame() {
    detail::WaitAwaiter a = later(detail::WaitKind::EndOfFrame);
    Engine* e = Engine::current();
    // Inside a frame: the end of this one; between frames: the end of the next one.
    if (e && e->inFrame()) a.wait.frame = clock().frameCount;
    return a;
}

detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    detail::WaitAwaiter a = later(detail::WaitKind::Condition);
    a.wait.condition = std::move(condition);
    return a;
}

detail::WaitAwaiter waitFor(AsyncOperationPtr operation) {
    detail::WaitAwaiter a = later(detail::WaitKind::Operation);
    // Must be worked out before the move below empties the pointer. A null operation counts as
    // done.
    a.ready = !operation || operation->isDone();
    a.wait.operation = std::move(operation);
    return a;
}

detail::WaitAwaiter waitFor(RoutineHandle routine) {
    detail::WaitAwaiter a = later(detail::WaitKind::Routine);
    a.ready = !routine.running();
    a.wait.routine = routine;
    return a;
}

}  // namespace engine
