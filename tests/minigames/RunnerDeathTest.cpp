// The runner's death sequence from the player's death state back to the start, and the slow
// motion of a landed hit with the clock restored whenever its keeper goes.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "tests/minigames/RunnerPlayerFixture.h"

namespace runnerplayer {
namespace {

// Counts the calls the death sequence makes on the scene's services found by name.
struct Services : engine::Component {
    static inline int restarts = 0, backgrounds = 0, stops = 0, tallies = 0;
    void ReStart() { ++restarts; }
    void ReStartBackGround() { ++backgrounds; }
    void StopInsEnemy() { ++stops; }
    // As the HUD does: the player stands idle again.
    void UIChange() {
        ++tallies;
        if (auto* p = engine::GameObject::find("Player")->getComponent<RunRun3::PlayerControl>())
            p->GetStatus = Status::idle;
    }
};

class DeathTest : public PlayerTest {
protected:
    DeathTest() {
        Services::restarts = Services::backgrounds = Services::stops = Services::tallies = 0;
        eng.registry()
            .add<Services>("RunnerServices")
            .method("ReStart", &Services::ReStart)
            .method("ReStartBackGround", &Services::ReStartBackGround)
            .method("StopInsEnemy", &Services::StopInsEnemy)
            .method("UIChange", &Services::UIChange);
        for (const char* name : {"MapCreater", "BackGroundCreater", "EnemyCreater", "Canvas"})
            engine::GameObject::create(name)->addComponent<Services>();
        camera = engine::GameObject::create("MainCamera");
    }
    void die() {
        run();
        seconds(2);
        player->KillMonster = 7;
        player->NowHP = 1;
        camera->transform()->setPosition(at() + offset);
        player->GetAtk(1);
    }
    engine::GameObject* camera = nullptr;
    const engine::Vector3 offset{2, 1, -10};
};

TEST_F(DeathTest, TheSequenceLiftsResetsAndDropsThePlayerBackAtTheStart) {
    const engine::Vector3 start = player->o_playerPos;
    die();
    engine::Transform* elf = player->Nuru->transform();
    const engine::Vector3 elfLocal = player->NuruPos;
    seconds(0.5);
    // The companion is held where it was while the death clip plays.
    const engine::Vector3 held = elf->position();
    seconds(0.4);
    EXPECT_NEAR(elf->position().x, held.x, 1e-3f);
    EXPECT_TRUE(player->PlayOver);
    seconds(0.2);  // the clip has played: the companion jumps beside the body
    EXPECT_FALSE(player->PlayOver);
    seconds(0.6);
    ASSERT_FALSE(engine::GameObject::find("NaNi!(Clone)") == nullptr);
    EXPECT_FLOAT_EQ(elf->localScale().x, -1);
    seconds(1.1);
    EXPECT_EQ(engine::GameObject::find("NaNi!(Clone)"), nullptr);
    seconds(1.2);  // lifted out of view
    EXPECT_GT(at().y, start.y + 15);
    EXPECT_EQ(Services::restarts, 0);
    seconds(0.6);
    EXPECT_EQ(Services::restarts, 1);
    EXPECT_EQ(Services::backgrounds, 1);
    EXPECT_EQ(Services::stops, 1);
    EXPECT_EQ(player->KillMonster, 0);
    EXPECT_NEAR(at().x, start.x, 1e-3f);
    // The camera jumped with the player, so it keeps the same offset.
    const engine::Vector3 view = camera->transform()->position();
    EXPECT_NEAR(view.x, start.x + offset.x, 1e-3f);
    EXPECT_NEAR(view.y, start.y + offset.y, 1e-3f);
    EXPECT_EQ(Services::tallies, 0);
    seconds(2);
    EXPECT_FALSE(player->Dead);
    EXPECT_TRUE(player->PlayOver);
    EXPECT_EQ(Services::tallies, 1);
    EXPECT_NEAR(at().x, start.x, 1e-3f);
    EXPECT_LT(at().y, start.y + 0.5f);
    EXPECT_FLOAT_EQ(elf->localScale().x, 1);
    seconds(2.5);
    EXPECT_NEAR(elf->localPosition().x, elfLocal.x, 1e-3f);
    EXPECT_EQ(body()->constraints, engine::kFreezeRotation);
}

TEST_F(DeathTest, ASecondStartWhileTheSequenceRunsDoesNothing) {
    die();
    seconds(1.5);
    ASSERT_FALSE(player->PlayOver);
    player->PlayNuruAni();
    player->PlayNuruAni();
    seconds(8);
    EXPECT_EQ(Services::restarts, 1);
    EXPECT_EQ(Services::tallies, 1);
}

TEST_F(DeathTest, SlowMotionIsNotLengthenedAndTheClockComesBack) {
    slow->SlowTime = 0.3f;
    slow->Slowmotion();
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.2);
    seconds(1);          // 0.2 game seconds
    slow->Slowmotion();  // ignored: it runs out as planned
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.2);
    seconds(0.6);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);
    slow->Slowmotion();  // the next hit afterwards starts a new one
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.2);
    eng.destroyImmediate(slow->gameObject());  // leaving mid-way
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);

    engine::Time::setTimeScale(0);  // and any scene starts at the normal pace
    loadScene("Opening");
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DeathTest, APunchStrikesTheMonsterAheadAndSlowsTime) {
    run();
    seconds(1);
    engine::GameObject* monster = box("slime", at() + engine::Vector3{2, 0, 0}, {0.5f, 1.5f});
    monster->setLayer(8);
    monster->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    auto* hp = monster->addComponent<RunRun3::EnemyHp>();
    hp->hp = 2;
    player->HitCheck();
    EXPECT_EQ(hp->hp, 1);
    seconds(0.05);
    EXPECT_GT(monster->getComponent<engine::Rigidbody2D>()->velocity().x, 0);
    EXPECT_TRUE(slow->slowing());
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.2);
}

}  // namespace
}  // namespace runnerplayer
