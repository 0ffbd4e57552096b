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
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/Text.h"
#include "minigames/RunRun2_ImgSizeAni.h"
#include "minigames/RunnerHud.h"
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

// The HUD's run counters, one text per material with its icon at "image/<name>" beside them.
class StandInHud : public engine::Component, public RunRun3::RunnerHud {
public:
    std::vector<engine::GameObject*> counters;
    engine::GameObject* RunCounter(int kind) const override {
        return kind >= 0 && kind < static_cast<int>(counters.size()) ? counters[static_cast<std::size_t>(kind)]
                                                                     : nullptr;
    }
};

class RunnerWorldTest : public testsupport::CleanWorld {
protected:
    explicit RunnerWorldTest(std::uint32_t seed = 41)
        : eng(testsupport::manualOptions(seed, engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0))) {
        app::registerAllComponents(eng.registry());
    }
    // Loads the scene without its run services (the player's creation, the HUD, the counter) and
    // a player they made, and puts the stand-in player where the run starts, before anything starts.
    void open(const std::string& scene = "3RunRun") {
        ASSERT_TRUE(eng.scenes().loadNow(scene));
        for (engine::GameObject* root : eng.rootObjects())
            if (root->name() == "RunServices" || root->name() == "Player") eng.destroyImmediate(root);
        engine::GameObject::createRect("Canvas");
        // The scene's own player gives way to the stand-in.
        if (engine::GameObject* real = engine::GameObject::find("Player")) eng.destroyImmediate(real);
        engine::GameObject* g = engine::GameObject::create("Player");
        g->transform()->setPosition({1.73f, 4.6f, 0});
        player = g->addComponent<StandInPlayer>();
    }
    engine::Transform* playerAt() const { return player->transform(); }
    // A stand-in HUD on the scene's "Canvas" with the five counters at "0".
    StandInHud* hud() {
        engine::GameObject* canvas = engine::GameObject::find("Canvas");
        auto* h = canvas->addComponent<StandInHud>();
        engine::GameObject* panel = engine::GameObject::createRect("INRunning", canvas->transform());
        engine::GameObject* counters = engine::GameObject::createRect("counters", panel->transform());
        engine::GameObject* icons = engine::GameObject::createRect("image", panel->transform());
        for (const char* name : {"Grass", "Wood", "Copper", "Iron", "Rock"}) {
            engine::GameObject* text = engine::GameObject::createRect(name, counters->transform());
            text->addComponent<engine::Text>()->text = "0";
            text->addComponent<RunRun2::ImgSizeAni>();
            engine::GameObject::createRect(name, icons->transform())->addComponent<RunRun2::ImgSizeAni>();
            h->counters.push_back(text);
        }
        return h;
    }
    // A copy of one of the scene's templates (monsters, their shots, effects, road pieces), found
    // by name anywhere below "Templates", at a place.
    engine::GameObject* spawn(const std::string& name, engine::Vector3 at) {
        engine::Transform* t = nullptr;
        for (engine::GameObject* root : eng.rootObjects())
            if (root->name() == "Templates") t = below(*root->transform(), name);
        EXPECT_NE(t, nullptr) << "no template " << name;
        if (!t) return nullptr;
        engine::GameObject* g = engine::instantiate(*t->gameObject(), at, engine::Quaternion::identity());
        g->setName(name);
        return g;
    }
    void frames(int n) { eng.step(n); }
    void seconds(double s) { eng.step(static_cast<int>(s * 60.0 + 0.5)); }

    static engine::Transform* below(engine::Transform& t, const std::string& name) {
        for (engine::Transform* c : t.children()) {
            if (c->gameObject()->name() == name) return c;
            if (engine::Transform* found = below(*c, name)) return found;
        }
        return nullptr;
    }

    engine::Engine eng;
    StandInPlayer* player = nullptr;
};

}  // namespace runnerworld
