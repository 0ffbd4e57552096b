#pragma once
// Time: the engine clock as game code reads it (the current engine's values).
//   time()              scaled seconds since the application started (never reset per scene)
//   unscaledTime()      real seconds since the start
//   deltaTime()         scaled seconds of this frame (the fixed step inside fixedUpdate())
//   unscaledDeltaTime() real seconds of this frame
//   timeScale()         1 normally; 0 pauses scaled time, 0.2 slows it
//   frameCount()        frames begun so far (0 before the first frame)
namespace engine {

struct FrameTime {
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    long long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static double time();
    static double unscaledTime();
    static double deltaTime();
    static double unscaledDeltaTime();
    static double timeScale();
    static void setTimeScale(double scale);
    static double fixedDeltaTime();
    static long long frameCount();
};

}  // namespace engine
