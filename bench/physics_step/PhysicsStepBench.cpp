// One fixed physics step of 500 dynamic boxes and balls piled on a floor
// between two walls, measured once the pile is in steady contact; every body
// is kept awake so that the step does the full work of a moving scene.
#include "engine/physics/PhysicsWorld2D.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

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
    bd.position = {-25.0f + static_cast<float>(i % 50), 1.0f + static_cast<float>(i / 50) * 1.2f};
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

}  // namespace

BENCHMARK(BM_PhysicsStep500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
