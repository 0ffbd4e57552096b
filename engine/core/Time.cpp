/*
 * Answers the static clock queries from the current engine's FrameTime, through one helper that
 * falls back to default values when no engine is running.
 */
#include "engine/core/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
const FrameTime& now() {
    // Without an engine, callers read a delta of 0 and a time scale of 1.
    static const FrameTime none;
    Engine* e = Engine::current();
    return e ? e->time() : none;
}
}  // namespace

double Time::time() { return now().time; }
double Time::unscaledTime() { return now().unscaledTime; }
double Time::deltaTime() {
    const FrameTime& t = now();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
double Time::unscaledDeltaTime() { return now().unscaledDeltaTime; }
double Time::timeScale() { return now().timeScale; }
void Time::setTimeScale(double scale) {
    // A negative scale is stored as 0, so scaled time can pause but not run backwards.
    if (Engine* e = Engine::current()) e->time().timeScale = scale < 0 ? 0 : scale;
}
double Time::fixedDeltaTime() { return now().fixedDeltaTime; }
long long Time::frameCount() { return now().frameCount; }

}  // namespace engine
