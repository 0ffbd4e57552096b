/*
 * Runs the hub's operations on farm, creature, props, shop and battle against shared in-memory
 * records and checks both the records and what is sent. The link records every upload by name and
 * size, so a test can compare the exact order of calls. Some operations upload at once, while
 * others mark the state dirty and leave the sending to the delayed upload. Tests fill the
 * catalogue first where an operation has to look up a seed, prop or weather event. With
 * mbr_new_player at 0 the tutorial is still running and several uploads are left out.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/core/Component.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Harvest.h"
#include "model/Member_Tool.h"
#include "state/DeviceTime.h"
#include "state/earth_sql_battle.h"
#include "state/earth_sql_plots.h"
#include "state/earth_sql_props.h"
#include "state/earth_sql_shop.h"
#include "state/earth_sql_tools.h"
#include "state/earth_sql_weather.h"

namespace rulestest {
namespace {

const char* kOrange = "00000000-0000-0000-0000-0000000000a2";
const char* kGuava = "00000000-0000-0000-0000-0000000000a1";
const char* kCover = "00000000-0000-0000-0000-000000000007";
const char* kPotion = "00000000-0000-0000-0000-000000000003";
const char* kStone = "00000000-0000-0000-0000-000000000013";

// Routines are started through a component, so the upload needs an otherwise empty one to run on.
struct Host : engine::Component {};

Member_Tool stock(const char* prop, int count, int source) {
    Member_Tool t;
    t.st_gu_id = guid(prop);
    t.mt_count = count;
    t.mt_source = source;
    return t;
}

using HubRules = RulesTest;

TEST_F(HubRules, DelayedUploadSendsFarmsThenTheRestAFrameLater) {
    Host* host = engine::GameObject::create("Game_manager")->addComponent<Host>();
    for (bool withPlots : {true, false}) {
        link.calls.clear();
        earth_sql::pubMemberFarmLand.clear();
        if (withPlots) earth_sql::pubMemberFarmLand.resize(2);
        earth_sql_upload::markDirty(0.1f);
        // The guard ends the wait after 100 frames, so a deadline that never comes fails the
        // checks below instead of hanging the test.
        int guard = 0;
        while (!earth_sql_upload::due() && ++guard < 100) engine.step(1);
        // Starting the routine runs it up to its first pause, which is why the farm is sent before
        // any further frame. The state stays dirty until the second part has gone out.
        host->startRoutine(earth_sql_upload::UpdateSqlite());
        EXPECT_EQ(link.names(), std::vector<std::string>{"Farm"});
        EXPECT_FALSE(earth_sql::SaveSqlOK);
        EXPECT_FALSE(earth_sql_upload::due());  // no second upload while this one runs
        engine.step(1);
        std::vector<std::string> expected{"Farm", "FarmLand", "Mascot", "Harvest", "FarmEvent", "FarmTool", "Data"};
        // Without plots the FarmLand call is left out altogether instead of being sent empty.
        if (!withPlots) expected.erase(expected.begin() + 1);
        EXPECT_EQ(link.names(), expected);
        EXPECT_TRUE(earth_sql::SaveSqlOK);
    }
}

TEST_F(HubRules, StarvationRecordsTheCauseAndSpoilsTheStore) {
    creature().mm_vit = 0;
    Decimal::parse("1", creature().mm_str);
    Decimal::parse("5", creature().mm_hp);
    earth_sql::pubMemberHarvest.resize(2);
    earth_sql::pubMemberHarvest[1].mh_dead = 1;
    // Satiety 1 lasts one hour, and the other six hours take 6 health from 5, which is a death.
    advance(7 * 3600);
    earth_sql_creature::check_str_auto_reduce();
    EXPECT_NE(creature().mm_dead_time, QelShare::DefaultTime);
    EXPECT_EQ(earth_sql::LoadLoacalInfo().CauseOfDeath, "餓死");
    EXPECT_EQ(link.deletedFruit.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberHarvest.size(), 1u);
    // The row that was already dead is deleted first, then the row just spoiled is sent, and the
    // creature goes last.
    EXPECT_EQ(link.names(), (std::vector<std::string>{"DelHarvest", "Harvest", "Mascot"}));
}

TEST_F(HubRules, WateringRunFillsTheFarmAndRefreshesTheGauge) {
    farmScene(0);
    farm().mf_water = 30;
    creature().mm_save_water = 100;
    // The creature carries 100, but the farm has room for 80 - 30 = 50, so half of the load stays
    // with it. The same call charges satiety, redraws the gauge and sends the creature once.
    earth_sql_creature::reduce_nubu_energy(5, 2);
    EXPECT_DOUBLE_EQ(farm().mf_water, 80);
    EXPECT_EQ(creature().mm_save_water, 50);
    EXPECT_EQ(creature().mm_str.toString(), "77.00");
    EXPECT_EQ(gauge->refreshes, 1);
    EXPECT_EQ(link.count("Mascot"), 1);
}

TEST_F(HubRules, AnErrandIsOrderedOnceAndUploadedAlone) {
    EXPECT_TRUE(earth_sql_creature::order_go_find_water());
    EXPECT_EQ(earth_sql::pubMemberMascotEvent.size(), 1u);
    EXPECT_EQ(link.calls.back().name, "MascotEvent");
    // The size 1 shows that the new errand was sent by itself.
    EXPECT_EQ(link.calls.back().size, 1u);
}

TEST_F(HubRules, PlantingAfterAndDuringTheTutorial) {
    catalogue({seedRow(kGuava, "Seed_Guava", "芭樂", 60, 100)});
    auto plots = farmScene(9);
    // The value 1 stands for a finished tutorial and 0 for a running one. In both cases one of the
    // two seeds is used, but the upload and the point of experience come after the tutorial alone,
    // so newPlayer doubles as the expected number.
    for (int newPlayer : {1, 0}) {
        link.calls.clear();
        link.member.mbr_new_player = newPlayer;
        link.member.mbr_exe = 0;
        Member_Seed s;
        s.ss_gu_id = guid(kGuava);
        s.ms_count = 2;
        *earth_sql::pubMemberSeeds = {s};
        farm().mf_water = 0.5;
        EXPECT_EQ(earth_sql_plots::seed_count_update("Seed_Guava"), 1);
        EXPECT_EQ(link.count("Seed"), newPlayer);
        EXPECT_EQ(link.member.mbr_exe, newPlayer);
        EXPECT_DOUBLE_EQ(farm().mf_water, 0);  // never below 0
    }
    PlotFields& plot = plots[2]->fields;
    plot.seed_code = "Seed_Guava";
    plot.start_time = now();
    plot.end_time = DeviceTime::addMinutes(now(), 60);
    earth_sql::bug_count = 100;
    // The loop leaves the tutorial running, and the plot is still recorded and marked for upload
    // in 0.1 s; holding it back is the task of the delayed upload.
    earth_sql_plots::earth_savedata(plot);
    EXPECT_EQ(earth_sql::pubMemberFarmLand.size(), 1u);
    EXPECT_EQ(earth_sql::pubmemberFarmEvent.size(), 1u);  // chance 100 always raids
    EXPECT_FALSE(earth_sql::SaveSqlOK);
    EXPECT_NEAR(earth_sql::UpdateTophotonTime, HubContext::clock() + 0.1f, 1e-4);
    EXPECT_EQ(earth_sql_plots::earth_crop(), 1);
}

TEST_F(HubRules, StarterSeedsAreUploadedAtOnce) {
    catalogue({seedRow(kGuava, "Seed_Guava", "芭樂"), seedRow(kOrange, "Seed_Orange", "柳丁")});
    // The gift is given to a member with a single seed record and brings it to two, which is what
    // stops the second call.
    earth_sql::pubMemberSeeds->resize(1);
    earth_sql_plots::seedGift();
    ASSERT_EQ(earth_sql::pubMemberSeeds->size(), 2u);
    EXPECT_EQ(link.count("Seed"), 1);
    earth_sql_plots::seedGift();  // two records now: nothing more
    EXPECT_EQ(earth_sql::pubMemberSeeds->size(), 2u);
}

TEST_F(HubRules, CatchUpReadsTheAreasRainAndDropsAnExpiredCover) {
    Sys_Weather_Event e;
    e.gu_id = guid("00000000-0000-0000-0000-00000000e001");
    e.swe_area = "tpe";
    e.swe_start = DeviceTime::addSeconds(now(), -3 * 3600);
    e.swe_end = DeviceTime::addSeconds(now(), -3600);
    e.swe_water = 100;
    Sys_Weather_Event other = e;
    other.gu_id = guid("00000000-0000-0000-0000-00000000e002");
    other.swe_area = "khh";
    // Both events cover the same hours, so rain from the other area would show up as extra water.
    catalogue({}, {toolRow(kCover, "prop_7_48", "遮雨罩", 48)}, {}, {e, other});
    farm().mf_water = 50;
    farm().mf_weather_time = DeviceTime::addSeconds(now(), -2 * 3600);
    Member_Farm_Tool cover;
    cover.mf_gu_id = guid(kFarm);
    cover.st_gu_id = guid(kCover);
    cover.mft_start_time = DeviceTime::addSeconds(now(), -5 * 3600);
    // The farm was last brought up to date two hours ago and the rain ended one hour ago, so one
    // hour is open. The cover lasted until 1.5 hours ago, which leaves half an hour of rain, about
    // 2.34 water.
    cover.mft_end_time = DeviceTime::addSeconds(now(), -(2 * 3600 - 1800));  // covers the first half hour
    earth_sql::pubMemberFarmTool = {cover, cover};
    Sys_Weather_Event raining;
    // The rain ended an hour ago, so the answer to whether it rains now is false even though water
    // was added.
    EXPECT_FALSE(earth_sql_weather::CheckSysWeatherEvent(raining));
    EXPECT_NEAR(farm().mf_water, 50 + 9.375 / 2 * 0.5, 1e-3);
    EXPECT_TRUE(earth_sql::pubMemberFarmTool.empty());
    // Both covers have run out and both are deleted, but they had to count for the past rain
    // before they were removed.
    EXPECT_EQ(link.deletedTools.size(), 2u);
    // Another map of the player's: no farm there, nothing changes.
    EXPECT_FALSE(earth_sql_weather::CheckSysWeatherEvent(raining, "khh_1"));
}

TEST_F(HubRules, APurchaseThatCannotBePaidTakesNothing) {
    catalogue({seedRow(kGuava, "Seed_Guava", "芭樂")}, {toolRow(kPotion, "prop_3", "能量水")});
    engine::GameObject::createRect("main_canvas");
    link.member.mbr_farm_coin = 15;
    link.member.mbr_gold_coin = 4;
    // The last argument is the price of the whole purchase, not of one piece: 20 is more than the
    // 15 farm coins, and 5 more than the 4 gold coins.
    EXPECT_FALSE(earth_sql_shop::buy_seed("芭樂", 20, 20));
    EXPECT_FALSE(earth_sql_shop::buy_prop("能量水", 1, 5));
    // One coin could be paid, so this is refused because the name is not in the catalogue.
    EXPECT_FALSE(earth_sql_shop::buy_seed("無此種子", 10, 1));
    EXPECT_TRUE(link.calls.empty());
    EXPECT_TRUE(earth_sql::pubMemberSeeds->empty());
    EXPECT_TRUE(earth_sql::pubMemberTool.empty());
    EXPECT_TRUE(earth_sql_shop::buy_seed("芭樂", 10, 10));
    EXPECT_EQ(link.member.mbr_farm_coin, 5);
    // The purchase is the one thing sent. The new coins and the new stock do not go out as uploads
    // of their own.
    EXPECT_EQ(link.names(), (std::vector<std::string>{"Purchase"}));
    ASSERT_EQ(link.purchases.size(), 1u);
    const Member_Purchase& seeds = link.purchases[0];
    EXPECT_EQ(seeds.mp_kind, Member_Purchase::Seed);
    EXPECT_EQ(seeds.mp_code, "Seed_Guava");
    EXPECT_EQ(seeds.mp_count, 10);
    EXPECT_EQ(seeds.mp_cost, 10);
    EXPECT_EQ(seeds.mp_stock, earth_sql::pubMemberSeeds->front().gu_id) << "the stock record the seeds went into";
    link.member.mbr_gold_coin = 10;
    EXPECT_TRUE(earth_sql_shop::buy_prop("能量水", 2, 10));
    ASSERT_EQ(earth_sql::pubMemberTool.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_source, 5);
    EXPECT_EQ(link.member.mbr_gold_coin, 0);
    ASSERT_EQ(link.purchases.size(), 2u);
    EXPECT_EQ(link.purchases[1].mp_code, "prop_3");
    EXPECT_EQ(link.purchases[1].mp_stock, earth_sql::pubMemberTool[0].gu_id);
}

TEST_F(HubRules, CountedUseIsBoundByTheStockAndOneStoneRevivesOnce) {
    catalogue({}, {toolRow(kPotion, "prop_3", "能量水"), toolRow(kStone, "prop_13", "復活石")});
    Decimal::parse("50", creature().mm_str);
    earth_sql::pubMemberTool = {stock(kPotion, 1, 5), stock(kPotion, 1, 6), stock(kStone, 3, 5)};
    // Each potion gives 10 satiety, so 50 becomes 70 with the two held. They lie in two records
    // with different sources, and both are used up.
    EXPECT_EQ(earth_sql_props::judge_prop_use("prop_3", 5), 2);  // 5 could act, 2 are held
    EXPECT_EQ(creature().mm_str.toString(), "70.00");
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count + earth_sql::pubMemberTool[1].mt_count, 0);
    creature().mm_dead_time = DateTime(2024, 4, 30);
    // Three stones were asked for, but the first one ends the death and the others would do
    // nothing, so one is taken.
    EXPECT_EQ(earth_sql_props::judge_prop_use("prop_13", 3), 1);
    EXPECT_EQ(creature().mm_dead_time, QelShare::DefaultTime);
    EXPECT_EQ(earth_sql::pubMemberTool[2].mt_count, 2);
    // A single use during the tutorial takes from memory and uploads nothing.
    link.calls.clear();
    link.member.mbr_new_player = 0;
    earth_sql_props::judge_prop_use("prop_13");
    EXPECT_EQ(earth_sql::pubMemberTool[2].mt_count, 1);
    EXPECT_EQ(link.count("Tool"), 0);
}

TEST_F(HubRules, RipeningAgentMovesTheRecordAndTellsThePlot) {
    catalogue({seedRow(kGuava, "Seed_Guava", "芭樂", 60)}, {toolRow(kPotion, "prop_1_100", "催熟劑", 100)});
    auto plots = farmScene(4);
    Member_Farm_Land land;
    land.mf_gu_id = guid(kFarm);
    land.mfl_no = 4;
    land.mfl_seed_code = "Seed_Guava";
    land.mfl_start_time = now();
    land.mfl_end_time = DeviceTime::addMinutes(now(), 60);
    earth_sql::pubMemberFarmLand = {land};
    earth_sql_props::check_use_prop_1("prop_1_100", 4);
    // The agent takes off the whole 60 minutes, and the end moves back to the start but not before
    // it.
    EXPECT_EQ(earth_sql::pubMemberFarmLand[0].mfl_end_time, land.mfl_start_time);
    // Plot numbers start at 1 and the vector at 0, so plot 4 is plots[3].
    EXPECT_EQ(plots[3]->endReloads, 1);
    EXPECT_FALSE(earth_sql::SaveSqlOK);
}

TEST_F(HubRules, TimedToolsAndTheLamp) {
    const char* lamp = "00000000-0000-0000-0000-000000000008";
    catalogue({}, {toolRow(kCover, "prop_7_48", "遮雨罩", 48), toolRow(lamp, "prop_8_1", "日照燈", 1)});
    farmScene(0);
    earth_sql::pubMemberTool = {stock(kCover, 1, 5)};
    // Placing and paying are separate steps: write_tool_time adds the row and reduce_tool takes
    // the prop. The lamp further down is placed although the stock holds none.
    EXPECT_TRUE(earth_sql_tools::write_tool_time(kCover));
    earth_sql_tools::reduce_tool("prop_7_48");
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 0);
    EXPECT_FALSE(earth_sql_tools::write_tool_time(kCover));  // one per farm
    farm().mf_water = 120;
    EXPECT_TRUE(earth_sql_tools::write_tool_time(lamp));
    ASSERT_EQ(earth_sql::pubMemberFarmTool.size(), 2u);
    // The lamp's debt is set on placing: one hour would allow 3600 / 72 = 50 water, but 120 is
    // just 35 above the level of 85.
    EXPECT_NEAR(earth_sql::pubMemberFarmTool[1].mft_water_reduce.toDouble(), 35, 1e-3);
    advance(2 * 3600);  // the game closed past the lamp's end
    earth_sql_tools::check_light_prop_v2();
    EXPECT_NEAR(farm().mf_water, 85, 1e-3);
    // The lamp's row is gone after paying; the cover runs for 48 hours and stays.
    EXPECT_EQ(earth_sql::pubMemberFarmTool.size(), 1u);
    EXPECT_EQ(link.count("DelFarmTool"), 1);
}

TEST_F(HubRules, AnExpiredLampLeftInTheListIsChargedOnceAfterTheNewLampGoes) {
    const char* lamp = "00000000-0000-0000-0000-000000000008";
    catalogue({}, {toolRow(lamp, "prop_8_1", "日照燈", 1)});
    farmScene(0);
    // A lamp that ran out while the game was closed, its last charge still owed.
    Member_Farm_Tool old;
    old.gu_id = guid("eeeeeeee-0000-0000-0000-000000000001");
    old.mf_gu_id = guid(kFarm);
    old.st_gu_id = guid(lamp);
    old.mft_start_time = DeviceTime::addMinutes(now(), -180);
    old.mft_end_time = DeviceTime::addMinutes(now(), -60);
    old.mft_reduce_time = DeviceTime::addMinutes(now(), -120);
    Decimal::parse("10", old.mft_water_reduce);
    // The old lamp ended an hour ago and still owes 10. The rules pick the last lamp in the list,
    // so it has to wait until the newer one is gone.
    earth_sql::pubMemberFarmTool = {old};
    earth_sql::pubMemberTool = {stock(lamp, 1, 5)};
    // Below the lamp's level the new lamp owes nothing; the expired row does not block it.
    farm().mf_water = 60;
    ASSERT_TRUE(earth_sql_tools::write_tool_time(lamp));
    ASSERT_EQ(earth_sql::pubMemberFarmTool.size(), 2u);
    EXPECT_NEAR(farm().mf_water, 60, 1e-3) << "the rule works on the newest lamp";

    advance(2 * 3600);
    // One call deals with one lamp. The new lamp owes nothing, so it is removed and the water
    // stays at 60.
    earth_sql_tools::check_light_prop_v2();  // the new lamp ends
    EXPECT_NEAR(farm().mf_water, 60, 1e-3);
    ASSERT_EQ(earth_sql::pubMemberFarmTool.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberFarmTool[0].gu_id, old.gu_id);
    // The first of the three calls takes the 10 and removes the row; the other two find no lamp
    // and must change nothing. An expired lamp pays its debt even with the water below 85.
    for (int i = 0; i < 3; ++i) earth_sql_tools::check_light_prop_v2();
    EXPECT_NEAR(farm().mf_water, 50, 1e-3) << "the old lamp's charge is taken once";
    EXPECT_TRUE(earth_sql::pubMemberFarmTool.empty());
    ASSERT_EQ(link.deletedTools.size(), 2u);
    EXPECT_EQ(link.deletedTools[1].gu_id, old.gu_id);
}

TEST_F(HubRules, CoinTotalsAreSetAsGivenAndUploaded) {
    // No panel sets totals this way (purchases and the exchange go as purchase requests that the
    // server checks); the operations keep their rules for any caller.
    link.member.mbr_gold_coin = 40;
    link.member.mbr_farm_coin = 90;
    // Despite the name, the arguments are the new totals, gold first and farm coins second, and
    // not amounts to take off.
    earth_sql_shop::reduce_coin(5, 7);
    EXPECT_EQ(link.member.mbr_gold_coin, 5);
    EXPECT_EQ(link.member.mbr_farm_coin, 7);
    struct Case {
        int coin, which, gold, farm;
    } cases[] = {{12, 1, 12, 7}, {30, 2, 12, 30}, {99, 3, 12, 30}};
    // Currency 1 is gold and 2 is farm coins; any other number changes neither total. With the
    // call above, that makes four uploads.
    for (const Case& c : cases) {
        earth_sql_shop::updata_coin(c.coin, c.which);
        EXPECT_EQ(link.member.mbr_gold_coin, c.gold) << c.which;
        EXPECT_EQ(link.member.mbr_farm_coin, c.farm) << c.which;
    }
    EXPECT_EQ(link.count("Data"), 4) << "every call uploads, an unknown currency too";
}

TEST_F(HubRules, BattlePrizesReachTheMemberAndTheStock) {
    catalogue({}, {toolRow(kPotion, "prop_3", "能量水")});
    link.member.mbr_farm_coin = 100;
    // Here the argument is a gain and not a new total: 100 + 700 = 800.
    earth_sql_battle::battle_update_coin(700);
    EXPECT_EQ(link.member.mbr_farm_coin, 800);
    EXPECT_EQ(link.names(), std::vector<std::string>{"Data"});
    earth_sql::pubMemberTool = {stock(kPotion, 1, 6), stock(kPotion, 1, 6)};
    // Both pieces go into the first matching record, 1 to 3, instead of being spread or put into a
    // new one.
    earth_sql_battle::battle_get_prop("能量水", 2);
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 3);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 1);
    earth_sql_battle::get_prop("prop_3");
    ASSERT_EQ(earth_sql::pubMemberTool.size(), 3u);
    // The prop is the same, but no record has source 2 yet, so a new one is added; records are
    // kept apart by source.
    EXPECT_EQ(earth_sql::pubMemberTool[2].mt_source, 2);
    EXPECT_EQ(farm().mf_gift_time, now());
    // Raids: the one fought is removed and deleted at once; an unknown one still sends.
    Member_Farm_Event raid;
    raid.gu_id = guid("00000000-0000-0000-0000-0000000000f1");
    earth_sql::pubmemberFarmEvent = {raid, Member_Farm_Event{}};
    earth_sql::event_guid = raid.gu_id.toString();
    earth_sql_battle::delete_event();
    EXPECT_EQ(earth_sql::pubmemberFarmEvent.size(), 1u);
    EXPECT_EQ(link.deletedRaids.size(), 1u);
    earth_sql_battle::delete_event_in_map("00000000-0000-0000-0000-0000000000f9");
    EXPECT_EQ(link.calls.back().name, "DelFarmEvent");
    // No raid matches the id, so the list is left alone and the delete call goes out with nothing
    // in it.
    EXPECT_EQ(link.calls.back().size, 0u);
}

TEST_F(HubRules, BattleDrawUsesThePoolAfterTheFirstCharacter) {
    Sys_Tool a = toolRow("00000000-0000-0000-0000-0000000000b1", "prop_3", "A");
    Sys_Tool b = toolRow("00000000-0000-0000-0000-0000000000b2", "prop_4", "B");
    Sys_Tool c = toolRow("00000000-0000-0000-0000-0000000000b3", "prop_5", "C");
    a.st_random_index = "6";  // a leading 6 is not the battle pool
    b.st_random_index = "2,6";
    c.st_random_index = "26";
    // With equal weights the excluded prop would be drawn about a third of the time if it were in
    // the pool, so 50 rounds would almost certainly show it.
    a.st_random_weight = b.st_random_weight = c.st_random_weight = 50;
    catalogue({}, {a, b, c});
    for (int i = 0; i < 50; ++i) {
        auto prizes = earth_sql_battle::battle_get();
        ASSERT_GE(prizes.size(), 1u);
        ASSERT_LE(prizes.size(), 4u);
        for (const auto& p : prizes) ASSERT_NE(p, "prop_3");
    }
    // The only prop left is outside the pool, so the draw has to end with an empty list rather
    // than look for a prize.
    catalogue({}, {a});
    EXPECT_TRUE(earth_sql_battle::battle_get().empty());
}

}  // namespace
}  // namespace rulestest
