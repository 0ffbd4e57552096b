// The runner's power-ups: pickups by name, the shots, the shield fruits, the meteor shower,
// their timers (one per power-up, restarted by a pickup, ended with the run) and the keeper
// that leaves a pickup on one road piece in `Probability`.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "minigames/RunRun3_BananaIns.h"
#include "minigames/RunRun3_BananaMeteor.h"
#include "tests/minigames/RunnerPlayerFixture.h"

namespace runnerplayer {
namespace {

class PowerUpTest : public PlayerTest {
protected:
    engine::GameObject* pickup(const std::string& name) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->addComponent<engine::CircleCollider2D>()->isTrigger = true;
        player->onTriggerEnter2D(*g->getComponent<engine::Collider2D>());
        return g;
    }
    std::vector<engine::GameObject*> live(const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (const auto& g : eng.objects())
            if (g->name() == name && g->activeInHierarchy() && !g->isBeingDestroyed()) out.push_back(g.get());
        return out;
    }
};

TEST_F(PowerUpTest, PickupsByName) {
    run();
    struct Case {
        const char* name;
        int shotsBefore, heartsBefore, shots, hearts;
    };
    for (const Case& c : {Case{"Banana", 0, 6, 30, 6}, Case{"Banana", 12, 6, 30, 6}, Case{"Heart", 0, 5, 0, 6},
                          Case{"Heart", 0, 6, 0, 6}, Case{"Stone", 3, 4, 3, 4}}) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.shotsBefore) + "/" +
                     std::to_string(c.heartsBefore));
        player->FruitBull = c.shotsBefore;
        player->NowHP = c.heartsBefore;
        engine::Ref<engine::GameObject> g(pickup(c.name));
        eng.step();
        EXPECT_EQ(player->FruitBull, c.shots);
        EXPECT_EQ(player->NowHP, c.hearts);
        EXPECT_EQ(gone(g), std::string(c.name) != "Stone");
    }
}

TEST_F(PowerUpTest, ShotsLeaveWithEveryHitTestUntilUsed) {
    run();
    pickup("Banana");
    player->HitCheck();
    EXPECT_EQ(player->FruitBull, 29);
    seconds(0.05);
    std::vector<engine::GameObject*> shots = live("FruitAtk(Clone)");
    ASSERT_EQ(shots.size(), 1u);
    const engine::Vector2 v = shots[0]->getComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_GT(v.y, 0);
    EXPECT_EQ(live("BananaEffect(Clone)").size(), 1u);
    player->FruitBull = 0;
    player->HitCheck();
    EXPECT_EQ(player->FruitBull, 0);
    seconds(7.1);
    EXPECT_TRUE(live("FruitAtk(Clone)").empty());  // a shot lasts 7 s
}

TEST_F(PowerUpTest, ShieldFruitsCircleTheirSlotsRefillAndTheTimerRestarts) {
    run();
    pickup("BananaDef");
    eng.step(2);
    std::vector<engine::GameObject*> fruits = live("FruitDef");
    ASSERT_EQ(fruits.size(), 4u);
    for (engine::GameObject* f : fruits) {
        const engine::Vector3 d = f->transform()->position() - at();
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), f->getComponent<FruitDef>()->dis, 0.2f);
    }
    eng.destroyImmediate(fruits[0]);
    eng.step();
    EXPECT_EQ(live("FruitDef").size(), 4u);

    seconds(20);
    pickup("BananaDef");  // a second pickup gives the full 30 s again
    seconds(15);
    EXPECT_TRUE(player->FruitDefTime);
    seconds(15.5);
    EXPECT_FALSE(player->FruitDefTime);
    eng.destroyImmediate(live("FruitDef")[0]);
    eng.step(2);
    EXPECT_EQ(live("FruitDef").size(), 3u);  // the left fruits go on circling, none is added
}

TEST_F(PowerUpTest, MeteorShowerAroundThePlayerForThirtySeconds) {
    run();
    pickup("BananaFire");
    seconds(10);
    std::vector<engine::GameObject*> meteors = live("BananaMeteor");
    EXPECT_GE(meteors.size(), 10u);
    EXPECT_LE(meteors.size(), 40u);
    seconds(21);
    EXPECT_FALSE(player->BananaFireTime);
    const std::size_t left = live("BananaMeteor").size();
    seconds(2);
    EXPECT_LE(live("BananaMeteor").size(), left);  // none made any more
}

TEST_F(PowerUpTest, SlowMotionStretchesTheTimersInRealTime) {
    run();
    pickup("BananaDef");
    engine::Time::setTimeScale(0.2);
    seconds(100);  // 20 game seconds
    EXPECT_TRUE(player->FruitDefTime);
    seconds(60);
    EXPECT_FALSE(player->FruitDefTime);
    engine::Time::setTimeScale(1);
}

TEST_F(PowerUpTest, TheRunEndClearsEverythingAndItsTimersEndWithIt) {
    run();
    pickup("BananaDef");
    pickup("BananaFire");
    pickup("Banana");
    seconds(5);
    ASSERT_EQ(live("FruitDef").size(), 4u);
    player->DeadReSetting();
    eng.step();
    EXPECT_FALSE(player->FruitDefTime);
    EXPECT_FALSE(player->BananaFireTime);
    EXPECT_EQ(player->FruitBull, 0);
    EXPECT_TRUE(live("FruitDef").empty());
    // A shield taken early in the next run keeps its whole 30 s.
    seconds(10);
    pickup("BananaDef");
    seconds(20);
    EXPECT_TRUE(player->FruitDefTime);
}

TEST_F(PowerUpTest, AMeteorFallsSpinningAndBreaksOnItsFirstTouch) {
    engine::GameObject* g = engine::GameObject::create("meteor");
    g->addComponent<engine::SpriteRenderer>();
    g->addComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* meteor = g->addComponent<RunRun3::BananaMeteor>();
    meteor->MoveDirect = {0, -1, 0};
    eng.step();
    EXPECT_EQ(g->name(), "BananaMeteor");
    EXPECT_GE(meteor->speed, 15);
    EXPECT_LT(meteor->speed, 20);
    seconds(1);
    EXPECT_NEAR(g->transform()->position().y, -meteor->speed, meteor->speed * 0.05f);
    meteor->onTriggerEnter2D(*g->getComponent<engine::Collider2D>());
    meteor->onTriggerEnter2D(*g->getComponent<engine::Collider2D>());
    eng.step(2);
    EXPECT_FLOAT_EQ(meteor->speed, 0);
    EXPECT_FALSE(g->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(g->getComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(live("BananaBreak(Clone)").size(), 1u);
    EXPECT_FALSE(gone(g));
}

TEST_F(PowerUpTest, APickupStaysOnOnePieceInProbability) {
    struct Case {
        int probability;
        int low, high;
    };
    for (const Case& c : {Case{1, 300, 300}, Case{0, 300, 300}, Case{3, 70, 130}}) {
        SCOPED_TRACE(c.probability);
        std::vector<engine::Ref<engine::GameObject>> made;
        for (int i = 0; i < 300; ++i) {
            engine::GameObject* g = engine::GameObject::create("Banana");
            g->addComponent<RunRun3::BananaIns>()->Probability = c.probability;
            made.push_back(g);
        }
        eng.step();
        int kept = 0;
        for (const auto& g : made) kept += gone(g) ? 0 : 1;
        EXPECT_GE(kept, c.low);
        EXPECT_LE(kept, c.high);
        for (const auto& g : made)
            if (!gone(g)) eng.destroyImmediate(g.get());
        eng.step();
    }
}

}  // namespace
}  // namespace runnerplayer
