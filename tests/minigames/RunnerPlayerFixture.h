#pragma once
// A headless runner world: a long flat road on the layer "PostProcessing", the player made from
// its avatar template "PlayerBody/A0" at the start, the template registry with small stand-ins
// for the effects, and the slow-motion keeper "TimeScale" (manual clocks, seeded generator).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/FruitDef.h"
#include "minigames/RunRun3_AssetsSave.h"
#include "minigames/RunRun3_PlayerControl.h"
#include "minigames/RunRun3_TimeScalControl.h"
#include "tests/shell/ShellFixture.h"

namespace runnerplayer {

using Status = RunRun3::PlayerControl::PlayerStatus;

class PlayerTest : public shelltest::ShellFixture {
protected:
    PlayerTest() {
        engine::Input::reset();
        engine::Input::setHasKeyboard(true);
        eng.addSystem(std::make_unique<engine::InputSystem>());
        engine::GameObject* road = box("road", {900, -0.5f, 0}, {2000, 1}, engine::BodyType2D::Static);
        road->setLayer(10);
        engine::GameObject* keeper = engine::GameObject::create("TimeScale");
        slow = keeper->addComponent<RunRun3::TimeScalControl>();
        registry = engine::GameObject::create("AssetsSave")->addComponent<RunRun3::AssetsSave>();
        for (const char* name : {"JumpDownEffect", "BlockEffect", "BananaEffect", "BananaBreak", "NaNi!"}) entry(name);
        engine::GameObject* fruit = entry("FruitDef");
        fruit->addComponent<FruitDef>();
        engine::GameObject* meteor = entry("BananaMeteor");
        meteor->addComponent<engine::Rigidbody2D>()->setGravityScale(0);
        engine::GameObject* shot = entry("FruitAtk");
        shot->addComponent<engine::Rigidbody2D>();
        shot->addComponent<engine::BoxCollider2D>()->size = {0.3f, 0.3f};
        auto prefab = engine::Resources::load<engine::Prefab>("PlayerBody/A0");
        EXPECT_TRUE(prefab);
        if (prefab) {
            engine::GameObject* made = engine::instantiate(*prefab, {1.73f, 4.6f, 0}, engine::Quaternion::identity());
            made->setName("Player");
            player = made->getComponent<RunRun3::PlayerControl>();
        }
        EXPECT_TRUE(player);
        eng.step(2);
    }
    ~PlayerTest() override { engine::Input::reset(); }

    engine::GameObject* box(const std::string& name, engine::Vector3 at, engine::Vector2 size,
                            engine::BodyType2D type = engine::BodyType2D::Dynamic) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform()->setPosition(at);
        auto* body = g->addComponent<engine::Rigidbody2D>();
        body->setType(type);
        g->addComponent<engine::BoxCollider2D>()->size = size;
        return g;
    }
    // An inactive registry template of that name.
    engine::GameObject* entry(const std::string& name) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->setActive(false);
        registry->Assets.emplace_back(g);
        return g;
    }
    void seconds(double s) { eng.step(static_cast<int>(s * 60 + 0.5)); }
    // Frames until the player stands on the road (at most five seconds).
    void land() {
        for (int i = 0; i < 300 && !(player->OnGround && std::abs(body()->velocity().y) < 0.01f); ++i) eng.step();
    }
    void run() {
        land();
        player->GetStatus = Status::Run;
    }
    engine::Rigidbody2D* body() { return player->getComponent<engine::Rigidbody2D>(); }
    engine::Vector3 at() { return player->transform()->position(); }
    // What a monster's attack touching the player reports.
    engine::Collision2D touch(engine::GameObject& by) {
        engine::Collision2D c;
        c.other = by.getComponent<engine::Collider2D>();
        c.otherBody = by.getComponent<engine::Rigidbody2D>();
        return c;
    }
    engine::GameObject* projectile(const std::string& tag = "EnemyAtk") {
        // Out of the way: the tests hand its touch to the player themselves.
        engine::GameObject* g = box("attack", at() + engine::Vector3{0, 40, 0}, {0.3f, 0.3f});
        g->setTag(tag);
        g->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
        return g;
    }
    // By handle: the objects looked at may have been freed already.
    static bool gone(const engine::Ref<engine::GameObject>& g) { return !g || g->isBeingDestroyed(); }

    RunRun3::PlayerControl* player = nullptr;
    RunRun3::TimeScalControl* slow = nullptr;
    RunRun3::AssetsSave* registry = nullptr;
};

}  // namespace runnerplayer
