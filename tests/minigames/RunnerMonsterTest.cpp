// The runner's monsters over the scene "3RunRun": hit points, knock-outs and drops, the five
// kinds' motion and attacks, and the projectiles they throw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/RunRun2_AtkItemMove.h"
#include "minigames/RunRun2_Enemy_1.h"
#include "minigames/RunRun2_GrassAtk.h"
#include "minigames/RunRun2_ImgSizeAni.h"
#include "minigames/RunRun2_IronAtk.h"
#include "minigames/RunRun2_ItemMove.h"
#include "minigames/RunRun2_WoodAtk.h"
#include "minigames/RunRun3_CopperMonster.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "minigames/RunRun3_GrassAtk.h"
#include "minigames/RunRun3_GrassMonster.h"
#include "minigames/RunRun3_RockMonster.h"
#include "minigames/RunRun3_WoodManster.h"
#include "tests/minigames/RunnerWorldFixture.h"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;
using RunRun3::EnemyHp;

// Places monsters and shots in the runner scene, steps it frame by frame and watches hit points,
// velocities and the objects that appear or vanish. Each test calls world() first, then spawns
// what it needs, often sets a field by hand to bring an event on early, and lets the physics do
// the rest. Effects and drops are found by name among the live objects. Loops that wait for an
// event carry a frame limit, so the assertion after them tells whether it came.
class RunnerMonsterTest : public runnerworld::RunnerWorldTest {
protected:
    // The scene with its HUD stand-in, the player far from the monsters under test.
    void world() {
        open();
        counters = hud();
        playerAt()->setPosition({-10, 4.6f, 0});
        frames(1);
    }
    // Live objects of that name, or copies of it.
    static bool is(const GameObject& g, const std::string& name) {
        // Destroyed objects can still be in the list for a while and templates are kept inactive,
        // so both are left out. count("drop") therefore counts a visible "drop(Clone)" but not the
        // hidden "drop" it was copied from.
        return (g.name() == name || g.name() == name + "(Clone)") && g.activeInHierarchy() && !g.isBeingDestroyed();
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& g : eng.objects())
            if (is(*g, name)) ++n;
        return n;
    }
    // Gives the first live match in list order and null when there is none, which lets tests use
    // it as a yes or no.
    GameObject* named(const std::string& name) const {
        for (const auto& g : eng.objects())
            if (is(*g, name)) return g.get();
        return nullptr;
    }
    // A body that touches monsters' triggers: a shield fruit ("FruitDef") or a meteor ("BananaMeteor").
    GameObject* toucher(const std::string& name, Vector3 at) {
        GameObject* g = GameObject::create(name);
        g->transform()->setPosition(at);
        g->addComponent<Rigidbody2D>()->bodyType = 1;
        auto* c = g->addComponent<engine::CircleCollider2D>();
        // A trigger overlaps without pushing, so a monster's movement after the touch comes from
        // its own reaction.
        c->isTrigger = true;
        c->radius = 0.5f;
        return g;
    }
    std::string counter(int kind) const { return counters->counters[kind]->getComponent<engine::Text>()->text; }

    runnerworld::StandInHud* counters = nullptr;
};

TEST_F(RunnerMonsterTest, APunchedMonsterDropsOnceAndFliesOnIntoTheNext) {
    world();
    GameObject* first = spawn("CopperMonster", {20, 0.7f, 0});
    GameObject* second = spawn("WoodMonster", {23, 0.9f, 0});
    // Half a second lets both monsters settle on the road before the blow.
    frames(30);
    auto* hp = first->getComponent<EnemyHp>();
    auto* target = second->getComponent<EnemyHp>();
    ASSERT_EQ(target->hp, 2);
    // The monster is not told of the blow: it finds its hit points at zero on its next update, and
    // that is when it marks itself dead and drops its item.
    hp->hp = 0;  // the player's punch
    frames(1);
    EXPECT_TRUE(hp->dead);
    EXPECT_FALSE(hp->GetHit) << "flung: still a projectile";
    EXPECT_EQ(count("break"), 1);
    EXPECT_EQ(count("drop"), 1);
    // The hit points are still zero in this frame, so it is the dead flag that prevents a second
    // drop.
    frames(1);
    EXPECT_EQ(count("drop"), 1) << "one drop only";
    // The speed is set by hand to make the flight certain: three units at 12 a second take about
    // 15 frames, well inside the limit of 60.
    first->getComponent<Rigidbody2D>()->setVelocity({12, 2});
    for (int f = 0; f < 60 && target->hp == 2; ++f) frames(1);
    EXPECT_EQ(target->hp, 1) << "the flung body struck the next monster";
    EXPECT_TRUE(hp->GetHit) << "and is spent";
    EXPECT_GE(count("HitSpark"), 1);
    seconds(3.1);
    EXPECT_FALSE(named("CopperMonster")) << "a spent body is gone 3 s later";
}

TEST_F(RunnerMonsterTest, ADropFliesToItsCounterAndCountsOnce) {
    world();
    GameObject* monster = spawn("GrassMonster", {10, 3, 0});
    frames(2);
    monster->getComponent<EnemyHp>()->hp = 0;
    frames(1);
    GameObject* drop = named("drop");
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->getComponent<RunRun2::ItemMove>()->MoveTraget.get(), counters->counters[0]);
    // The two waits bracket the arrival: not there after 0.5 s, there after 1.1 s.
    seconds(0.5);
    EXPECT_EQ(counter(0), "0") << "not yet arrived";
    seconds(0.6);
    EXPECT_EQ(counter(0), "1");
    EXPECT_EQ(player->kills, 1);
    EXPECT_GT(counters->counters[0]->transform()->localScale().x, 1.0f) << "the counter pops";
    EXPECT_FALSE(named("drop"));
    // The long wait shows both that the arrived drop does not count again and that the popped
    // counter has time to shrink back.
    seconds(2);
    EXPECT_EQ(counter(0), "1");
    EXPECT_NEAR(counters->counters[0]->transform()->localScale().x, 1.0f, 1e-3f) << "and eases back";
    for (int k = 1; k < 5; ++k) EXPECT_EQ(counter(k), "0");
}

TEST_F(RunnerMonsterTest, ShieldFruitsAndMeteorsCostAHitPointEach) {
    world();
    GameObject* monster = spawn("WoodMonster", {10, 0.9f, 0});
    frames(20);
    auto* hp = monster->getComponent<EnemyHp>();
    // Placed right on the monster, so they overlap from the start; the wood monster goes from 2
    // hit points to 1 and lives.
    toucher("FruitDef", monster->transform()->position());
    frames(3);
    EXPECT_EQ(hp->hp, 1);
    EXPECT_FALSE(hp->dead);
    EXPECT_FALSE(named("FruitDef")) << "the shield fruit is used up";
    EXPECT_GT(monster->getComponent<Rigidbody2D>()->velocity().y, 5.0f) << "pushed (300, 650)";
    EXPECT_EQ(count("BananaBreak"), 1);
    EXPECT_EQ(count("HitSpark"), 1);
    frames(60);
    // The monster has moved since the push, so the meteor is put where it is now.
    GameObject* meteor = toucher("BananaMeteor", monster->transform()->position());
    frames(3);
    EXPECT_EQ(hp->hp, 0);
    // A touch spends the monster at once. After a punch GetHit stays false until the flung body
    // has struck something.
    EXPECT_TRUE(hp->dead && hp->GetHit) << "knocked out by the touch";
    EXPECT_EQ(named("BananaMeteor"), meteor) << "a meteor is not destroyed by the monster";
    EXPECT_EQ(count("drop"), 1);
    EXPECT_FALSE(monster->getComponentInChildren<engine::BoxCollider2D>()->enabled()) << "its colliders are off";
    // Without the guard for spent monsters this touch would take the hit points to -1.
    toucher("FruitDef", monster->transform()->position());
    frames(3);
    EXPECT_EQ(hp->hp, 0) << "a spent monster takes no more";
}

TEST_F(RunnerMonsterTest, KnockOutsWithoutBreakEffectDropNothingAndTheDeepAreRemoved) {
    world();
    GameObject* monster = spawn("3RockMonster", {10, 1, 0});
    // An empty effect reference is allowed: the monster still dies, but neither effect nor drop is
    // made.
    monster->getComponent<EnemyHp>()->BreakEffect = {};
    monster->getComponent<EnemyHp>()->hp = 1;
    frames(20);
    toucher("BananaMeteor", monster->transform()->position());
    frames(3);
    EXPECT_TRUE(monster->getComponent<EnemyHp>()->dead);
    EXPECT_EQ(count("drop"), 0);
    // Held by a Ref because the object is destroyed during the next frames, and a plain pointer
    // could not be tested afterwards. Gone and about to go both count as removed.
    engine::Ref<GameObject> deep(spawn("CopperMonster", {30, -151, 0}));
    frames(2);
    EXPECT_TRUE(!deep || deep->isBeingDestroyed()) << "a monster deep below the road is removed";
    EXPECT_EQ(count("drop"), 0);
}

TEST_F(RunnerMonsterTest, AThrownHatHurtsMonstersUntilItsFirstBounce) {
    world();
    GameObject* copper = spawn("CopperMonster", {20, 0.7f, 0});
    GameObject* wood = spawn("WoodMonster", {24, 0.9f, 0});
    frames(10);
    auto* c = copper->getComponent<RunRun3::CopperMonster>();
    // A fixed force makes the throw repeatable and carries the hat over the four units to the wood
    // monster.
    c->HatForce = {300, 150};
    c->HitOnMove();
    EXPECT_TRUE(c->Hit);
    EXPECT_FALSE(c->hat->activeSelf()) << "the hat on the monster is hidden";
    GameObject* hat = nullptr;
    // The worn hat and the thrown one share a name. The thrown one is told apart by its EnemyHp,
    // which makes it strike monsters the way a flung body does.
    for (const auto& g : eng.objects())
        if (is(*g, "hat") && g->getComponent<EnemyHp>()) hat = g.get();
    ASSERT_NE(hat, nullptr);
    auto* thrown = hat->getComponent<EnemyHp>();
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->GetType, EnemyHp::MonsterType::None);
    // BumpCount is the number of contacts with the road still to come; at 0 the hat's collider is
    // switched off and it can hurt nothing more.
    EXPECT_EQ(thrown->BumpCount, 1);
    auto* woodHp = wood->getComponent<EnemyHp>();
    for (int f = 0; f < 120 && woodHp->hp == 2; ++f) {
        frames(1);
    }
    EXPECT_EQ(woodHp->hp, 1) << "the hat struck the wood monster";
    for (int f = 0; f < 180 && thrown->BumpCount > 0; ++f) frames(1);
    EXPECT_EQ(thrown->BumpCount, 0) << "it touched the road";
    EXPECT_FALSE(hat->getComponent<engine::CircleCollider2D>()->enabled());
    seconds(6.1);
    // The first test guards the second against null, and a hat still worn by a monster does not
    // count, having no EnemyHp.
    EXPECT_FALSE(named("hat") && named("hat")->getComponent<EnemyHp>()) << "gone 6 s after its bounce";
}

TEST_F(RunnerMonsterTest, CopperMonsterHurtsThePlayerOnceAndKeepsItsHat) {
    world();
    GameObject* copper = spawn("CopperMonster", {3, 0.7f, 0});
    GameObject* body = GameObject::find("Player");
    body->transform()->setPosition({0, 1.3f, 0});
    // The player needs a body and a box for the monster to run into. Rotation is frozen so the
    // blow cannot tip it over; a box 2.5 high centred on 1.3 reaches down to 0.05.
    body->addComponent<Rigidbody2D>()->setFreezeRotation(true);
    body->addComponent<engine::BoxCollider2D>()->size = {0.9f, 2.5f};
    auto* c = copper->getComponent<RunRun3::CopperMonster>();
    for (int f = 0; f < 180 && !c->Hit; ++f) frames(1);
    EXPECT_TRUE(c->Hit);
    EXPECT_EQ(player->hits, 1);
    EXPECT_TRUE(c->hat->activeSelf()) << "touching the player throws no hat";
    // Hit is already set by the contact, and HitOnMove does nothing from then on. In the test
    // before, the same call came first and threw the hat.
    c->HitOnMove();
    EXPECT_TRUE(c->hat->activeSelf()) << "once hit it can no longer lose the hat";
    // A second of further contact brings no second hit.
    frames(60);
    EXPECT_EQ(player->hits, 1);
}

TEST_F(RunnerMonsterTest, CopperMonsterClimbsAWallAheadButNotALevelLedge) {
    world();
    // Builds one wall to the left of one monster and returns the monster's upward speed after
    // three frames. Both are destroyed before returning, so the second call does not meet the
    // first wall.
    auto climbs = [&](Vector2 wallSize, float wallY) {
        GameObject* wall = GameObject::create("wall");
        wall->setLayer(10);
        wall->transform()->setPosition({48, wallY, 0});
        wall->addComponent<engine::BoxCollider2D>()->size = wallSize;
        GameObject* copper = spawn("CopperMonster", {50.2f, 6, 0});
        // Without gravity any vertical speed comes from the climbing alone, so a level ledge can
        // be expected to give exactly zero.
        copper->getComponent<Rigidbody2D>()->setGravityScale(0);
        frames(3);
        const float vy = copper->getComponent<Rigidbody2D>()->velocity().y;
        engine::destroy(copper);
        engine::destroy(wall);
        frames(1);
        return vy;
    };
    // The first wall spans heights 4.5 to 7.5 and reaches the upper probe; the second spans only
    // 5.9 to 6.1, so that probe passes over it.
    EXPECT_GT(climbs({0.4f, 3}, 6), 1.0f) << "the upper probe meets the wall level with it: about 166 degrees";
    EXPECT_EQ(climbs({0.4f, 0.2f}, 6), 0.0f) << "only the middle probe hits, exactly level: 180 degrees";
}

TEST_F(RunnerMonsterTest, WoodMonsterSwingsAtAPlayerNearItAndDropsItsWeapon) {
    world();
    GameObject* wood = spawn("WoodMonster", {10, 0.9f, 0});
    frames(20);
    auto* m = wood->getComponent<RunRun3::WoodManster>();
    engine::Animation* weapon = m->GetAnimation.get();
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(weapon->isPlaying("木怪攻擊"));
    // The swing looks for a collider on an object of this name, so the player gets it as a child
    // that moves along with it.
    GameObject* hitbox = GameObject::create("PlayerCollider", playerAt());
    hitbox->addComponent<engine::BoxCollider2D>()->size = {0.9f, 2.5f};
    playerAt()->setPosition({8.8f, 1.3f, 0});
    frames(1);
    EXPECT_TRUE(weapon->isPlaying("木怪攻擊"));
    // If nearness restarted the clip on each frame, its time would stay near zero; so it has to
    // grow from one frame to the next.
    frames(10);
    const float into = weapon->time();
    frames(1);
    EXPECT_GT(weapon->time(), into) << "a swing still playing is not restarted";
    // The hit comes from the swing's own box part-way through the clip, not from the moment the
    // player comes near, hence the wait.
    for (int f = 0; f < 40 && player->hits == 0; ++f) frames(1);
    EXPECT_EQ(player->hits, 1) << "the swing's box found the player's collider";
    seconds(1);
    EXPECT_GE(player->hits, 2) << "it keeps swinging while the player stays near";

    // Fetched before the knock-out, since afterwards the weapon is no longer under the monster.
    GameObject* axe = weapon->gameObject();
    wood->getComponent<EnemyHp>()->hp = 0;
    frames(1);
    EXPECT_EQ(axe->transform()->parent(), nullptr) << "the weapon falls away";
    // The clip is switched off so that it cannot hold the weapon in place while it falls.
    EXPECT_FALSE(weapon->enabled());
    seconds(6.1);
    EXPECT_FALSE(named("weapon"));
}

TEST_F(RunnerMonsterTest, GrassMonsterTurnsBetweenItsHeightsAndDropsALeafOneClimbInThree) {
    world();
    GameObject* grass = spawn("GrassMonster", {10, 6.5f, 0});
    auto* m = grass->getComponent<RunRun3::GrassMonster>();
    // No forward motion, so only the rise and fall between the two heights is left to observe.
    m->ForwordSpeed = 0;
    // The heights are relative to the player, who stands still here, so the limits stay constant
    // for the whole run.
    const float base = playerAt()->position().y + m->MidPos;
    int climbs = 0, leaves = 0, leavesWhileSinking = 0;
    auto mode = m->mode;
    int before = 0;
    // 14400 frames are four minutes. That gives more than 60 climbs; with a chance of one in three
    // the spread over 60 is about 0.06, so the tolerance of 0.12 allows two of them.
    for (int f = 0; f < 60 * 240; ++f) {
        frames(1);
        const int now = count("leaf");
        // A climb ends in the frame where the mode goes from Up to Down; the variable mode still
        // holds the value of the frame before.
        if (m->mode == RunRun3::GrassMonster::MoveMode::Down && mode == RunRun3::GrassMonster::MoveMode::Up) ++climbs;
        // Leaves also vanish in time, so only a rise in the number counts as a new one.
        if (now > before) {
            ++leaves;
            // A leaf may appear only in the very frame of the turn at the top; any other frame is
            // counted against the monster.
            if (!(m->mode == RunRun3::GrassMonster::MoveMode::Down && mode == RunRun3::GrassMonster::MoveMode::Up))
                ++leavesWhileSinking;
        }
        before = now;
        mode = m->mode;
        const float y = grass->transform()->position().y;
        // A leaf made inside the monster may nudge it a little.
        ASSERT_LT(y, base + m->UpPos + 0.6f);
        ASSERT_GT(y, base + m->DownPos - 0.6f);
    }
    EXPECT_GT(climbs, 60);
    EXPECT_EQ(leavesWhileSinking, 0);
    EXPECT_NEAR(static_cast<double>(leaves) / climbs, 1.0 / 3, 0.12);
}

TEST_F(RunnerMonsterTest, RockMonsterJumpsAtRandomTimesWithItsExtraColliderUntilItLands) {
    world();
    GameObject* rock = spawn("3RockMonster", {10, 1, 0});
    auto* m = rock->getComponent<RunRun3::RockMonster>();
    frames(2);
    std::vector<double> jumps;
    float last = m->jumpTime;
    bool wasOn = false;
    int landings = 0;
    for (int f = 0; f < 60 * 40; ++f) {
        frames(1);
        // A new jumpTime is set with each jump, so a changed value is the sign that one has just
        // happened.
        if (m->jumpTime != last) {
            jumps.push_back(engine::Time::time());
            last = m->jumpTime;
            EXPECT_TRUE(m->Trigger->enabled()) << "on from the jump";
        }
        // The extra collider going from on to off marks a landing; wasOn remembers the last frame.
        if (wasOn && !m->Trigger->enabled()) ++landings;
        wasOn = m->Trigger->enabled();
    }
    // Even with the longest gap of 7 s, 40 s hold five jumps, at 7, 14, 21, 28 and 35.
    ASSERT_GE(jumps.size(), 5u);
    for (std::size_t i = 1; i < jumps.size(); ++i) {
        // The allowance of 0.02 s covers one frame, about 0.017 s.
        EXPECT_GE(jumps[i] - jumps[i - 1], 3.0 - 0.02);
        EXPECT_LE(jumps[i] - jumps[i - 1], 7.0 + 0.02);
    }
    // One less than the jumps, because the last may still be in the air when the loop ends.
    EXPECT_GE(landings, static_cast<int>(jumps.size()) - 1) << "off again at the next contact";
}

TEST_F(RunnerMonsterTest, RunningShooterRunsAheadThenStopsAndShoots) {
    world();
    playerAt()->setPosition({0, 1.3f, 0});
    GameObject* iron = spawn("IronShooter", {4, 1, 0});
    auto* m = iron->getComponent<RunRun2::Enemy_1>();
    frames(2);
    // Makes the attack due now instead of waiting for its time. From a lead of 4 the shooter has
    // to run, since the distance it picks is at least 6.
    m->AtkTime = static_cast<float>(engine::Time::time());
    frames(2);
    EXPECT_EQ(m->Mode, RunRun2::Enemy_1::Status::atk);
    EXPECT_GE(m->TargetDis, 6.0f);
    EXPECT_LE(m->TargetDis, 12.0f);
    for (int f = 0; f < 120 && m->Mode == RunRun2::Enemy_1::Status::atk; ++f) frames(1);
    EXPECT_EQ(m->Mode, RunRun2::Enemy_1::Status::idle);
    EXPECT_GE(m->Dis, m->TargetDis) << "stopped once it led by its distance";
    // The next attack is set at least 3 s ahead as the run ends; 0.1 s is allowed for the frames
    // since.
    EXPECT_GE(m->AtkTime - engine::Time::time(), 3.0 - 0.1);
    frames(2);
    EXPECT_EQ(count("bolt"), 1) << "no animator: one shot from its jump";

    // Already 12 or more ahead when the time comes: it stops and attacks at once.
    GameObject* far = spawn("IronShooter", {20, 1, 0});
    auto* n = far->getComponent<RunRun2::Enemy_1>();
    frames(2);
    n->AtkTime = static_cast<float>(engine::Time::time());
    frames(1);
    EXPECT_EQ(n->Mode, RunRun2::Enemy_1::Status::idle);
    frames(2);
    // The total includes the first shooter's bolt, which is still alive.
    EXPECT_EQ(count("bolt"), 2);
}

TEST_F(RunnerMonsterTest, AnAttackStateFiresOneVolleyOfThreePerVisit) {
    world();
    // Placed beyond the longest lead, so it attacks on the spot and the two seconds cover the
    // volley and not a run.
    playerAt()->setPosition({0, 1.3f, 0});
    GameObject* shooter = spawn("WoodShooter", {20, 1, 0});
    auto* m = shooter->getComponent<RunRun2::Enemy_1>();
    frames(2);
    m->AtkTime = static_cast<float>(engine::Time::time());
    seconds(2);
    EXPECT_EQ(count("nut"), 3) << "one volley";
    seconds(0.9);
    EXPECT_EQ(count("nut"), 3) << "however long the visit lasts";
}

TEST_F(RunnerMonsterTest, WoodShotsFlySlowThenFast) {
    world();
    GameObject* shot = spawn("nut", {40, 6, 0});
    auto* w = shot->getComponent<RunRun2::WoodAtk>();
    // Switched on by hand, as the shooter would do; named() and count() see active objects only.
    shot->setActive(true);
    frames(2);
    float x = shot->transform()->position().x;
    double switchedAt = -1;
    const double t0 = engine::Time::time();
    for (int f = 0; f < 90; ++f) {
        frames(1);
        // Distance per frame times 60 frames gives units per second: 0.05 in a frame is a speed of
        // 3.
        const float dx = (shot->transform()->position().x - x) * 60;
        x = shot->transform()->position().x;
        if (!w->Move) {
            EXPECT_NEAR(dx, w->StarSpeed, 0.05f);
        }
        if (w->Move && switchedAt < 0) switchedAt = engine::Time::time() - t0;
        // The 0.05 s after the switch are left out, since a step there may still be covered partly
        // at the slow speed.
        if (w->Move && engine::Time::time() - t0 > switchedAt + 0.05) {
            EXPECT_NEAR(dx, w->Speed, 0.05f);
        }
    }
    // The switch comes at a random time from 0.5 to 1 s; 0.05 s, three frames, is allowed on
    // either side.
    EXPECT_GE(switchedAt, 0.5 - 0.05);
    EXPECT_LE(switchedAt, 1.0 + 0.05);
}

TEST_F(RunnerMonsterTest, IronShotsBounceOnceAndGoHalfASecondAfterLandingAgain) {
    world();
    GameObject* shot = spawn("bolt", {40, 3, 0});
    shot->setActive(true);
    auto* iron = shot->getComponent<RunRun2::IronAtk>();
    // firstEnter stays true until the first contact with the ground, which throws the bolt up
    // again instead of ending it.
    for (int f = 0; f < 240 && iron->firstEnter; ++f) frames(1);
    ASSERT_FALSE(iron->firstEnter) << "it landed";
    frames(2);
    EXPECT_GT(shot->getComponent<Rigidbody2D>()->velocity().y, 2.0f) << "thrown up again";
    // Only the second landing stops the spin, so a zero RotaSpeed tells the two contacts apart.
    for (int f = 0; f < 240 && iron->RotaSpeed != 0; ++f) frames(1);
    EXPECT_EQ(iron->RotaSpeed, 0.0f) << "landed the second time";
    // The checks at 0.4 s and 0.6 s bracket the removal half a second after that landing.
    seconds(0.4);
    EXPECT_TRUE(named("bolt"));
    seconds(0.2);
    EXPECT_FALSE(named("bolt"));
}

TEST_F(RunnerMonsterTest, GrassShotsGoHalfASecondAfterLandingAndFadeOverThreeSeconds) {
    world();
    GameObject* shooter = spawn("GrassShooter", {40, 1, 0});
    ASSERT_NE(shooter->getComponent<RunRun2::Enemy_1>()->AtkObj.get(), nullptr);
    // Two namespaces have a GrassAtk; the shooter's shot must carry the one of RunRun2, not the
    // leaf's.
    EXPECT_NE(shooter->getComponent<RunRun2::Enemy_1>()->AtkObj->getComponent<RunRun2::GrassAtk>(), nullptr)
        << "the grass shooter throws grass shots";
    GameObject* shot = spawn("clover", {40, 4, 0});
    shot->setActive(true);
    auto* grass = shot->getComponent<RunRun2::GrassAtk>();
    // Here the first contact already stops the spin, where a bolt needs two.
    for (int f = 0; f < 240 && grass->RotaSpeed != 0; ++f) frames(1);
    ASSERT_EQ(grass->RotaSpeed, 0.0f) << "it landed and stopped spinning";
    seconds(0.45);
    EXPECT_TRUE(named("clover"));
    seconds(0.1);
    EXPECT_FALSE(named("clover")) << "gone 0.5 s after touching the ground";

    GameObject* held = spawn("clover", {200, 30, 0});
    held->setActive(true);
    // Hung high up without gravity, as a landing would remove the shot after half a second, long
    // before the fade is over.
    held->getComponent<Rigidbody2D>()->setGravityScale(0);
    frames(1);
    auto* fading = held->getComponent<RunRun2::GrassAtk>();
    // Set by hand to start the fade without a fall.
    fading->FallDown = true;
    auto* sprite = held->getComponentInChildren<engine::SpriteRenderer>();
    seconds(1.5);
    EXPECT_GT(sprite->color.a, 0.0f) << "still fading half-way";
    EXPECT_LT(sprite->color.a, 1.0f);
    // 3.05 s in all: just past the end of the fade, when alpha has reached exactly zero and once
    // is set.
    seconds(1.55);
    EXPECT_EQ(sprite->color.a, 0.0f) << "faded out over 3 s";
    EXPECT_TRUE(fading->once);
}

TEST_F(RunnerMonsterTest, LeavesPassTheirMonsterAndHopOffTheRoad) {
    world();
    GameObject* grass = spawn("GrassMonster", {40, 4, 0});
    // The monster must not move away, or the leaf would miss it and the test would prove nothing.
    grass->getComponent<RunRun3::GrassMonster>()->speed = 0;
    grass->getComponent<RunRun3::GrassMonster>()->ForwordSpeed = 0;
    GameObject* leaf = spawn("leaf", {40, 5.2f, 0});
    leaf->setActive(true);
    // The leaf compares what it touches with mother; without it the contact with this monster
    // would not be told from any other.
    leaf->getComponent<RunRun3::GrassAtk>()->mother = grass;
    auto* body = leaf->getComponent<Rigidbody2D>();
    for (int f = 0; f < 30; ++f) frames(1);
    EXPECT_TRUE(leaf->getComponent<engine::CircleCollider2D>()->enabled())
        << "touching its own monster changes nothing";
    // The collider going off is the sign of the road contact, and it also keeps the hopping leaf
    // from hitting anything afterwards.
    for (int f = 0; f < 300 && leaf->getComponent<engine::CircleCollider2D>()->enabled(); ++f) frames(1);
    EXPECT_FALSE(leaf->getComponent<engine::CircleCollider2D>()->enabled()) << "the road stops it";
    frames(1);
    EXPECT_GT(body->velocity().y, 2.0f) << "a hop up";
    seconds(3.1);
    EXPECT_FALSE(named("leaf"));
}

TEST_F(RunnerMonsterTest, ThrownItemsBurstOnThePlayerUnlessItBlocks) {
    world();
    GameObject* body = GameObject::find("Player");
    body->transform()->setPosition({40, 1.3f, 0});
    body->addComponent<Rigidbody2D>()->setFreezeRotation(true);
    body->addComponent<engine::BoxCollider2D>()->size = {0.9f, 2.5f};
    // No runner monster throws these: a shot of the family's bursting kind, made here.
    GameObject* boom = GameObject::create("boom");
    // A template for copies: kept inactive so that it neither acts nor is counted itself.
    boom->setActive(false);
    boom->setTag("EnemyAtk");
    auto* hurt = GameObject::create("hurt", boom->transform())->addComponent<engine::CircleCollider2D>();
    hurt->isTrigger = true;
    hurt->radius = 0.8f;
    auto item = [&](Vector3 at, bool thrown) {
        GameObject* shot = GameObject::create("item");
        // Inactive while it is being put together, so that its move component starts only once all
        // its fields are set.
        shot->setActive(false);
        shot->setTag("EnemyAtk");
        shot->transform()->setPosition(at);
        shot->addComponent<Rigidbody2D>();
        shot->addComponent<engine::CircleCollider2D>()->radius = 0.3f;
        auto* move = shot->addComponent<RunRun2::AtkItemMove>();
        move->UseRig = thrown;
        move->BoomEffect = boom;
        move->speed = -1;
        return shot;
    };
    auto throwAt = [&]() {
        GameObject* shot = item({41, 3.5f, 0}, false);
        shot->setActive(true);
        // A Ref turns empty when its object is destroyed, so the loops below can ask for it on
        // each frame; a plain pointer would dangle.
        return engine::Ref<GameObject>(shot);
    };
    player->blocking = true;
    engine::Ref<GameObject> blocked = throwAt();
    for (int f = 0; f < 120 && blocked.get(); ++f) frames(1);
    EXPECT_FALSE(blocked.get()) << "the shot is gone on touching the player";
    // Bursts go by the name EnemyAtk while the shot is called "item", so this counts bursts alone.
    EXPECT_EQ(count("EnemyAtk"), 0) << "no burst on a blocking player";
    player->blocking = false;
    engine::Ref<GameObject> hit = throwAt();
    for (int f = 0; f < 120 && hit.get(); ++f) frames(1);
    EXPECT_FALSE(hit.get());
    GameObject* burst = named("EnemyAtk");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform()->childCount(), 1);
    // The hurting child goes first and the burst itself lives on a little, so a player who arrives
    // late is not hurt by what is left of it.
    seconds(0.35);
    EXPECT_EQ(burst->transform()->childCount(), 0) << "its hurting part is gone after 0.3 s";
    seconds(3);
    EXPECT_EQ(count("EnemyAtk"), 0);
    // Hung far from everything without gravity, so nothing but its age can remove it; 14.9 s and
    // 15.1 s bracket the limit.
    engine::Ref<GameObject> lost = item({200, 30, 0}, true);
    lost->setActive(true);
    lost->getComponent<Rigidbody2D>()->setGravityScale(0);
    seconds(14.9);
    EXPECT_TRUE(lost.get());
    seconds(0.2);
    EXPECT_FALSE(lost.get()) << "15 s at most";
}

}  // namespace
