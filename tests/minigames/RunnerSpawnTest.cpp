// The runner's parallax background and monster spawner over the scene "3RunRun".
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "minigames/RunRun2_MainCameraMove.h"
#include "minigames/RunRun3_BackGroundCreater.h"
#include "minigames/RunRun3_BackGroundDisSave.h"
#include "minigames/RunRun3_EnemyCreater.h"
#include "minigames/RunRun3_RandomSprite.h"
#include "tests/minigames/RunnerWorldFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

class RunnerSpawnTest : public runnerworld::RunnerWorldTest {
protected:
    RunRun3::BackGroundCreater* background() const {
        return GameObject::find("BackGroundCreater")->getComponent<RunRun3::BackGroundCreater>();
    }
    RunRun3::EnemyCreater* spawner() const {
        return GameObject::find("EnemyCreater")->getComponent<RunRun3::EnemyCreater>();
    }
    // The live pieces of the background by layer name.
    std::map<std::string, std::vector<Transform*>> layers() const {
        // A destroyed piece can still be among the children, so those on their way out are
        // skipped; otherwise a piece just moved on would count twice.
        std::map<std::string, std::vector<Transform*>> out;
        for (Transform* t : background()->transform()->children())
            if (!t->gameObject()->isBeingDestroyed()) out[t->gameObject()->name()].push_back(t);
        return out;
    }
    // A background of one layer "1" with pieces at the given local x, on its own.
    RunRun3::BackGroundCreater* smallBackground(std::initializer_list<float> xs, float rate) {
        GameObject* host = GameObject::find("BackGroundCreater");
        // Renaming the scene's own background leaves the name to the new one, so a lookup by name
        // finds the small background.
        host->setName("SceneBackGround");
        GameObject* g = GameObject::create("BackGroundCreater");
        auto* bg = g->addComponent<RunRun3::BackGroundCreater>();
        // The rate belongs to the layer whose pieces are named "1". With Str at -1 a piece slides
        // towards smaller x: a run of 10 units at rate 0.5 takes it from 0 to -5.
        bg->speed1 = rate;
        bg->Str = -1;
        bg->DisToDes = -10;
        // The pieces are all in place before the next frame, so the background finds its whole
        // layer when it starts.
        for (float x : xs) {
            GameObject* piece = GameObject::create("1", g->transform());
            piece->transform()->setLocalPosition({x, 1, 5});
            piece->addComponent<RunRun3::BackGroundDisSave>();
        }
        return bg;
    }
};

TEST_F(RunnerSpawnTest, BackgroundLayersSlideAtTheirRatesAndKeepTheirPieces) {
    open();
    frames(1);
    auto* cam = GameObject::find("Main Camera")->getComponent<RunRun2::MainCameraMove>();
    cam->Target = playerAt();
    const auto start = layers();
    ASSERT_EQ(start.size(), 5u);
    const float firstOf1 = start.at("1")[1]->localPosition().x;
    const float firstOf5 = start.at("5")[1]->localPosition().x;
    // Two minutes of running at 8 units a second.
    for (int f = 0; f < 7200; ++f) {
        playerAt()->setPosition(playerAt()->position() + Vector3{8.0f / 60, 0, 0});
        frames(1);
    }
    const auto now = layers();
    const float run = playerAt()->position().x - 1.73f;
    for (const auto& [name, pieces] : now) {
        // Pieces moved on must replace the old ones one for one: a lost piece would leave a gap,
        // an extra one would pile up over time.
        ASSERT_EQ(pieces.size(), start.at(name).size()) << "layer " << name;
        for (Transform* t : pieces) {
            // The slack of 0.2 covers the slide within one frame, which at rate 0.6 is 0.6 * 8 /
            // 60 = 0.08.
            EXPECT_GE(t->localPosition().x, background()->DisToDes - 0.2f) << "layer " << name;
            EXPECT_LT(t->localPosition().x, background()->DisToDes + 4 * 11.7f + 0.2f) << "layer " << name;
        }
    }
    // A far layer has moved on fewer widths than a near one: its pieces slid less.
    auto movedWidths = [&](float startX, float rate) {
        // Counts how many widths a piece has slid past the limit. Over 960 units a rate of 0.1
        // slides 96, about 8 widths, and 0.6 slides 576, about 49.
        return std::floor((startX - background()->DisToDes + run * rate) / 11.700001f);
    };
    EXPECT_LT(movedWidths(firstOf1, 0.1f), movedWidths(firstOf5, 0.6f));
}

TEST_F(RunnerSpawnTest, APieceMovesOnOnlyBelowTheLimitAndAsOneCopyFromFarBehind) {
    open();
    // Rate 0 keeps the layer from sliding, so only the limit of -10 decides. With a width of about
    // 11.7, -40 needs three steps: two reach only -16.6, the third -4.9.
    RunRun3::BackGroundCreater* bg = smallBackground({-10.0f, -10.001f, -40.0f, 3.0f}, 0);
    frames(2);
    std::vector<float> xs;
    for (Transform* t : bg->transform()->children())
        if (!t->gameObject()->isBeingDestroyed()) xs.push_back(t->localPosition().x);
    ASSERT_EQ(xs.size(), 4u) << "one copy per piece moved on, whatever the steps";
    std::multiset<float> got(xs.begin(), xs.end());
    const float w = RunRun3::BackGroundCreater::kWidth;
    // The floats are compared exactly, so the widths are added one at a time; a single product
    // could round differently.
    EXPECT_EQ(got, (std::multiset<float>{-10.0f, 3.0f, -10.001f + w, -40.0f + w + w + w}))
        << "at the limit it stays; just below, one width on; 30 below, three widths on";
    // A layer of rate 0 never slides, however far the player runs.
    playerAt()->setPosition({500, 4.6f, 0});
    frames(3);
    EXPECT_EQ(bg->transform()->child(0)->localPosition().x, -10.0f);
}

TEST_F(RunnerSpawnTest, RestartTakesTheLayersWhereTheyStand) {
    testsupport::CapturedLog log;
    open();
    RunRun3::BackGroundCreater* bg = smallBackground({0.0f, 11.7f}, 0.5f);
    frames(2);
    // Ten units past the start at 1.73, which at rate 0.5 slides the layer by 5.
    playerAt()->setPosition({11.73f, 4.6f, 0});
    frames(1);
    EXPECT_NEAR(bg->transform()->child(0)->localPosition().x, -5, 1e-4f);
    // Must come while the layer still stands at -5. Were the player moved back and a frame run
    // first, the pieces would return to 0 and the restart would have nothing to keep.
    bg->ReStartBackGround();
    EXPECT_TRUE(log.contains("ReStartBackground"));
    playerAt()->setPosition({1.73f, 4.6f, 0});  // back at the start: run 0 again
    frames(1);
    EXPECT_NEAR(bg->transform()->child(0)->localPosition().x, -5, 1e-4f) << "from where it stood, not the first layout";
}

TEST_F(RunnerSpawnTest, RandomSpriteDrawsPickTheFiveLooksByTheirShares) {
    // Both ends of each band are tried: 0 to 70, 71 to 80, 81 to 90, 91 to 95 and 96 to 100, so a
    // boundary shifted by one shows up.
    const std::pair<int, int> cases[] = {{0, 0},  {70, 0}, {71, 1}, {80, 1}, {81, 2},
                                         {90, 2}, {91, 3}, {95, 3}, {96, 4}, {100, 4}};
    for (auto [r, pick] : cases) EXPECT_EQ(RunRun3::RandomSprite::ForDraw(r), pick) << "r = " << r;
}

TEST_F(RunnerSpawnTest, FirstMonstersComeWithinTheirPausesFromTheirOwnRows) {
    open();
    frames(1);
    RunRun3::EnemyCreater* s = spawner();
    s->StarInsEnemy();
    // -1 stands for "none seen yet", so the lower bounds below also fail when no monster ever
    // came.
    double floorAt = -1, flyAt = -1;
    std::set<std::string> floorNames, flyNames;
    const double t0 = engine::Time::time();
    for (int f = 0; f < 60 * 40; ++f) {
        frames(1);
        const double t = engine::Time::time() - t0;
        for (auto& slot : s->EneObj)
            if (GameObject* g = slot.get()) {
                if (floorAt < 0) floorAt = t;
                floorNames.insert(g->name());
            }
        for (auto& slot : s->Flymonster)
            if (GameObject* g = slot.get()) {
                if (flyAt < 0) flyAt = t;
                flyNames.insert(g->name());
            }
        // Keep the monsters in reach of the player so the slots refill only when emptied.
        playerAt()->setPosition(playerAt()->position() + Vector3{0.1f, 0, 0});
    }
    EXPECT_GE(floorAt, 0);
    // A monster is noticed only after the frame that made it, hence one frame of 1/60 second on
    // top of the longest pause.
    EXPECT_LE(floorAt, 3.0 + 1.0 / 60);
    EXPECT_GE(flyAt, 1.0 - 1e-6);
    EXPECT_LE(flyAt, 2.0 + 1.0 / 60);
    EXPECT_EQ(flyNames, (std::set<std::string>{"GrassMonster"}));
    EXPECT_FALSE(floorNames.contains("GrassMonster")) << "row 0 is the flyers' alone";
    // Which monsters come is drawn at random; the fixture's fixed seed makes the forty seconds
    // repeatable.
    EXPECT_GE(floorNames.size(), 3u);
    // An instantiated copy carries "(Clone)" in its name until it is renamed, so the spawner has
    // to give the plain name back.
    for (const std::string& n : floorNames) EXPECT_EQ(n.find("(Clone)"), std::string::npos) << n;
}

TEST_F(RunnerSpawnTest, OnlyMonstersMoreThanFifteenBehindAreRemoved) {
    open();
    frames(1);
    RunRun3::EnemyCreater* s = spawner();
    // The slots are filled by hand on both sides of the limit: 500 ahead shows that distance in
    // front does not count, and exactly 15 behind still stays.
    GameObject* ahead = GameObject::create("ahead");
    ahead->transform()->setPosition({1.73f + 500, 4.6f, 0});
    GameObject* at15 = GameObject::create("at15");
    at15->transform()->setPosition({1.73f - 15, 4.6f, 0});
    GameObject* beyond = GameObject::create("beyond");
    beyond->transform()->setPosition({1.73f - 15.01f, 4.6f, 0});
    s->EneObj = {ahead, at15, beyond};
    // A Ref reads as null once its object is destroyed. The slot itself cannot show the removal,
    // since it is filled again.
    engine::Ref<GameObject> gone = beyond;
    s->StarInsEnemy();
    seconds(12);  // every slot visited at least once
    EXPECT_EQ(s->EneObj[0].get(), ahead);
    EXPECT_EQ(s->EneObj[1].get(), at15);
    EXPECT_FALSE(gone.get()) << "more than 15 behind";
    EXPECT_NE(s->EneObj[2].get(), nullptr) << "the emptied slot is filled again";
}

TEST_F(RunnerSpawnTest, FloorSlotsGrowWithKillsAndFallBackToThree) {
    testsupport::CapturedLog log;
    open();
    frames(1);
    RunRun3::EnemyCreater* s = spawner();
    // One kill short of the first step: the floor keeps its three slots at 29, has four at 30 and
    // five at 60.
    player->kills = 29;
    frames(1);
    EXPECT_EQ(s->EneObj.size(), 3u);
    s->StarInsEnemy();
    player->kills = 30;
    frames(1);
    EXPECT_TRUE(log.contains("LVUP!"));
    ASSERT_EQ(s->EneObj.size(), 4u);
    bool fourthFilled = false;
    for (int f = 0; f < 60 * 12 && !fourthFilled; ++f) {
        frames(1);
        fourthFilled = s->EneObj.size() == 4 && s->EneObj[3].get();
    }
    EXPECT_TRUE(fourthFilled) << "the added slot is visited and filled";
    // Growing must keep the monsters already out, each in its own slot. The player stands still
    // here, so none falls behind and is removed meanwhile.
    std::vector<GameObject*> before;
    for (auto& slot : s->EneObj) before.push_back(slot.get());
    player->kills = 60;
    frames(1);
    ASSERT_EQ(s->EneObj.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s->EneObj[i].get(), before[i]) << "slot " << i;
    // Kills back at 0, as for a new run, drop the added slots and empty the three that remain.
    player->kills = 0;
    frames(1);
    EXPECT_TRUE(log.contains("LVDown!"));
    ASSERT_EQ(s->EneObj.size(), 3u);
    for (auto& slot : s->EneObj) EXPECT_EQ(slot.get(), nullptr);
}

TEST_F(RunnerSpawnTest, StoppingEndsTheRoutinesAndRemovesTheSlotsMonsters) {
    testsupport::CapturedLog log;
    open();
    frames(1);
    RunRun3::EnemyCreater* s = spawner();
    s->StarInsEnemy();
    seconds(8);
    // The monsters are held by Ref before the stop, because the slots are cleared and could no
    // longer tell whether the objects themselves are gone.
    std::vector<engine::Ref<GameObject>> held;
    for (auto& slot : s->EneObj) held.push_back(slot);
    for (auto& slot : s->Flymonster) held.push_back(slot);
    s->StopInsEnemy();
    frames(1);
    for (auto& h : held) EXPECT_FALSE(h.get());
    EXPECT_TRUE(log.contains("FLY GrassMonster"));
    EXPECT_TRUE(log.contains("StopEnemy"));
    EXPECT_FALSE(s->m_InsFloorMonster.running());
    EXPECT_FALSE(s->m_InsFlyMonster.running());
    // Six seconds is twice the longest first pause of 3 seconds, so a routine still alive would
    // have filled a slot by then.
    seconds(6);
    for (auto& slot : s->EneObj) EXPECT_EQ(slot.get(), nullptr) << "nothing comes after the stop";
}

}  // namespace
