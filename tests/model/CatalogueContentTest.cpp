/*
 * Reads the JSON catalogues under assets/data through CatalogueFile and checks that their rows
 * meet fixed ranges, codes and coverage. The checks take their rows from content<T>(), which finds
 * the file by the record type's name, apart from the single control record, which is read with
 * readOne. Codes are gathered into sets and then compared, either with an exact list, so new
 * content needs the list changed too, or with a list of required codes, where extra rows are
 * allowed.
 */
#include "model/AI_Mood.h"
#include "model/CatalogueFile.h"
#include "model/QelShare.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Mail.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// The descriptor's name doubles as the file name, so Sys_Farm is read from
// assets/data/Sys_Farm.json. A failed read is recorded as a test failure but does not stop the
// caller, which goes on with whatever rows it gets; a loop over no rows checks nothing.
template <class T> std::vector<T> content() {
    std::vector<T> rows;
    std::string error;
    EXPECT_TRUE(CatalogueFile::read(
        std::string(NURUFARM_SOURCE_DIR) + "/assets/data/" + std::string(T::descriptor().name()) + ".json", rows,
        error))
        << error;
    return rows;
}

// The name shown for a prop: its leading run of characters that are not single bytes.
std::string shownName(const std::string& name) {
    // In UTF-8 the high bit is set in each byte of a multi-byte character, so the cut cannot fall
    // inside one. A name that starts with a plain ASCII character gives an empty string, which is
    // a prefix of every name.
    std::size_t i = 0;
    while (i < name.size() && (static_cast<unsigned char>(name[i]) & 0x80) != 0) ++i;
    return name.substr(0, i);
}

TEST(CatalogueContentTest, EveryFarmMapHasOneRow) {
    // A multiset keeps repeats, so a map code with two rows fails the comparison below, where a
    // set would hide it.
    std::multiset<std::string> codes;
    for (const Sys_Farm& f : content<Sys_Farm>()) {
        codes.insert(f.sf_map_code);
        EXPECT_TRUE(f.sf_area.ends_with("市") || f.sf_area.ends_with("縣")) << f.sf_area;
        // A new farm starts inside the gauges' healthy range: water 50 to 100, fertiliser 50 to 100.
        EXPECT_GE(f.sf_water, 50) << f.sf_map_code;
        EXPECT_LE(f.sf_water, 100) << f.sf_map_code;
        EXPECT_GE(f.sf_muck, 50) << f.sf_map_code;
        EXPECT_LE(f.sf_muck, 100) << f.sf_map_code;
    }
    EXPECT_EQ(codes, (std::multiset<std::string>{"tpe_1", "tph_1", "txg_1", "khh_1", "iuh_1", "cwh_1", "tnn_1", "chy_1",
                                                 "tyc_1", "cwh_2", "mal_1"}));
}

TEST(CatalogueContentTest, SeedsForEveryFruitWithTheStarterOrange) {
    std::set<std::string> codes;
    int starter = 0;
    for (const Sys_Seed& s : content<Sys_Seed>()) {
        codes.insert(s.ss_code);
        // The comparison adds 1 for a match and 0 otherwise, so the total is the number of rows
        // with this name.
        starter += s.ss_name == "柳丁";
        EXPECT_GE(s.ss_grow_length, 10) << s.ss_code;
        EXPECT_LE(s.ss_grow_length, 12 * 60) << s.ss_code;
        EXPECT_GT(s.ss_harvest_count, 0) << s.ss_code;
        EXPECT_TRUE(s.price_unit == 1 || s.price_unit == 2) << s.ss_code;
    }
    EXPECT_EQ(starter, 1);
    // Oranges and Orange are two separate codes, and both must be there.
    for (const char* fruit : {"Watermelon", "Pineapple", "Banana", "Guava", "Mango", "Tomato", "Oranges", "Orange"}) {
        EXPECT_TRUE(codes.count(std::string("Seed_") + fruit)) << fruit;
    }
}

TEST(CatalogueContentTest, PropsForEveryRuleAndBothDrawPools) {
    const auto tools = content<Sys_Tool>();
    std::set<std::string> codes;
    std::set<std::string> bases;
    int capsule = 0;
    int battle = 0;
    for (const Sys_Tool& t : tools) {
        codes.insert(t.st_code);
        // The search starts at index 5, just past "prop_", so the underscore it finds is the one
        // before a variant. "prop_1_50" is cut at index 6 to "prop_1"; "prop_14" has no second
        // underscore, and npos keeps it whole.
        bases.insert(t.st_code.substr(0, t.st_code.find('_', 5)));
        // The index is searched as text, and a row with weight 0 does not count towards the pool.
        if (t.st_random_index.find('2') != std::string::npos && t.st_random_weight > 0) ++capsule;
        const auto six = t.st_random_index.find('6');
        // A 6 counts here when something stands before it: "1,6" counts, "6" alone does not.
        if (six != std::string::npos && six > 0 && t.st_random_weight > 0) ++battle;
        // The one-shot use finds its prop as the first name that begins with the shown name.
        const auto first = std::find_if(tools.begin(), tools.end(),
                                        [&](const Sys_Tool& o) { return o.st_name.starts_with(shownName(t.st_name)); });
        // The search cannot come back empty, because each name begins with its own shown name. It
        // fails when an earlier row's name starts with the same characters, since that row would
        // be found in place of this one.
        EXPECT_EQ(first->st_code, t.st_code) << t.st_name;
    }
    // Number 10 is not asked for. These are the bases without a variant, so "prop_1_50" satisfies
    // 1.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}) {
        EXPECT_TRUE(bases.count("prop_" + std::to_string(n))) << n;
    }
    for (const char* code :
         {"prop_1_50", "prop_1_100", "prop_2_24", "prop_7_48", "prop_8_1", "prop_14", "prop_15", "prop_16"}) {
        EXPECT_TRUE(codes.count(code)) << code;
    }
    EXPECT_GE(capsule, 2);
    EXPECT_GE(battle, 2);
}

TEST(CatalogueContentTest, ForecastForEveryAreaDayAndPeriod) {
    // The key is area, day and period. Repeated rows collapse in the set, so this test proves
    // coverage and not uniqueness.
    std::set<std::tuple<std::string, int, int>> rows;
    for (const Sys_Weather& w : content<Sys_Weather>()) rows.emplace(w.sw_area, w.sw_cycle, w.sw_time);
    for (Enum_GameArea area : QelShare::ToList<Enum_GameArea>()) {
        // Forecast rows name their area by the third part of the custom description, which for
        // Taipei is 台北市.
        const std::string county = QelShare::GetCustomDesc(area).desc3;
        for (int day = 0; day < 7; ++day) {
            // Seven days with three periods each make 21 rows for an area.
            for (int period : {0, 6, 18}) EXPECT_TRUE(rows.count({county, day, period})) << county << day << period;
        }
    }
}

TEST(CatalogueContentTest, RainFallsOnFarmAreas) {
    std::set<std::string> areas;
    // An event names its area by the first three letters of a map code: "tpe_1" gives "tpe", and
    // "cwh_1" and "cwh_2" share "cwh".
    for (const Sys_Farm& f : content<Sys_Farm>()) areas.insert(f.sf_map_code.substr(0, 3));
    const auto events = content<Sys_Weather_Event>();
    // Without this stop an empty catalogue would pass, as the loop below would have nothing to
    // check.
    ASSERT_FALSE(events.empty());
    for (const Sys_Weather_Event& e : events) {
        EXPECT_TRUE(areas.count(e.swe_area)) << e.swe_area;
        EXPECT_LT(e.swe_start, e.swe_end);
        EXPECT_GE(e.swe_water, 400);
        EXPECT_LE(e.swe_water, 800);
    }
}

TEST(CatalogueContentTest, CreaturesPestsAndTheirLines) {
    std::set<std::string> kinds;
    for (const Sys_Mascot& m : content<Sys_Mascot>()) kinds.insert(m.sm_code);
    EXPECT_EQ(kinds, (std::set<std::string>{"m001", "m002", "m003", "m004", "m005", "m006", "m007"}));
    std::set<std::string> pests;
    for (const Sys_Bug& b : content<Sys_Bug>()) pests.insert(b.sb_code);
    EXPECT_EQ(pests, (std::set<std::string>{"b001", "b002", "b003", "b004", "b005", "b006"}));

    std::set<std::tuple<int, int, int>> lines;
    for (const AI_Mood& m : content<AI_Mood>()) {
        EXPECT_FALSE(m.am_txt.empty());
        lines.emplace(m.am_level, m.am_place, m.am_status);
    }
    // Ten levels, three places and seven statuses make 210 combinations, each needing at least one
    // line.
    for (int level = 0; level < 10; ++level) {
        for (int place : {0, 1, 2}) {
            for (int status : {0, 10, 11, 20, 21, 30, 31})
                EXPECT_TRUE(lines.count({level, place, status})) << level << place << status;
        }
    }
}

TEST(CatalogueContentTest, EveryOutingDrawHasAFindThatAlwaysQualifies) {
    const auto finds = content<Sys_Out>();
    // A find with no map code, no mascot and a coin value of 0 sets no condition in these three
    // fields.
    const auto always = [](const Sys_Out& o) { return o.mf_map_code.empty() && o.so_mascot.empty() && o.so_coin == 0; };
    EXPECT_TRUE(std::any_of(finds.begin(), finds.end(), [&](const Sys_Out& o) { return o.so_find == 0 && always(o); }));
    // Find 3 serves both missions, so one such row is enough for 1 and 2 together.
    for (int mission : {1, 2}) {
        EXPECT_TRUE(std::any_of(finds.begin(), finds.end(),
                                [&](const Sys_Out& o) { return o.so_find == mission || o.so_find == 3; }));
    }
}

TEST(CatalogueContentTest, ServerContentParsesWithTheShareMail) {
    const auto mails = content<Sys_Mail>();
    EXPECT_TRUE(std::any_of(mails.begin(), mails.end(),
                            [](const Sys_Mail& m) { return m.SysMailMain.smm_work_code == "OpenShare"; }));
    Sys_ManageInfo control;
    std::string error;
    // This file holds one record and not an array, hence readOne. The test stops on failure
    // because the checks below read the record.
    ASSERT_TRUE(
        CatalogueFile::readOne(std::string(NURUFARM_SOURCE_DIR) + "/assets/data/Sys_ManageInfo.json", control, error))
        << error;
    EXPECT_FALSE(control.GamePause);
    EXPECT_FALSE(control.Android_DataVersion.empty());
}

}  // namespace
