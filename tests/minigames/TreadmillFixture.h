/*
 * Builds an engine whose seed and start date are fixed, loads the runner scene when a test calls
 * open(), and lends that scene's objects to the test as raw pointers. The pointers are null before
 * open(), and a failed ASSERT inside it leaves only open() itself, so each test checks
 * HasFatalFailure() next. Game time then advances by eng.step, either directly or through
 * seconds().
 */
#pragma once
// The first runner's scene "RunRunTreadmill" on a headless engine (manual clocks, seeded
// generator), with its road, player, run manager and views at hand.
#include <string>
#include <vector>

#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/draw/Screen.h"
#include "engine/draw/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/PlayerControl.h"
#include "minigames/RunRun_MainCameraMove.h"
#include "minigames/RunRun_MapCreater.h"
#include "minigames/RunRun_RunRunManager.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"

namespace treadmilltest {

class TreadmillTest : public testsupport::CleanWorld {
protected:
    explicit TreadmillTest(std::uint32_t seed = 11)
        : eng(testsupport::manualOptions(seed, engine::DateTime::fromParts(2024, 5, 1, 9, 0, 0))) {
        app::registerAllComponents(eng.registry());
        engine::Screen::setSize(720, 1280);
    }
    // Keys are set through static calls rather than through eng, so one still held at the end of a
    // test is released here. The objects go while eng, a member, is still alive.
    ~TreadmillTest() override {
        engine::Input::setKey(engine::KeyCode::X, false);
        engine::Input::setKey(engine::KeyCode::Z, false);
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
    }
    void open() {
        ASSERT_TRUE(eng.scenes().loadNow("RunRunTreadmill"))
            << (eng.scenes().lastError() ? eng.scenes().lastError()->describe() : std::string());
        road = find<RunRun::MapCreater>("MapCreater");
        manager = find<RunRun::RunRunManager>("RunRunManager");
        player = find<PlayerControl>("Player");
        view = find<RunRun::MainCameraMove>("RunView");
        ASSERT_TRUE(road && manager && player && view);
        eng.step(2);
    }
    template <class T> static T* find(const char* name) {
        engine::GameObject* g = engine::GameObject::find(name);
        return g ? g->getComponent<T>() : nullptr;
    }
    // Counts 60 steps to the second and rounds to the nearest: 2.9 gives 174 steps even if the
    // product falls just under 174.
    void seconds(double s) { eng.step(static_cast<int>(s * 60 + 0.5)); }
    // The road's live pieces, oldest first.
    std::vector<engine::GameObject*> pieces() const {
        std::vector<engine::GameObject*> out;
        // A replaced piece can still be listed as a child while it is being destroyed; counting it
        // would give five pieces instead of four.
        for (engine::Transform* t : road->transform()->children())
            if (!t->gameObject()->isBeingDestroyed()) out.push_back(t->gameObject());
        return out;
    }
    std::vector<std::string> pieceNames() const {
        std::vector<std::string> out;
        for (engine::GameObject* g : pieces()) out.push_back(g->name());
        return out;
    }
    engine::Vector3 at() const { return player->transform()->position(); }
    engine::Rigidbody2D* body() const { return player->getComponent<engine::Rigidbody2D>(); }
    // Takes a path below the Canvas, such as "RunningUI/UI_UP/RunKM", and returns null if nothing
    // is there.
    engine::GameObject* ui(const char* name) const {
        engine::Transform* t = engine::GameObject::find("Canvas")->transform()->find(name);
        return t ? t->gameObject() : nullptr;
    }

    engine::Engine eng;
    RunRun::MapCreater* road = nullptr;
    RunRun::RunRunManager* manager = nullptr;
    PlayerControl* player = nullptr;
    RunRun::MainCameraMove* view = nullptr;
};

}  // namespace treadmilltest
