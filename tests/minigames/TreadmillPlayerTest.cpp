// The first runner's player in its scene: jumps and the slide, the two deaths with their
// restart sequences, the camera's follow by death mode, the super run's float, smash and
// magnet, and the collectibles' flight.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "minigames/RunRun_Item.h"
#include "tests/minigames/TreadmillFixture.h"

namespace {

class TreadmillPlayer : public treadmilltest::TreadmillTest {
protected:
    // Holds a key down: it goes down in the next frame.
    void press(engine::KeyCode key) {
        engine::Input::setKey(key, true);
        engine::Input::nextFrame();
        eng.step(1);
        engine::Input::nextFrame();
    }
    void release(engine::KeyCode key) {
        engine::Input::setKey(key, false);
        engine::Input::nextFrame();
    }
    // A still box of the road layer (a wall, a rock, an overhang) or a trigger at a place.
    engine::GameObject* box(const char* name, engine::Vector3 at, engine::Vector2 size, bool trigger = false,
                            const char* tag = nullptr) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform()->setPosition(at);
        if (!trigger) g->setLayer(10);
        if (tag) g->setTag(tag);
        auto* c = g->addComponent<engine::BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return g;
    }
    engine::GameObject* wood(engine::Vector3 at) {
        engine::GameObject* g = engine::GameObject::create("Item");
        g->transform()->setPosition(at);
        g->addComponent<engine::CircleCollider2D>()->isTrigger = true;
        g->addComponent<RunRun::Item>();
        return g;
    }
    static bool alive(const engine::Ref<engine::GameObject>& g) { return g && !g->isBeingDestroyed(); }
    void run() {
        manager->StartRun();
        seconds(0.5);
    }
    bool dead() const { return player->Dead; }
};

TEST_F(TreadmillPlayer, AJumpFromTheFloorLeavesOneMoreWhileTheGroundRayStillReachesIt) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    // Before any run no jump is left, and the step of a run does not run.
    player->mobile_JumpDown();
    eng.step(2);
    EXPECT_LT(body()->velocity().y, 1);
    run();
    ASSERT_TRUE(player->OntheFloor);
    EXPECT_EQ(player->JumpCount, 1);
    press(engine::KeyCode::Z);
    release(engine::KeyCode::Z);
    eng.step(1);
    EXPECT_GT(body()->velocity().y, 10);
    // One step later the ray may still reach the floor, which gives the jump back.
    EXPECT_EQ(player->JumpCount, player->OntheFloor ? 1 : 0);
    seconds(0.3);
    ASSERT_FALSE(player->OntheFloor);
    const float y = at().y;
    EXPECT_GT(y, 3);
    const int left = player->JumpCount;
    player->mobile_JumpDown();
    EXPECT_EQ(player->JumpCount, std::max(left - 1, 0));
    // Between runs the button still jumps while a jump is left.
    seconds(3);
    manager->SetReStart();
    ASSERT_EQ(player->JumpCount, 1);
    player->mobile_JumpDown();
    EXPECT_EQ(player->JumpCount, 0);
    eng.step(2);
    EXPECT_GT(body()->velocity().y, 10);
}

TEST_F(TreadmillPlayer, ATreeUnderfootBouncesThePlayerUpWithOneJumpLeftAndDropsLeaves) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    run();
    engine::GameObject* stand = engine::GameObject::create("TreeStand");
    engine::GameObject* tree = box("Tree", at() - engine::Vector3{0, 0.8f, 0}, {3, 0.3f});
    tree->transform()->setParent(stand->transform());
    engine::GameObject* leaves = engine::GameObject::create("Falling Leaves Effect", stand->transform());
    leaves->setActive(false);
    eng.step(1);
    EXPECT_FALSE(player->OntheFloor) << "a tree is no floor";
    EXPECT_EQ(player->JumpCount, 1);
    eng.step(1);
    EXPECT_GT(body()->velocity().y, 10);
    int copies = 0;
    for (engine::Transform* t : stand->transform()->children())
        copies += t->gameObject()->name() == "Falling Leaves Effect(Clone)";
    EXPECT_EQ(copies, 1);
}

TEST_F(TreadmillPlayer, TheSlideKeepsItsPoseUnderAnOverhangUntilTheWayUpIsClear) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    run();
    press(engine::KeyCode::X);
    eng.step(2);
    EXPECT_TRUE(player->collider2DSmall->enabled());
    EXPECT_FALSE(player->collider2DBig->enabled());
    EXPECT_TRUE(player->getComponent<engine::Animator>()->getBool("Slide"));
    // An overhang over the player that moves with nothing: the slide stays after the key.
    engine::GameObject* roof = box("Roof", at() + engine::Vector3{0, 1.0f, 0}, {4, 0.5f});
    release(engine::KeyCode::X);
    eng.step(3);
    EXPECT_TRUE(player->collider2DSmall->enabled());
    EXPECT_TRUE(player->getComponent<engine::Animator>()->getBool("Slide"));
    eng.destroy(roof);
    eng.step(2);
    EXPECT_FALSE(player->collider2DSmall->enabled());
    EXPECT_TRUE(player->collider2DBig->enabled());
    EXPECT_FALSE(player->getComponent<engine::Animator>()->getBool("Slide"));
    // The on-screen button slides like the key.
    player->mobile_SlideDown();
    eng.step(1);
    EXPECT_TRUE(player->collider2DSmall->enabled());
    player->mobile_SlideUp();
    eng.step(1);
    EXPECT_TRUE(player->collider2DBig->enabled());
}

TEST_F(TreadmillPlayer, AWallPushesThePlayerBackUntilItIsPushedOffAndTheRunRestartsAfterEightSeconds) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    const engine::Vector3 start = player->O_pos;
    run();
    const float x = at().x;
    // A wall in front at head height.
    engine::GameObject* wall = box("Wall", {x + 0.9f, at().y + 1, 0}, {0.4f, 1});
    eng.step(3);
    EXPECT_NEAR(at().x, wall->transform()->position().x - 0.2f - player->Ray1Long, 0.05);
    // The wall moves left with the road until the player is off the screen.
    while (!dead() && wall->transform()->position().x > -20) {
        wall->transform()->setPosition(wall->transform()->position() - engine::Vector3{0.2f, 0, 0});
        eng.step(1);
    }
    ASSERT_TRUE(dead());
    EXPECT_LT(at().x, PlayerControl::kPushedOffX + 0.3f);
    EXPECT_EQ(player->GetDieMode, PlayerControl::DieMode::TooLate);
    EXPECT_EQ(road->MoveSpeed, 0);
    EXPECT_TRUE(player->getComponent<engine::Animator>()->getBool("Dead"));
    eng.destroy(wall);
    seconds(4.5);
    // Frozen and lifted 20 over 3 s after the creature's 2 s.
    EXPECT_GT(at().y, start.y + 15);
    EXPECT_TRUE(dead());
    seconds(3.6);
    EXPECT_FALSE(dead());
    EXPECT_FALSE(player->Runing);
    EXPECT_EQ(player->GetDieMode, PlayerControl::DieMode::Alive);
    EXPECT_NEAR(at().x, start.x, 0.05);
    EXPECT_NEAR(at().y, start.y, 0.05);
    EXPECT_TRUE(ui("NoRunUI")->activeSelf());
    EXPECT_EQ(find<engine::VirtualCamera>("RunView")->Priority, -1);
    EXPECT_EQ(pieceNames(), (std::vector<std::string>{"Road", "Road", "Road", "Road"}));
    EXPECT_EQ(body()->constraints, engine::kFreezeRotation);
}

TEST_F(TreadmillPlayer, AFallIntoAPitDiesOnlyOnTheWayDownAndTheViewFollowsOnceThePlayerRisesPastItsStart) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    run();
    // A pit: no road under the player.
    for (engine::GameObject* piece : pieces()) piece->setActive(false);
    // Rising through a pit trigger does not kill.
    player->transform()->setPosition({at().x, -6, 0});
    body()->setVelocity({0, 30});
    engine::GameObject* pit = box("Dead", {at().x, -5, 0}, {3, 3}, true);
    eng.step(2);
    EXPECT_FALSE(dead());
    body()->setVelocity({0, -5});
    player->transform()->setPosition({at().x, -5, 0});
    eng.step(2);
    ASSERT_TRUE(dead());
    EXPECT_EQ(player->GetDieMode, PlayerControl::DieMode::Fall);
    EXPECT_EQ(road->MoveSpeed, 0);
    eng.destroy(pit);
    // In the fall the view slides back to its start x at half rate and keeps its height.
    const engine::Vector3 cam = view->transform()->position();
    eng.step(1);
    EXPECT_NEAR(view->transform()->position().y, cam.y, 1e-4);
    // Lifted to 40 above the pit over 6 s after the creature's 2 s: the view follows from
    // the moment the player rises past its start height; the restart ends 11 s after the fall.
    int frame = 1, following = 0, crossed = 0;
    for (; frame < 60 * 11 - 6 && dead(); ++frame) {
        eng.step(1);
        if (!crossed && at().y > player->O_pos.y) crossed = frame;
        if (!following && player->GetDieMode == PlayerControl::DieMode::TooLate) following = frame;
        if (!crossed) {
            EXPECT_EQ(player->GetDieMode, PlayerControl::DieMode::Fall) << "frame " << frame;
        }
    }
    EXPECT_GT(crossed, 120);
    EXPECT_LE(following - crossed, 1) << "the view follows within a frame of the crossing";
    EXPECT_TRUE(dead()) << "frame " << frame;
    seconds(0.2);
    EXPECT_FALSE(dead());
    EXPECT_EQ(player->GetDieMode, PlayerControl::DieMode::Alive);
    EXPECT_FALSE(player->Runing);
}

TEST_F(TreadmillPlayer, ARockStartsASuperRunThatFloatsSmashesAndPullsInUntilItsPiecesAreReplaced) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    run();
    engine::Ref<engine::GameObject> rock = box("Rock", at(), {1, 1}, true);
    eng.step(2);
    ASSERT_TRUE(player->OnSuperRunTime);
    EXPECT_FALSE(alive(rock));
    EXPECT_TRUE(road->SuperRun);
    EXPECT_EQ(road->SR_MapCount, 0);
    EXPECT_EQ(road->MoveSpeed, 20);
    EXPECT_EQ(body()->constraints, engine::kFreezeAll);
    // A second rock is neither taken nor destroyed.
    engine::Ref<engine::GameObject> second = box("Rock", at(), {1, 1}, true);
    eng.step(2);
    EXPECT_TRUE(alive(second));
    eng.destroy(second.get());
    // Floats towards 5 above the road 5 ahead.
    seconds(1);
    EXPECT_NEAR(at().y, 5, 0.1);
    // Smashes a breakable rock in its way, pulls in wood within 10 and is not pushed off.
    engine::Ref<engine::GameObject> breakable =
        box("Boulder", at() + engine::Vector3{1.2f, 0, 0}, {0.5f, 1}, false, "CanBreak");
    engine::Ref<engine::GameObject> near = wood(at() + engine::Vector3{6, 3, 0});
    engine::Ref<engine::GameObject> far = wood(at() + engine::Vector3{12, 0, 0});
    eng.step(1);
    EXPECT_FALSE(alive(breakable));
    EXPECT_TRUE(near->getComponent<RunRun::Item>()->Move);
    EXPECT_FALSE(far->getComponent<RunRun::Item>()->Move);
    seconds(0.5);
    EXPECT_FALSE(alive(near)) << "arrived at the wood counter and gone";
    player->transform()->setPosition({-12, at().y, 0});
    eng.step(2);
    EXPECT_FALSE(dead());
    player->transform()->setPosition(player->O_pos + engine::Vector3{0, 4, 0});
    // The end: every breakable rock within 10 is smashed.
    engine::Ref<engine::GameObject> around =
        box("Boulder", at() + engine::Vector3{-3, -2, 0}, {1, 1}, false, "CanBreak");
    road->SR_MapCount = road->SR_Road;
    eng.step(2);
    EXPECT_FALSE(player->OnSuperRunTime);
    EXPECT_FALSE(road->SuperRun);
    EXPECT_FALSE(player->INRUNTIME.running());
    EXPECT_FALSE(alive(around));
    EXPECT_EQ(road->MoveSpeed, 10);
    EXPECT_EQ(body()->constraints, engine::kFreezeRotation);
}

TEST_F(TreadmillPlayer, TouchedWoodFliesToItsCounterAndChangesNothing) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    run();
    const float km = manager->RunKM;
    engine::Ref<engine::GameObject> item = wood(at());
    engine::GameObject* counter = engine::GameObject::find("Wood");
    ASSERT_NE(counter, nullptr);
    const engine::Vector3 from = item->transform()->position();
    eng.step(2);
    ASSERT_TRUE(item->getComponent<RunRun::Item>()->Move);
    const engine::Vector3 to = counter->transform()->position();
    // 30 % of the remaining way each frame.
    const float left = engine::Vector3::distance(item->transform()->position(), to);
    eng.step(1);
    EXPECT_NEAR(engine::Vector3::distance(item->transform()->position(), to), left * 0.7f, 0.2f);
    seconds(0.5);
    EXPECT_FALSE(alive(item));
    EXPECT_NE(from.x, to.x);
    EXPECT_NEAR(manager->RunKM, km + 5 * (3 + 30) / 60.0f, 0.1);
}

}  // namespace
