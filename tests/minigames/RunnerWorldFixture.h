#pragma once
// The runner scene "3RunRun" loaded headless (manual clocks, seeded generator) with a stand-in
// for the player's controller on the object "Player", which a test moves by hand.
#include <string>
#include <vector>

#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "minigames/RunnerPlayer.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"

namespace runnerworld {

// Records what the world does to the player.
class StandInPlayer : public engine::Component, public RunRun3::RunnerPlayer {
public:
    int hits = 0;
    int kills = 0;
    bool dead = false;
    bool blocking = false;

    void GetAtk(int damage) override { hits += damage; }
    bool isDead() const override { return dead; }
    bool isBlocking() const override { return blocking; }
    int killCount() const override { return kills; }
    void addKill() override { ++kills; }
};

class RunnerWorldTest : public testsupport::CleanWorld {
protected:
    explicit RunnerWorldTest(std::uint32_t seed = 41)
        : eng(testsupport::manualOptions(seed, engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0))) {
        app::registerAllComponents(eng.registry());
    }
    // Loads the scene and puts the stand-in player where the run starts, before anything starts.
    void open(const std::string& scene = "3RunRun") {
        ASSERT_TRUE(eng.scenes().loadNow(scene));
        // The scene's own player gives way to the stand-in.
        if (engine::GameObject* real = engine::GameObject::find("Player")) eng.destroyImmediate(real);
        engine::GameObject* g = engine::GameObject::create("Player");
        g->transform()->setPosition({1.73f, 4.6f, 0});
        player = g->addComponent<StandInPlayer>();
    }
    engine::Transform* playerAt() const { return player->transform(); }
    void frames(int n) { eng.step(n); }
    void seconds(double s) { eng.step(static_cast<int>(s * 60.0 + 0.5)); }

    engine::Engine eng;
    StandInPlayer* player = nullptr;
};

}  // namespace runnerworld
