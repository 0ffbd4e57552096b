// One frame of a run in "3RunRun" as the game steps it: the scene's world loaded from its files
// with every component registered (without its HUD and player services), a runner on the road (a body pushed along at 7 units a second that jumps
// up steps, standing in for the player's controller) with the kill count of a long run (six floor
// slots), the spawner started and twenty seconds run first, so the road joins and removes pieces,
// the background moves on and monsters walk, jump, fly, roll and shoot. Each frame: the updates,
// the routines, the fixed steps of the 2D physics and the headless draw into an off-screen
// surface of the game's size (720 x 1280) or of a quarter of it, or no drawing at all.
#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/RunRun2_MainCameraMove.h"
#include "minigames/RunRun3_EnemyCreater.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "minigames/RunnerPlayer.h"

namespace {

using benchsupport::check;

class Runner : public engine::Component, public RunRun3::RunnerPlayer {
public:
    int kills = 90;
    void GetAtk(int) override {}
    bool isDead() const override { return false; }
    bool isBlocking() const override { return false; }
    int killCount() const override { return kills; }
    void addKill() override { ++kills; }

protected:
    void update() override {
        auto* body = getComponent<engine::Rigidbody2D>();
        const engine::Vector2 v = body->velocity();
        body->setVelocity({7, v.x < 1 && v.y <= 0 ? 14.0f : v.y});
    }
};

struct RunScene : benchsupport::HeadlessGame {
    RunScene(int width, int height) : HeadlessGame(width, height) {
        check(engine->scenes().loadNow("3RunRun"), "cannot load 3RunRun");
        // The world alone: the run services (the player's creation, the HUD, the play counter) and
        // the player they made go.
        for (engine::GameObject* root : engine->rootObjects())
            if (root->name() == "RunServices" || root->name() == "Player") engine->destroyImmediate(root);
        engine::GameObject* player = engine::GameObject::create("Player");
        player->transform()->setPosition({1.73f, 4.6f, 0});
        auto* body = player->addComponent<engine::Rigidbody2D>();
        body->setFreezeRotation(true);
        body->setGravityScale(2.5f);
        player->addComponent<engine::BoxCollider2D>()->size = {0.9f, 1.6f};
        player->addComponent<Runner>();
        engine::GameObject::find("Main Camera")->getComponent<RunRun2::MainCameraMove>()->Target = player->transform();
        frame();
        engine::GameObject::find("EnemyCreater")->getComponent<RunRun3::EnemyCreater>()->StarInsEnemy();
        for (int i = 0; i < 60 * 20; ++i) frame();
        int monsters = 0;
        for (const auto& g : engine->objects())
            monsters += g->activeInHierarchy() && g->getComponent<RunRun3::EnemyHp>();
        check(monsters >= 6, "only " + std::to_string(monsters) + " monsters after twenty seconds");
    }
    void frame() { engine->step(1, 1.0 / 60); }
};

void RunnerFrame(benchmark::State& state, int width, int height) {
    benchsupport::measureFrames<RunScene>(state, width, height);
}

}  // namespace

BENCHMARK_CAPTURE(RunnerFrame, update_physics_and_draw_720x1280, 720, 1280)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunnerFrame, update_physics_and_draw_360x640, 360, 640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunnerFrame, update_and_physics_only, 0, 0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
