// One fixed physics step of 500 dynamic boxes and balls piled on a floor between two
// walls, measured once the pile is in steady contact; every body is kept awake so that
// the step does the full work of a moving scene. The second case runs the same pile as
// scene objects (bodies and colliders as components), so it includes keeping transforms
// and bodies in line and the contact reports.
#include "engine/physics/PhysicsWorld2D.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/core/EngineClock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

b2Vec2 slot(int i) { return {-25.0f + static_cast<float>(i % 50), 1.0f + static_cast<float>(i / 50) * 1.2f}; }

void addStatic(engine::PhysicsWorld2D& w, b2Vec2 at, b2Vec2 size) {
    engine::BodyDesc2D bd;
    bd.type = engine::BodyType2D::Static;
    bd.position = at;
    engine::ColliderDesc2D c;
    c.shape.size = size;
    w.createCollider(w.createBody(bd), c, 0);
}

void BM_PhysicsStep500(benchmark::State& state) {
    engine::PhysicsWorld2D w;
    addStatic(w, {0, -1}, {60, 2});
    addStatic(w, {-30, 20}, {2, 40});
    addStatic(w, {30, 20}, {2, 40});
    std::vector<int> bodies;
    for (int i = 0; i < 500; ++i) {
        engine::BodyDesc2D bd;
        bd.position = slot(i);
        engine::ColliderDesc2D c;
        if (i % 2 == 0) {
            c.shape.kind = engine::ShapeKind2D::Box;
            c.shape.size = {0.8f, 0.8f};
        } else {
            c.shape.kind = engine::ShapeKind2D::Circle;
            c.shape.radius = 0.4f;
        }
        bodies.push_back(w.createBody(bd));
        w.createCollider(bodies.back(), c, static_cast<std::uint64_t>(i + 1));
    }
    for (int i = 0; i < 100; ++i) w.step(0.02f);
    for (auto _ : state) {
        for (int b : bodies) w.setAwake(b, true);
        benchmark::DoNotOptimize(w.step(0.02f).size());
    }
}

void BM_PhysicsStep500Components(benchmark::State& state) {
    engine::EngineOptions options;
    options.engineClock = std::make_unique<engine::ManualEngineClock>();
    engine::Engine e(std::move(options));
    auto ground = [](engine::Vector3 at, engine::Vector2 size) {
        engine::GameObject* g = engine::GameObject::create("ground");
        g->transform()->setPosition(at);
        g->addComponent<engine::BoxCollider2D>()->size = size;
    };
    ground({0, -1, 0}, {60, 2});
    ground({-30, 20, 0}, {2, 40});
    ground({30, 20, 0}, {2, 40});
    std::vector<engine::Rigidbody2D*> bodies;
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* g = engine::GameObject::create("body");
        g->transform()->setPosition({slot(i).x, slot(i).y, 0});
        bodies.push_back(g->addComponent<engine::Rigidbody2D>());
        if (i % 2 == 0)
            g->addComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
        else
            g->addComponent<engine::CircleCollider2D>()->radius = 0.4f;
    }
    auto& physics = engine::PhysicsSystem2D::of(e);
    for (int i = 0; i < 100; ++i) physics.fixedUpdate(0.02);
    for (auto _ : state) {
        for (engine::Rigidbody2D* b : bodies) b->wakeUp();
        physics.fixedUpdate(0.02);
    }
}

}  // namespace

BENCHMARK(BM_PhysicsStep500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep500Components)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
