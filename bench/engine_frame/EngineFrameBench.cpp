// One frame of a scene of N objects, each with one component that updates every frame.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// The cheapest useful per-frame work: one addition and one comparison per object.
class Spinner : public engine::Component {
public:
    float angle = 0;
    void update() override {
        angle += 90.0f * static_cast<float>(engine::Time::deltaTime());
        // One subtraction is enough while a frame adds less than 360 degrees, which at 90 degrees
        // per second means a delta under 4 s. For example, 361 becomes 1.
        if (angle >= 360.0f) angle -= 360.0f;
    }
};

void BM_Frame(benchmark::State& state) {
    engine::EngineOptions options;
    options.engineClock = std::make_unique<engine::ManualEngineClock>();
    options.deviceClock = std::make_unique<engine::ManualDeviceClock>();
    engine::Engine eng(std::move(options));
    const auto count = static_cast<int>(state.range(0));
    engine::GameObject* root = engine::GameObject::create("field");
    for (int i = 0; i < count; ++i)
        engine::GameObject::create("plot_" + std::to_string(i), root->transform())->addComponent<Spinner>();
    eng.step();  // start() of everything
    for (auto _ : state) eng.step();
    state.SetItemsProcessed(state.iterations() * count);
}

// Many short routines: one started and one finishing per object per frame.
engine::Routine blink(Spinner* s) {
    // Execution leaves here and resumes in a later frame, so the raw pointer s must still be valid
    // then. Both components sit on one object that lives through the whole run.
    co_await engine::nextFrame();
    s->angle = 0;
}

class Starter : public engine::Component {
public:
    Spinner* spinner = nullptr;
    // Started anew on every update, so once running, each frame finishes the routine of the frame
    // before and begins another.
    void update() override { startRoutine(blink(spinner)); }
};

void BM_FrameWithRoutines(benchmark::State& state) {
    engine::EngineOptions options;
    options.engineClock = std::make_unique<engine::ManualEngineClock>();
    options.deviceClock = std::make_unique<engine::ManualDeviceClock>();
    engine::Engine eng(std::move(options));
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* g = engine::GameObject::create("plot_" + std::to_string(i));
        // The right side of an assignment is evaluated first, so the Spinner is attached before
        // the Starter that points to it.
        g->addComponent<Starter>()->spinner = g->addComponent<Spinner>();
    }
    // Warm-up, so that the first measured frame already has earlier routines to finish.
    eng.step(2);
    for (auto _ : state) eng.step();
    // Counts one item per object per frame: 10 iterations with 1000 objects make 10,000 items.
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
