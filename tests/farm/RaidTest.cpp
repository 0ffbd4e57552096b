// Pest raids settled while the player was away: when a raid is due, the bird tool, the fight
// and its theft, the creature's death, the deletions and uploads, two farms in one check, the
// reports of the farm on screen and the tip for another farm.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "farm/BattleMessage.h"
#include "farm/BattleTip.h"
#include "farm/ports/DeadMessagePort.h"
#include "model/Member_Harvest.h"
#include "model/QelShare.h"
#include "tests/farm/RaidFixture.h"

namespace raidtest {
namespace {

using rulestest::Plot;

// Keeps a copy of each raid handed over through the port, so a test can tell how often the death
// notice was filled and with which fight.
struct DeadStandIn : engine::Component, DeadMessagePort {
    std::vector<Member_Farm_Event> told;
    void setBattleInfo(const Member_Farm_Event& raid) override { told.push_back(raid); }
};

// Null while no report is open.
engine::GameObject* report() { return engine::GameObject::find(FarmEventCheck::kReportObject); }

// Counts the canvas's direct children of that name, since a find by name could not show that a
// panel was opened twice.
int panels(const std::string& name) {
    int n = 0;
    for (engine::Transform* t : engine::GameObject::find("main_canvas")->transform()->children())
        n += t->gameObject()->name() == name;
    return n;
}

// Returns a copy, empty when no report is open, so the rows outlast the panel.
std::vector<Member_Farm_Event> reported() {
    engine::GameObject* panel = report();
    return panel ? panel->getComponent<BattleMessage>()->BattleInfo : std::vector<Member_Farm_Event>{};
}

TEST_F(RaidTest, ARaidIsSettledAtTheFirstCheckAfterItsArrivalAndOnlyOnce) {
    plot(kFarm, 1, 60, 240, 20);
    const Guid fought = raid(kFarm, 120).gu_id;
    startCheck();
    EXPECT_EQ(event(fought)->mfe_over, 0) << "not yet arrived";

    advance(120 * 60);
    nextCheck();
    EXPECT_EQ(event(fought)->mfe_over, 0) << "a check at the very moment of the arrival leaves it";
    EXPECT_EQ(link.count("FarmEvent"), 0);

    // The clock is now at +1560, long after the harvest window of +60 to +300 has closed. The raid
    // is fought all the same, because ripeness is judged at its arrival at +120.
    advance(24 * 3600);
    nextCheck();
    EXPECT_EQ(event(fought), nullptr) << "moved into the report";
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].mfe_over, FarmEventCheck::kFought);
    EXPECT_EQ(reported()[0].mfe_bug_name, "偷吃蟲");
    EXPECT_EQ(link.count("FarmEvent"), 1);
    EXPECT_EQ(link.count("FarmLand"), 1);

    // With the first report out of the way, a raid told twice would open a new panel.
    eng.destroyImmediate(report());
    for (int i = 0; i < 3; ++i) nextCheck();
    EXPECT_EQ(link.count("FarmEvent"), 1);
    EXPECT_EQ(link.count("FarmLand"), 1);
    EXPECT_EQ(report(), nullptr);
}

TEST_F(RaidTest, ARaidWithNoRipeFruitAtItsArrivalIsDeletedWithoutANotice) {
    // Ripe from +60 to +300: a pest at +300 finds the harvest window just closed, one at +30
    // finds nothing ripe yet.
    plot(kFarm, 1, 60, 240, 20);
    // The later raid is planted first, so the order of deletion checked below is that of the list
    // and not of the arrivals.
    const Guid late = raid(kFarm, 300).gu_id;
    const Guid early = raid(kFarm, 30).gu_id;
    advance(24 * 3600);
    startCheck();
    EXPECT_TRUE(earth_sql::pubmemberFarmEvent.empty());
    ASSERT_EQ(link.deletedRaids.size(), 2u);
    EXPECT_EQ(link.deletedRaids[0].gu_id, late);
    EXPECT_EQ(link.deletedRaids[1].gu_id, early);
    EXPECT_EQ(link.count("DelFarmEvent"), 1) << "one deletion for the check";
    // A raid that found nothing changes neither itself nor a plot, so nothing but the deletion
    // goes out.
    EXPECT_EQ(link.count("FarmEvent") + link.count("FarmLand"), 0);
    EXPECT_EQ(earth_sql::pubMemberFarmLand.front().mfl_bug_loss, 0);
    EXPECT_EQ(report(), nullptr);
}

struct BirdCase {
    const char* what;
    std::vector<double> birdsEndIn;  // minutes from now, the farm's bird tools in list order
    const char* birdFarm;
    std::int32_t over;
    // The tools already over when the check runs at +1440: one ending at +200 is deleted, one
    // ending at +3000 stays.
    std::size_t toolsDeleted;
};

// The raid arrives at +120. The tool must end later than that: an end at exactly +120 no longer
// protects. Just the first tool of the raided farm is asked, so with ends at +100 and +3000 the
// pest still gets its fight.
TEST_F(RaidTest, OnlyTheFarmsFirstBirdToolRunningPastTheArrivalDrivesThePestOff) {
    const BirdCase cases[] = {
        {"running past the arrival, expired since", {200}, kFarm, FarmEventCheck::kDrivenOff, 1},
        {"still running", {3000}, kFarm, FarmEventCheck::kDrivenOff, 0},
        {"ended at the very arrival", {120}, kFarm, FarmEventCheck::kFought, 1},
        {"the first ended before, the second runs", {100, 3000}, kFarm, FarmEventCheck::kFought, 1},
        {"on another farm", {3000}, kOtherFarm, FarmEventCheck::kFought, 0},
    };
    for (const BirdCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the rows and recorded calls of the case before must go,
        // or the counts would add up.
        earth_sql::pubMemberFarmLand.clear();
        earth_sql::pubmemberFarmEvent.clear();
        earth_sql::pubMemberFarmTool.clear();
        link.calls.clear();
        link.deletedTools.clear();
        plot(kFarm, 1, 60, 240, 20);
        raid(kFarm, 120);
        int n = 0;
        for (double end : c.birdsEndIn)
            bird(c.birdFarm, end, ("ffffffff-0000-0000-0000-00000000000" + std::to_string(++n)).c_str());
        advance(24 * 3600);
        // A check called directly, outside the scene, leaves the settled raid in the hub's list,
        // where its outcome can be read.
        FarmEventCheck check;
        check.CheckFarmEventV2();
        ASSERT_EQ(earth_sql::pubmemberFarmEvent.size(), 1u);
        EXPECT_EQ(earth_sql::pubmemberFarmEvent[0].mfe_over, c.over);
        EXPECT_EQ(link.deletedTools.size(), c.toolsDeleted);
        EXPECT_EQ(earth_sql::pubMemberFarmTool.size(), c.birdsEndIn.size() - c.toolsDeleted);
        // A driven-off raid is uploaded with the others of the check; a fight on its own with its plot.
        EXPECT_EQ(link.count("FarmEvent"), 1);
        EXPECT_EQ(link.count("FarmLand"), c.over == FarmEventCheck::kFought ? 1 : 0);
    }
}

TEST_F(RaidTest, DrivenOffRaidsOfTheFarmOnScreenWaitForTheBirdNotice) {
    // Both arrivals, +90 and +150, fall in the window of +60 to +300 and before the bird's end,
    // and the check at +180 finds both due.
    plot(kFarm, 1, 60, 240, 20);
    const Guid first = raid(kFarm, 90).gu_id;
    const Guid second = raid(kFarm, 150).gu_id;
    bird(kFarm, 3000);
    advance(3 * 3600);
    startCheck();
    EXPECT_TRUE(earth_sql::pubmemberFarmEvent.empty());
    // The raids have moved from the hub's list to this one, in the same order.
    ASSERT_EQ(LoadInti::BirdCatch.size(), 2u);
    EXPECT_EQ(LoadInti::BirdCatch[0].gu_id, first);
    EXPECT_EQ(LoadInti::BirdCatch[1].gu_id, second);
    EXPECT_NE(engine::GameObject::find("BirdMessage(Clone)"), nullptr);
    EXPECT_EQ(report(), nullptr);
}

// One pest against one creature over one plot, with the outcome the fight must have.
struct FightCase {
    const char* what;
    const char* bugHp;
    int bugAtk;
    const char* hp;
    std::int32_t vit;
    std::int32_t fruit, lostBefore;  // the plot's yield and its earlier losses
    std::int32_t result;
    // Bounds, because each of up to six turns may or may not cost a fruit. The raid on a dead
    // creature takes a fixed six, or what is left: a yield of 10 with 6 lost before gives 4, and
    // with 12 lost before gives 0, not a negative number.
    std::int32_t minTaken, maxTaken;
};

TEST_F(RaidTest, AFightIsWonOrLostAndItsTheftNeverExceedsTheFruitLeft) {
    const FightCase cases[] = {
        // The first strike fells a pest of 1 hit point: at most the first turn's fruit is gone.
        {"won in the first turn", "1", 8, "100", 40, 20, 0, 1, 0, 1},
        // Full vitality: neither side does damage, six turns, lost.
        {"no damage either way", "40", 50, "100", 100, 20, 0, 0, 0, 6},
        // A pest of 100 hit points or more cannot be beaten.
        {"a pest that cannot be beaten", "150", 0, "100", 40, 20, 0, 0, 0, 6},
        {"a dead creature does not fight", "40", 8, "0", 40, 20, 0, 0, 6, 6},
        {"the theft stops at the fruit left", "40", 8, "0", 40, 10, 6, 0, 4, 4},
        {"nothing left to take", "40", 8, "0", 40, 10, 12, 0, 0, 0},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.what);
        earth_sql::pubMemberFarmLand.clear();
        link.calls.clear();
        // The catalogue is replaced by this one pest, so the pick cannot vary.
        bugs({bugRow("蟲", c.bugAtk, c.bugHp, 80)});
        Decimal::parse(c.hp, creature().mm_hp);
        creature().mm_vit = c.vit;
        Member_Farm_Land& land = plot(kFarm, 1, -60, 600, c.fruit);
        // The earlier loss is split between withering and weather, 6 into 3 and 3, so both must be
        // counted for the theft to stop in time.
        land.mfl_wither_loss = c.lostBefore / 2;
        land.mfl_weather_loss = c.lostBefore - c.lostBefore / 2;
        Member_Farm_Event planned;
        planned.mf_gu_id = guid(kFarm);
        planned.mfe_bug_intrusion_time = at(-1);
        // Starts as true, so the check below proves that the fight cleared it.
        bool needDel = true;
        FarmEventCheck check;
        const Member_Farm_Event fought = check.NubuGetBugAtkV2(planned, needDel);
        EXPECT_FALSE(needDel);
        EXPECT_EQ(fought.mfe_over, FarmEventCheck::kFought);
        EXPECT_EQ(fought.mfe_result, c.result);
        EXPECT_GE(fought.mfe_reduce_fruit, c.minTaken);
        EXPECT_LE(fought.mfe_reduce_fruit, c.maxTaken);
        EXPECT_EQ(earth_sql::pubMemberFarmLand[0].mfl_bug_loss, fought.mfe_reduce_fruit);
        EXPECT_EQ(fought.mfe_fruit_name, "柳丁");
        // In these cases the pest does no damage: it falls first, bites for 0, or meets a creature
        // already dead.
        EXPECT_EQ(fought.mfe_reduce_hp, 0);
        EXPECT_EQ(creature().mm_hp.toString(), c.hp) << "no hit points lost";
        // A creature that was already at 0 hit points does not die a second time, so its time of
        // death stays unset.
        EXPECT_EQ(creature().mm_dead_time, QelShare::DefaultTime);
        // The order counts too: the plot with its loss is uploaded before the raid.
        EXPECT_EQ(link.names(), (std::vector<std::string>{"FarmLand", "FarmEvent"}));
    }
}

TEST_F(RaidTest, ASecondRaidOnAPlotAddsToItsLossUpToItsYield) {
    // A dead creature loses a fixed six fruit a raid, which makes the sums exact: the first raid
    // takes 6 of the 10, the second the 4 that remain.
    Decimal::parse("0", creature().mm_hp);
    plot(kFarm, 1, 60, 240, 10);
    raid(kFarm, 90);
    raid(kFarm, 120);
    advance(3 * 3600);
    FarmEventCheck check;
    check.CheckFarmEventV2();
    EXPECT_EQ(earth_sql::pubMemberFarmLand[0].mfl_bug_loss, 10);
    EXPECT_EQ(earth_sql::pubmemberFarmEvent[0].mfe_reduce_fruit, 6);
    EXPECT_EQ(earth_sql::pubmemberFarmEvent[1].mfe_reduce_fruit, 4);
}

TEST(RaidRules, DamageIsWorkedInSinglePrecisionAndRoundedHalfAwayFromZero) {
    struct Case {
        // The inputs in the order named above each group; bite takes three, so its cases leave d
        // at 0.
        std::int32_t a, b, c, d;
        std::int32_t expected;
    };
    // bite(pest hp, attack, vitality)
    for (Case k : {Case{40, 8, 40, 0, 2}, Case{10, 5, 0, 0, 1}, Case{30, 5, 0, 0, 2}, Case{10, 5, 50, 0, 0},
                   Case{100, 100, 40, 0, 60}, Case{40, 50, 100, 0, 0}})
        EXPECT_EQ(FarmEventCheck::bite(k.a, k.b, k.c), k.expected) << k.a << " " << k.b << " " << k.c;
    // strike(power, vitality, pest hp, level)
    for (Case k : {Case{70, 40, 40, 2, 30}, Case{70, 50, 90, 5, 5}, Case{90, 0, 150, 0, -45}, Case{80, 100, 40, 3, 0},
                   Case{90, 40, 100, 9, 0}})
        EXPECT_EQ(FarmEventCheck::strike(k.a, k.b, k.c, k.d), k.expected) << k.a << " " << k.b << " " << k.c;
}

TEST(RaidRules, ThePestIsPickedByEliminationAndTheFirstRowLeftComes) {
    engine::Random random(7);
    // A lone row comes even with a chance of 0, so a catalogue that is not empty yields a pest.
    EXPECT_EQ(FarmEventCheck::pickBug({bugRow("a", 1, "1", 0)}, random), 0u);
    // Nobody is ever removed: after the last pass the first row comes.
    EXPECT_EQ(
        FarmEventCheck::pickBug({bugRow("a", 1, "1", 100), bugRow("b", 1, "1", 100), bugRow("c", 1, "1", 100)}, random),
        0u);
    // A chance of -1 strikes the first row out whatever is drawn, leaving index 1. Fifty rounds
    // show that the result does not hang on one lucky draw.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(FarmEventCheck::pickBug({bugRow("a", 1, "1", -1), bugRow("b", 1, "1", 100)}, random), 1u);
}

// The raid is due and the fruit was ripe, but there is no pest to send. It must stay planned,
// neither settled nor deleted, so that it can still be fought once the catalogue has come.
TEST_F(RaidTest, WithoutAPestCatalogueARaidWaitsForALaterCheck) {
    bugs({});
    plot(kFarm, 1, 60, 240, 20);
    const Guid planned = raid(kFarm, 90).gu_id;
    advance(3 * 3600);
    startCheck();
    ASSERT_NE(event(planned), nullptr);
    EXPECT_EQ(event(planned)->mfe_over, 0);
    bugs({bugRow("偷吃蟲", 8, "40", 80)});
    // The device clock has not moved since the first check; the catalogue alone makes the
    // difference.
    nextCheck();
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].gu_id, planned);
}

TEST_F(RaidTest, TwoFarmsSettleInOneCheckAndTheOtherFarmGetsOneTipPerScene) {
    // The plot's object in the scene, made before the check so that the loss can be shown on it.
    Plot* shown = engine::GameObject::create("earth_1")->addComponent<Plot>();
    Decimal::parse("0", creature().mm_hp);  // six fruit a raid
    plot(kFarm, 1, 60, 240, 20);
    plot(kOtherFarm, 1, 60, 240, 20);
    const Guid here = raid(kFarm, 90).gu_id;
    const Guid there = raid(kOtherFarm, 90).gu_id;
    advance(3 * 3600);
    startCheck();

    EXPECT_EQ(earth_sql::pubMemberFarmLand[0].mfl_bug_loss, 6);
    EXPECT_EQ(earth_sql::pubMemberFarmLand[1].mfl_bug_loss, 6);
    EXPECT_EQ(shown->fields.bug_loss, 6) << "the plot on screen shows its loss";
    // Each fight is uploaded on its own, one for either farm.
    EXPECT_EQ(link.count("FarmEvent"), 2);
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].gu_id, here);
    ASSERT_NE(event(there), nullptr) << "the other farm's fight waits for that farm's scene";

    engine::GameObject* tip = engine::GameObject::find("BattleTip(Clone)");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getComponent<BattleTip>()->Get_Event.gu_id, there);
    // Marks that this scene has given its tip; the fight stays in the hub's list and is met again
    // at later checks.
    EXPECT_TRUE(check->Hinted);

    // Arrives in 120 minutes while the clock moves on by 60, so it is still planned at the next
    // two checks. The list then holds it and the settled fight, which makes two.
    raid(kOtherFarm, 120);
    advance(3600);
    nextCheck();
    nextCheck();
    EXPECT_EQ(panels("BattleTip(Clone)"), 1);
    EXPECT_EQ(earth_sql::pubmemberFarmEvent.size(), 2u);
}

TEST_F(RaidTest, AFightFoundWhileAReportIsOpenIsReportedOnceAtTheNextCheck) {
    // The window runs from +60 to +660 and forty fruit outlast two raids, so neither limit
    // interferes with the arrivals at +90 and +130.
    plot(kFarm, 1, 60, 600, 40);
    const Guid first = raid(kFarm, 90).gu_id;
    advance(2 * 3600);
    startCheck();
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].gu_id, first);

    const Guid second = raid(kFarm, 10).gu_id;
    advance(3600);
    nextCheck();
    // The fight is settled at once and only its report is held back: the open panel keeps the row
    // it was given.
    ASSERT_NE(event(second), nullptr) << "left in the hub's list";
    EXPECT_EQ(event(second)->mfe_over, FarmEventCheck::kFought);
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].gu_id, first);

    // Closing the report lets the next check move the waiting fight into a new one.
    eng.destroyImmediate(report());
    nextCheck();
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].gu_id, second);
    EXPECT_EQ(event(second), nullptr);
    // The list is empty by now, so a further check must not open a third report.
    eng.destroyImmediate(report());
    nextCheck();
    EXPECT_EQ(report(), nullptr);
}

// Loads its assets from the test data folder instead of the game's, and adds the recording
// component to the registry before a check can open the notice.
class RaidDeathTest : public RaidTest {
protected:
    RaidDeathTest() : RaidTest(NURUFARM_TEST_DATA) { eng.registry().add<DeadStandIn>("DeadStandIn"); }
};

TEST_F(RaidDeathTest, ACreatureKilledInARaidDiesAsInABattleAndLaterRaidsMeetItDead) {
    // 60 hit points a bite, a pest the creature cannot fell: the first bite kills.
    bugs({bugRow("大蟲", 100, "100", 80)});
    Decimal::parse("5", creature().mm_hp);
    Member_Harvest fruit;
    fruit.mh_code = "Small_Oranges";
    fruit.mh_count = 7;
    earth_sql::pubMemberHarvest = {fruit};
    plot(kFarm, 1, 60, 240, 20);
    plot(kFarm, 2, 60, 240, 20);
    const Guid fatal = raid(kFarm, 90).gu_id;
    const Guid after = raid(kFarm, 100).gu_id;
    advance(3 * 3600);
    startCheck();

    EXPECT_EQ(creature().mm_hp.toString(), "0");
    // The creature dies at the time of the check, +180, not at the raid's arrival at +90.
    EXPECT_EQ(creature().mm_dead_time, now());
    EXPECT_EQ(earth_sql::LoadLoacalInfo().CauseOfDeath, "他殺");
    ASSERT_EQ(earth_sql::pubMemberHarvest.size(), 1u);
    // The harvest row is marked as dead and uploaded, not removed.
    EXPECT_EQ(earth_sql::pubMemberHarvest[0].mh_dead, 1) << "the belly's fruit died with it";
    EXPECT_EQ(link.count("Harvest"), 1);

    // Both fights are still in the hub's list here, not moved into a report, so event() finds
    // them.
    const Member_Farm_Event& killed = *event(fatal);
    EXPECT_EQ(killed.mfe_result, 0);
    // The full bite is recorded, though the creature had 5 hit points to lose and stops at 0.
    EXPECT_EQ(killed.mfe_reduce_hp, 60);
    EXPECT_LE(killed.mfe_reduce_fruit, 5) << "the pest steals only in the turns before the bite";
    EXPECT_EQ(event(after)->mfe_result, 0);
    // The raids are settled in list order, so the second one already meets a dead creature: no
    // bite, and the fixed loss of six.
    EXPECT_EQ(event(after)->mfe_reduce_hp, 0);
    EXPECT_EQ(event(after)->mfe_reduce_fruit, 6) << "a dead creature loses six fruit";

    eng.step(5);
    EXPECT_EQ(engine::GameObject::find("BattleDeadMessage(Clone)"), nullptr) << "the notice waits 0.2 s";
    eng.step(12);
    engine::GameObject* notice = engine::GameObject::find("BattleDeadMessage(Clone)");
    ASSERT_NE(notice, nullptr);
    const auto& told = notice->getComponent<DeadStandIn>()->told;
    // Two raids were lost, but the notice is given one fight, the one that killed.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], killed);
}

}  // namespace
}  // namespace raidtest
