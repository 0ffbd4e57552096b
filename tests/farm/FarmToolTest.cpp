// Farm tools on the field: placement, the creatures made at scene start, the fertiliser
// creature's grid walk, rests and drawing order, the water creature's drift, the labels.
#include <set>

#include "engine/Engine.h"
#include "engine/draw/SpriteMask.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "farm/MumuBugFix.h"
#include "farm/NewFarmToolCheck.h"
#include "farm/RainrainPro.h"
#include "farm/ToolInfo.h"
#include "farm/mumu_1.h"
#include "state/NewGuid.h"
#include "tests/farm/HudFixture.h"

namespace {

using hudtest::HudTest;
using rulestest::guid;

// The constructor registers these three ids in the catalogue as prop_14, prop_15 and prop_16, and
// hold() stores one of them in st_gu_id, so a held row and its catalogue row meet through the id
// and never through the code.
const char* kMumuId = "00000000-0000-0000-0000-000000000e14";
const char* kRainId = "00000000-0000-0000-0000-000000000e15";
const char* kDirtyId = "00000000-0000-0000-0000-000000000e16";
const char* kOtherFarm = "aaaaaaaa-0000-0000-0000-000000000002";

// Fixture with a catalogue of three tools whose last numbers, 30, 40 and 45, differ so that a test
// can tell from a starting amount which row it came from.
class FarmToolTest : public HudTest {
protected:
    FarmToolTest() {
        catalogue({}, {rulestest::toolRow(kMumuId, "prop_14", "肥料努嚕", 30),
                       rulestest::toolRow(kRainId, "prop_15", "雨雨", 40),
                       rulestest::toolRow(kDirtyId, "prop_16", "髒髒", 45)});
    }

    // Puts a row straight into the member's list without going through CheckTool, so no call
    // reaches the link and no starting amount is set. A test that reads mft_muck or mft_water
    // places its tool through CheckTool instead.
    void hold(const char* toolId, const char* farmId = rulestest::kFarm) {
        Member_Farm_Tool t;
        t.gu_id = NewGuid::make();
        t.mf_gu_id = guid(farmId);
        t.st_gu_id = guid(toolId);
        earth_sql::pubMemberFarmTool.push_back(t);
    }
    // Adds the component to the canvas, so its scene start runs with the next frame and makes
    // creatures for the tools already held. Tests that only ask CheckTool use a plain local
    // object.
    NewFarmToolCheck* checker() { return mainCanvas->addComponent<NewFarmToolCheck>(); }
};

// prop_14 has a place of its own, while prop_15 and prop_16 share one: holding either refuses
// both. A code outside the catalogue is refused even on an empty farm.
TEST_F(FarmToolTest, PlacementRefusesASecondToolOfAKindAndUnknownCodes) {
    struct Case {
        std::vector<const char*> held;
        const char* code;
        bool refused;
    };
    const Case cases[] = {
        {{}, "prop_14", false},       {{kRainId}, "prop_16", true},  {{kDirtyId}, "prop_15", true},
        {{kRainId}, "prop_15", true}, {{kRainId}, "prop_14", false}, {{kDirtyId}, "prop_14", false},
        {{kMumuId}, "prop_14", true}, {{kMumuId}, "prop_15", false}, {{}, "prop_99", true},
    };
    for (const Case& c : cases) {
        // The list and the recorded calls outlive a case, so both are emptied first; a row left
        // from the case before would count as held.
        earth_sql::pubMemberFarmTool.clear();
        link.calls.clear();
        for (const char* id : c.held) hold(id);
        const std::size_t before = earth_sql::pubMemberFarmTool.size();
        NewFarmToolCheck check;
        EXPECT_EQ(check.CheckTool(c.code), c.refused) << c.code << " next to " << c.held.size();
        // A refusal must leave no trace. With prop_15 held, asking for prop_14 takes the list from
        // 1 row to 2 with one FarmTool call, while asking for prop_16 leaves 1 row and no call.
        EXPECT_EQ(earth_sql::pubMemberFarmTool.size(), before + (c.refused ? 0 : 1)) << c.code;
        EXPECT_EQ(link.count("FarmTool"), c.refused ? 0 : 1) << c.code;
    }
}

TEST_F(FarmToolTest, ATypeHeldOnAnotherFarmDoesNotCount) {
    hold(kMumuId, kOtherFarm);
    hold(kRainId, kOtherFarm);
    NewFarmToolCheck check;
    EXPECT_FALSE(check.CheckTool("prop_14"));
    // By now prop_14 stands on the current farm as well, but it does not compete with prop_16, and
    // the prop_15 row belongs to the other farm.
    EXPECT_FALSE(check.CheckTool("prop_16"));
}

TEST_F(FarmToolTest, NewFertiliserToolStartsWithTheCatalogueValueAndItsLabelFollowsTheReservoir) {
    NewFarmToolCheck check;
    ASSERT_FALSE(check.CheckTool("prop_14"));
    const Member_Farm_Tool& tool = earth_sql::pubMemberFarmTool.back();
    EXPECT_EQ(tool.mf_gu_id, guid(rulestest::kFarm));
    EXPECT_EQ(tool.st_gu_id, guid(kMumuId));
    // The catalogue number goes into one reservoir only: muck for prop_14, water for prop_16
    // further down. The other stays at zero.
    EXPECT_EQ(tool.mft_muck, Decimal::fromInt(30));
    EXPECT_EQ(tool.mft_water, Decimal{});
    EXPECT_EQ(tool.mft_start_time, now());
    EXPECT_FALSE(tool.gu_id.isEmpty());
    ASSERT_EQ(ToolInfo::mumu(), &earth_sql::pubMemberFarmTool.back());
    EXPECT_EQ(ToolInfo::rainrain(), nullptr);

    // Adding a row can move the elements of the list, so from here the rows are looked up through
    // ToolInfo and the reference taken above is no longer used.
    ASSERT_FALSE(check.CheckTool("prop_16"));
    EXPECT_EQ(ToolInfo::rainrain()->mft_water, Decimal::fromInt(45));
    EXPECT_EQ(ToolInfo::mumu()->mft_muck, Decimal::fromInt(30)) << "found again after the list grew";

    NewFarmToolCheck* onCanvas = checker();
    engine::GameObject::create("notian_dry")->transform()->setPosition({1, -2, 0});
    onCanvas->InsMumu();
    frames(2);
    engine::GameObject* creature = onCanvas->mumuPro.get();
    ASSERT_TRUE(creature);
    auto* label = creature->getComponent<mumu_1>()->LastMuck.get();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "30.0%");
    // The row itself is changed, so the label has to read it again in the next frame. 12.25 lies
    // midway between 12.2 and 12.3, and the lower one is shown.
    Decimal::parse("12.25", ToolInfo::mumu()->mft_muck);
    frames(1);
    EXPECT_EQ(label->text, "12.2%");
}

TEST_F(FarmToolTest, SceneStartMakesTheCreaturesOfTheCurrentFarmOnTheField) {
    hold(kMumuId);
    hold(kDirtyId);
    // This row comes last in the list and is also a water tool, so it would show up in the shared
    // water slot if the farm were not compared.
    hold(kRainId, kOtherFarm);
    engine::GameObject::create("notian_wet")->transform()->setPosition({0.5f, -1, 0});
    NewFarmToolCheck* check = checker();
    frames(1);
    engine::GameObject* mumu = check->mumuPro.get();
    engine::GameObject* water = check->RainrainPro.get();
    ASSERT_TRUE(mumu);
    ASSERT_TRUE(water);
    EXPECT_EQ(mumu->name(), "MumuPro(Clone)");
    EXPECT_EQ(water->name(), "DirtydirtyPro(Clone)");
    EXPECT_EQ(mumu->transform()->position(), (engine::Vector3{0.5f, -1, 0}));
    EXPECT_EQ(water->transform()->position().x, 0.5f);
    // Only the water creature is lifted: from the field's y of -1 it starts at 1.2, while the
    // fertiliser creature starts on the field's own position.
    EXPECT_NEAR(water->transform()->position().y, -1 + 2.2f, 1e-5) << "raised above the field";
    EXPECT_EQ(ToolInfo::rainrain()->st_gu_id, guid(kDirtyId));

    check->InsRainrain();
    check->InsMumu();
    EXPECT_EQ(check->RainrainPro.get(), water) << "a filled slot is not filled again";
    EXPECT_EQ(check->mumuPro.get(), mumu);
}

// The sixteen points are indexed 0 to 15 in rows of four, so a step of 1 moves along a row and 4
// moves between rows; -1 means the step is refused. 7 + 1 would be 8, the start of the next row,
// hence -1, while 7 + 4 gives 11. Note that 4 - 4 also gives -1, though 7 - 4 gives 3.
TEST_F(FarmToolTest, GridStepsStayOnTheGridAndOffTheWrappedEdges) {
    struct Case {
        int index, step, target;
    };
    const Case cases[] = {{4, -1, -1}, {4, -4, -1}, {4, 1, 5},   {4, 4, 8},   {7, 1, -1},  {7, 4, 11}, {7, -1, 6},
                          {7, -4, 3},  {0, -1, -1}, {15, 4, -1}, {13, -4, 9}, {14, 1, 15}, {3, 1, -1}, {12, -1, -1}};
    for (const Case& c : cases) EXPECT_EQ(mumu_1::stepTarget(c.index, c.step), c.target) << c.index << " " << c.step;
    // orderAt counts points from 1, unlike the index of stepTarget. The listed orders fit 71 plus
    // 10 for each row down minus 10 for each column along: point 13 is row 3, column 0, so 101,
    // and point 16 is 101 - 30 = 71.
    const std::pair<int, int> orders[] = {{4, 41}, {13, 101}, {1, 71}, {16, 71}, {5, 81}};
    for (auto [point, order] : orders) EXPECT_EQ(mumu_1::orderAt(point), order) << point;
}

TEST_F(FarmToolTest, FertiliserCreatureWalksOnlyAllowedStepsAndRests) {
    NewFarmToolCheck* check = checker();
    check->InsMumu();
    engine::GameObject* creature = check->mumuPro.get();
    ASSERT_TRUE(creature);
    auto* mumu = creature->getComponent<mumu_1>();
    frames(1);
    ASSERT_EQ(mumu->Pos.size(), 16u);
    ASSERT_TRUE(mumu->NowPos);

    auto indexOf = [&](engine::GameObject* g) {
        for (std::size_t i = 0; i < mumu->Pos.size(); ++i)
            if (mumu->Pos[i].get() == g) return static_cast<int>(i);
        return -1;
    };
    std::set<std::pair<int, int>> moves;
    int restingFrames = 0;
    int movingFrames = 0;
    int from = indexOf(mumu->NowPos.get());
    for (int i = 0; i < 60 * 300; ++i) {
        frames(1);
        const int at = indexOf(mumu->NowPos.get());
        // Only a change of NowPos counts as a move, and the set folds repeats together, so the
        // check below asks for at least six different steps.
        if (at != from) {
            moves.insert({from, at});
            from = at;
        }
        restingFrames += mumu->isResting;
        movingFrames += mumu->speed > 0;
        EXPECT_GE(mumu->speed, 0);
    }
    EXPECT_GT(moves.size(), 5u) << "it wanders";
    for (auto [a, b] : moves) {
        // The difference of the two indices is turned back into a step and put to the same rule. A
        // walk from 7 to 8 would be step 1 from 7, which gives -1 and fails.
        EXPECT_NE(mumu_1::stepTarget(a, b - a), -1) << a << " -> " << b;
    }
    EXPECT_GT(restingFrames, 0);
    EXPECT_GT(movingFrames, 0);
}

TEST_F(FarmToolTest, RestDecisionsFallWithinTheirSpans) {
    engine::GameObject* g = object("mumu");
    auto* mumu = g->addComponent<mumu_1>();
    frames(1);
    std::set<int> kinds;
    for (int i = 0; i < 40; ++i) {
        // Standing still with a RestTime already past forces a new decision in the very next
        // frame, so each round of the loop sees one fresh draw.
        mumu->speed = 0;
        mumu->RestTime = HubContext::clock() - 1;
        frames(1);
        const float left = mumu->RestTime - HubContext::clock();
        if (mumu->isResting) {
            // The slack of 0.02 is a little over a sixtieth of a second, room for a frame of clock
            // between the draw and this reading. A rest lasts 3 to 8 seconds, a waking span 1 to
            // 5.
            EXPECT_GE(left, 3 - 0.02f);
            EXPECT_LE(left, 8);
        } else {
            EXPECT_GE(left, 1 - 0.02f);
            EXPECT_LE(left, 5);
        }
        kinds.insert(mumu->isResting);
    }
    // With an even coin, forty draws all alike have a chance of 2 in 2^40, so a missing kind
    // points to the decision and not to bad luck.
    EXPECT_EQ(kinds.size(), 2u) << "a coin flip";

    mumu->isResting = false;
    mumu->speed = 0;
    // With the deadline ten seconds off, no new decision falls into the next frames, and the
    // change of speed comes from the walk alone.
    mumu->RestTime = HubContext::clock() + 10;
    frames(1);
    // The lower bound gives way by 0.002 because the new speed may already have slowed for one
    // frame: 0.1 a second over 1/60 second is about 0.0017.
    EXPECT_GE(mumu->speed, 0.03f - 0.002f);
    EXPECT_LE(mumu->speed, 0.08f);
    const float fast = mumu->speed;
    engine.step(1, 0.2);
    EXPECT_NEAR(mumu->speed, fast - 0.02f, 1e-5) << "slows by 0.1 a second";

    mumu->isResting = true;
    mumu->speed = 0;
    frames(30);
    EXPECT_EQ(mumu->speed, 0) << "a resting creature does not speed up";
}

TEST_F(FarmToolTest, AtPointThirteenTheCreatureAndItsMaskDrawInFront) {
    NewFarmToolCheck* check = checker();
    check->InsMumu();
    engine::GameObject* creature = check->mumuPro.get();
    auto* mumu = creature->getComponent<mumu_1>();
    mumu->posMove = false;
    engine::GameObject* maskObject = object("mask");
    auto* mask = maskObject->addComponent<engine::SpriteMask>();
    auto* fix = maskObject->addComponent<MumuBugFix>();
    frames(1);
    EXPECT_EQ(fix->Mumuobj.get(), creature);
    EXPECT_EQ(mumu->GetMumuBugFix.get(), fix);
    // Pos is indexed from 0, so element 12 is point 13, whose order is 101.
    engine::GameObject* point = mumu->Pos[12].get();
    mumu->NextTrans = point;
    mumu->spriteRenderer->transform()->setPosition(point->transform()->position());
    frames(1);
    EXPECT_EQ(mumu->spriteRenderer->sortingOrder, 101);
    // The mask's range reaches one order to each side of the creature, 100 to 102 around 101, so
    // it has to follow whenever the creature's order changes.
    EXPECT_EQ(mask->frontSortingOrder, 102);
    EXPECT_EQ(mask->backSortingOrder, 100);
}

TEST_F(FarmToolTest, MaskLooksForTheCreatureEveryFiveSeconds) {
    engine::GameObject* maskObject = object("mask");
    maskObject->addComponent<engine::SpriteMask>();
    auto* fix = maskObject->addComponent<MumuBugFix>();
    frames(1);
    EXPECT_FALSE(fix->Mumuobj);
    NewFarmToolCheck* check = checker();
    check->InsMumu();
    // One long frame stands in for many short ones. 4.5 seconds stay below the interval; the next
    // 0.6 bring the total to 5.1 and trigger the second look.
    engine.step(1, 4.5);
    EXPECT_FALSE(fix->Mumuobj) << "not looked for yet";
    engine.step(1, 0.6);
    EXPECT_EQ(fix->Mumuobj.get(), check->mumuPro.get());
}

TEST_F(FarmToolTest, WaterCreatureDriftsToItsTargetAndRests) {
    NewFarmToolCheck check;
    ASSERT_FALSE(check.CheckTool("prop_15"));
    engine::GameObject* g = object("water", {0, 0, 0});
    engine::GameObject* cloud = engine::GameObject::create("rainrain", g->transform());
    auto* sprite = cloud->addComponent<engine::SpriteRenderer>();
    auto* label = cloud->addComponent<engine::Text>();
    auto* water = g->addComponent<RainrainPro>();
    water->rainrain = cloud;
    water->Rainrain_sprr = sprite;
    water->LastWater = label;
    water->speed = 0.05f;
    water->Hight = 1.5f;
    frames(1);
    EXPECT_EQ(g->transform()->position().y, 1.5f);
    EXPECT_EQ(label->text, "40.0%");

    water->isMoving = true;
    water->RestTime = 0;
    water->NextPos = {2, 0, 0};
    frames(1);
    // The first frame covers 0.05 of the distance of 2, which is 0.1.
    EXPECT_NEAR(cloud->transform()->localPosition().x, 0.1f, 1e-5) << "a fixed fraction of the way";
    EXPECT_TRUE(sprite->flipX) << "faces right toward a target on the right";
    // The cap keeps a creature that never arrives from hanging the test. Closing a twentieth of
    // the remaining gap each frame, it comes within 0.05 of the target after about 72 frames.
    for (int i = 0; i < 300 && water->isMoving; ++i) frames(1);
    EXPECT_FALSE(water->isMoving);
    EXPECT_EQ(water->NextPos, (engine::Vector3{}));
    EXPECT_GT(cloud->transform()->localPosition().x, 1.95f);

    int rests = 0, targets = 0;
    for (int i = 0; i < 40; ++i) {
        water->isMoving = false;
        water->RestTime = HubContext::clock() - 1;
        frames(1);
        if (water->isMoving) {
            ++targets;
            // New targets lie up to 3.5 to either side at the cloud's own level; the height comes
            // from the parent object, so y stays 0.
            EXPECT_LE(std::abs(water->NextPos.x), 3.5f);
            EXPECT_EQ(water->NextPos.y, 0);
        } else {
            ++rests;
            const float left = water->RestTime - HubContext::clock();
            EXPECT_GE(left, 3 - 0.02f);
            EXPECT_LE(left, 8);
        }
    }
    EXPECT_GT(rests, 0);
    EXPECT_GT(targets, 0);
}

}  // namespace
