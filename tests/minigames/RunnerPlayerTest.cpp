// The runner's player on its avatar template: jumps and the stomp, attack speed, pushing a
// monster, blocking, the hurt rule with its graces, the falling rock and death.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "tests/minigames/RunnerPlayerFixture.h"

namespace runnerplayer {
namespace {

// Standing gives two jumps and each press takes one; landing fills them up again.
TEST_F(PlayerTest, TwoJumpsBeforeLandingAndTheGroundGivesTwoAgain) {
    land();
    EXPECT_EQ(player->JumpCount, 2);
    player->ConTrol(0);
    // The press does not lift the player off in the same call, so the loop waits up to 30 frames
    // for the ground contact to end before the speed is read.
    for (int i = 0; i < 30 && player->OnGround; ++i) eng.step();
    ASSERT_FALSE(player->OnGround);
    const float first = body()->velocity().y;
    EXPECT_GT(first, 0);
    EXPECT_EQ(player->JumpCount, 1);
    seconds(0.3);
    player->ConTrol(0);
    seconds(0.05);
    EXPECT_EQ(player->JumpCount, 0);
    const float high = at().y;
    player->ConTrol(0);  // a third press in the air does nothing
    EXPECT_EQ(player->JumpCount, 0);
    // A third jump would have brought the rise back up to about the first one's speed; a lower
    // speed shows that the press was ignored.
    seconds(0.05);
    EXPECT_LT(body()->velocity().y, first);
    land();
    EXPECT_GT(high, at().y);
    EXPECT_EQ(player->JumpCount, 2);

    player->m_atk = true;  // a jump press while the attack control is held does not jump
    player->ConTrol(0);
    EXPECT_EQ(player->JumpCount, 2);
}

TEST_F(PlayerTest, TheGroundProbeIgnoresMeteorsAndThePlayer) {
    land();
    // Two presses use up both jumps, so a JumpCount of 2 later on can come only from the ground
    // probe.
    player->ConTrol(0);
    player->ConTrol(0);
    seconds(0.2);
    body()->setGravityScale(0);  // hovering over what comes under the feet
    body()->setVelocity({0, 0});
    // A meteor right under the feet does not count as ground.
    engine::GameObject* meteor = box("BananaMeteor", at() - engine::Vector3{0, 1.2f, 0}, {2, 0.2f});
    // box() makes dynamic bodies; as a kinematic one the plate stays under the hovering player and
    // does not fall away.
    meteor->getComponent<engine::Rigidbody2D>()->setType(engine::BodyType2D::Kinematic);
    seconds(0.05);
    EXPECT_EQ(player->JumpCount, 0);
    // Nothing but the name changes, and the same body now counts as ground: the probe leaves
    // meteors out by their name.
    meteor->setName("rock");
    seconds(0.05);
    EXPECT_EQ(player->JumpCount, 2);
}

// The stomp comes with the jump press. The crate and the fruit are equally far from the player,
// 1.5 to either side, so reach does not explain why the fruit stays still; the third body, 3 away,
// is outside the box.
TEST_F(PlayerTest, TheStompPushesBodiesInItsBoxButNotShieldFruitsOrThePlayer) {
    land();
    engine::GameObject* crate = box("crate", at() + engine::Vector3{1.5f, 0.5f, 0}, {0.5f, 0.5f});
    engine::GameObject* fruit = box("FruitDef", at() + engine::Vector3{-1.5f, 0.5f, 0}, {0.5f, 0.5f});
    engine::GameObject* far = box("far", at() + engine::Vector3{3, 0.5f, 0}, {0.5f, 0.5f});
    // Without gravity the three bodies hang still, so any upward speed they show comes from the
    // stomp.
    for (engine::GameObject* g : {crate, fruit, far}) g->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    seconds(0.05);
    player->ConTrol(0);
    seconds(0.05);
    EXPECT_GT(crate->getComponent<engine::Rigidbody2D>()->velocity().y, 1);
    EXPECT_FLOAT_EQ(fruit->getComponent<engine::Rigidbody2D>()->velocity().y, 0);
    EXPECT_FLOAT_EQ(far->getComponent<engine::Rigidbody2D>()->velocity().y, 0);
    // The player's own rise is the jump's alone: the same as a jump with nothing around.
    const float withCrate = body()->velocity().y;
    land();
    // The second jump needs empty surroundings. It is measured the same 0.05 seconds after the
    // press, so equal speeds mean the stomp does not push the player too.
    for (engine::GameObject* g : {crate, fruit, far}) eng.destroyImmediate(g);
    seconds(0.05);
    player->ConTrol(0);
    seconds(0.05);
    EXPECT_NEAR(body()->velocity().y, withCrate, 0.05f);
}

TEST_F(PlayerTest, RunningSpeedAttacksAndAMonsterAhead) {
    run();
    seconds(3);
    EXPECT_NEAR(player->NowSpeed, player->WalkSpeed, 0.1f);
    const float x = at().x;
    seconds(1);
    EXPECT_NEAR(at().x - x, player->WalkSpeed, 0.2f);
    // Each press raises the speed, and 200 of them, one a frame, are enough to reach MaxSpeed,
    // where it must stop.
    for (int i = 0; i < 200; ++i) {
        player->ConTrol(1);
        eng.step();
    }
    EXPECT_FLOAT_EQ(player->NowSpeed, player->MaxSpeed);
    auto* elf = player->Nuru->getComponent<engine::Animator>();
    // The attack number is read before the next frame, straight after the press. It may be any of
    // 1 to 3, so the test checks the range and not one value.
    player->ConTrol(1);
    EXPECT_GE(elf->getInteger("Atk"), 1);
    EXPECT_LE(elf->getInteger("Atk"), 3);
    seconds(3);  // no longer pressed: the top speed is kept
    EXPECT_FLOAT_EQ(player->NowSpeed, player->MaxSpeed);

    // The monster stands 0.8 ahead on layer 8. The runner moves it along at first, but its own
    // speed drains away until it stands still, 2.5 seconds later at the latest.
    engine::GameObject* monster = box("slime", at() + engine::Vector3{0.8f, 0, 0}, {0.3f, 1.5f});
    monster->setLayer(8);
    monster->getComponent<engine::Rigidbody2D>()->setType(engine::BodyType2D::Kinematic);
    const float mx = monster->transform()->position().x;
    seconds(0.5);
    EXPECT_GT(monster->transform()->position().x, mx);
    seconds(2);
    EXPECT_FLOAT_EQ(player->NowSpeed, 0);
}

TEST_F(PlayerTest, BlockingTakesHalfARecoilAndKeepsTheAttackButNotATrap) {
    run();
    seconds(2);
    engine::Input::setKey(engine::KeyCode::C, true);
    seconds(0.1);
    EXPECT_EQ(player->GetStatus, Status::Def);
    const float before = player->NowSpeed;
    EXPECT_LT(before, player->WalkSpeed);
    // Waiting for a full stop makes the recoil checked below start from a speed of 0.
    seconds(3);
    EXPECT_FLOAT_EQ(player->NowSpeed, 0);  // slowed to a stand
    EXPECT_TRUE(player->animator->getBool("DEF"));
    EXPECT_TRUE(player->transform()->find("Shield")->gameObject()->activeSelf());

    engine::GameObject* shot = projectile();
    player->onCollisionEnter2D(touch(*shot));
    EXPECT_EQ(player->NowHP, 6);
    EXPECT_FLOAT_EQ(player->NowSpeed, player->HitSpeed * 0.5f);
    // A frame passes so that a destroyed shot would be noticed. A blocked one stays, whereas one
    // that hurts the player is removed.
    eng.step();
    EXPECT_FALSE(gone(shot));
    player->GetAtk(1);  // a monster's blow is blocked the same way
    EXPECT_EQ(player->NowHP, 6);

    // The trap touches in the same frame as the blocked blow and still costs a heart: blocking
    // does not stop traps, and a blocked hit starts no grace that would cover the player.
    engine::GameObject* trap = projectile("Trap");
    player->onCollisionEnter2D(touch(*trap));
    EXPECT_EQ(player->NowHP, 5);
    EXPECT_EQ(player->GetStatus, Status::GetHit);
    engine::Input::setKey(engine::KeyCode::C, false);
    seconds(0.1);
    EXPECT_FALSE(player->animator->getBool("DEF"));
}

TEST_F(PlayerTest, HurtRuleAndItsGraces) {
    run();
    seconds(2);
    // The tag of the first hit and how many seconds of grace it must give: half a second after an
    // attack, two seconds after a trap.
    struct Case {
        const char* tag;
        double grace;
    };
    for (const Case& c : {Case{"EnemyAtk", 0.5}, Case{"Trap", 2.0}}) {
        SCOPED_TRACE(c.tag);
        player->GetStatus = Status::Run;
        // A forward speed other than 0 tells replacing from adding: a recoil that was added would
        // end at HitSpeed + 4.
        player->NowSpeed = 4;
        const int hearts = player->NowHP;
        // Held by handle, since an attack that hits is destroyed and the check after the next
        // frame must not touch a freed object.
        engine::Ref<engine::GameObject> first(projectile(c.tag));
        player->onCollisionEnter2D(touch(*first));
        EXPECT_EQ(player->NowHP, hearts - 1);
        EXPECT_EQ(player->GetStatus, Status::GetHit);
        EXPECT_FLOAT_EQ(player->NowSpeed, player->HitSpeed);  // forward speed is replaced by the recoil
        eng.step();
        EXPECT_EQ(gone(first), std::string(c.tag) == "EnemyAtk");
        // Within the grace nothing is handled, traps and rocks included.
        seconds(c.grace - 0.1);
        engine::GameObject* second = projectile("Trap");
        player->onCollisionEnter2D(touch(*second));
        EXPECT_EQ(player->NowHP, hearts - 1);
        // This steps just past the end of the grace: for the attack 1 + 24 + 9 frames, about 0.57
        // seconds after the hit.
        seconds(0.15);
        player->onCollisionEnter2D(touch(*second));
        EXPECT_EQ(player->NowHP, hearts - 2);
        // The second hit was a trap in both cases, so its two seconds must run out before the next
        // case or the last part begins. The two cases take four of the six hearts, which leaves
        // enough for the blow below.
        seconds(2.1);
    }
    // The push back wears off into running again.
    player->GetStatus = Status::Run;
    player->GetAtk(1);
    EXPECT_EQ(player->GetStatus, Status::GetHit);
    const float x = at().x;
    seconds(0.3);
    EXPECT_LT(at().x, x);
    seconds(2);
    EXPECT_EQ(player->GetStatus, Status::Run);
    EXPECT_GT(player->NowSpeed, 0);
}

// Both conditions are needed. The first touch comes from above but at speed 3, the second at speed
// 8 but from the side, and the third meets both and costs a heart. No frame runs between them, so
// the rock stays where it was put.
TEST_F(PlayerTest, AFallingRockHurtsOnlyFromAboveAndFast) {
    run();
    seconds(1);
    engine::GameObject* rock = box("3RockMonster", at() + engine::Vector3{0, 2, 0}, {1, 1});
    engine::Collision2D c = touch(*rock);
    c.relativeVelocity = {0, -3};  // falling slowly
    player->onCollisionEnter2D(c);
    EXPECT_EQ(player->NowHP, 6);
    rock->transform()->setPosition(at() + engine::Vector3{2, 0.3f, 0});  // from the side
    c.relativeVelocity = {0, -8};
    player->onCollisionEnter2D(c);
    EXPECT_EQ(player->NowHP, 6);
    rock->transform()->setPosition(at() + engine::Vector3{0.3f, 2, 0});
    player->onCollisionEnter2D(c);
    EXPECT_EQ(player->NowHP, 5);
    // The grace is checked with a little room, at least 0.45 seconds from now.
    EXPECT_GE(player->GetHitColdTime, engine::Time::time() + 0.45);
    seconds(0.1);
    // Gravity alone would have the rock moving down by now, so a rise means the hit threw it up.
    EXPECT_GT(rock->getComponent<engine::Rigidbody2D>()->velocity().y, 1);  // knocked away
}

TEST_F(PlayerTest, TheLastHeartKillsOnceAndLaterHitsCostNothing) {
    run();
    seconds(1);
    // Set directly to reach the last heart without waiting out the graces of five hits.
    player->NowHP = 1;
    player->GetAtk(1);
    EXPECT_EQ(player->NowHP, 0);
    EXPECT_TRUE(player->Dead);
    EXPECT_EQ(body()->constraints, 0);  // free to topple
    seconds(0.1);
    EXPECT_EQ(player->animator->currentStateName(), "dead");
    const float x = at().x;
    // A blow after death must not take the hearts below 0 or push the body back.
    player->GetAtk(1);
    seconds(0.5);
    EXPECT_EQ(player->NowHP, 0);
    EXPECT_NEAR(at().x, x, 0.05f);  // a dead player is not moved on
    EXPECT_FLOAT_EQ(player->NowSpeed, 0);
}

// The player stands on the ground with both jumps left, so the stopped time is the one reason for
// the presses to fail.
TEST_F(PlayerTest, TouchPressesDoNothingWhileTimeIsStopped) {
    land();
    engine::Time::setTimeScale(0);
    player->ConTrol(0);
    player->ConTrol(1);
    EXPECT_EQ(player->JumpCount, 2);
    EXPECT_EQ(player->Nuru->getComponent<engine::Animator>()->getInteger("Atk"), 0);
    // The time scale is static and would stay at 0 beyond this test if it were not set back.
    engine::Time::setTimeScale(1);
}

}  // namespace
}  // namespace runnerplayer
