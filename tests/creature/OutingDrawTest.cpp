// The draw of an outing's find: the filters of free outings and ordered trips, and the
// weighted elimination over catalogues of every size, with the generator seeded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature/nubu_go_out_manager.h"
#include "engine/core/Random.h"
#include "model/Sys_Out.h"
#include "tests/support/CleanWorld.h"

namespace {

Sys_Out row(const std::string& name, int soFind = 0, int weighting = 100) {
    Sys_Out r;
    r.so_desc = name;
    r.so_find = soFind;
    r.so_weighting = weighting;
    return r;
}

std::vector<std::string> names(const std::vector<Sys_Out>& rows) {
    std::vector<std::string> out;
    for (const Sys_Out& r : rows) out.push_back(r.so_desc);
    return out;
}

class OutingDraw : public testsupport::CleanWorld {};

TEST_F(OutingDraw, FreeOutingsKeepTheFindsOfTheirMapKindAndPurse) {
    std::vector<Sys_Out> rows;
    rows.push_back(row("anywhere"));
    Sys_Out two = row("two maps");
    two.mf_map_code = "tpe_1,tpe_2";
    rows.push_back(two);
    Sys_Out other = row("other map");
    other.mf_map_code = "tpe_3";
    rows.push_back(other);
    rows.push_back(row("water trip", 1));
    rows.push_back(row("either trip", 3));
    Sys_Out owl = row("owls only");
    owl.so_mascot = "owl";
    rows.push_back(owl);
    Sys_Out farm = row("500 farm coins");
    farm.so_coin = 2;
    farm.so_count = 500;
    rows.push_back(farm);
    Sys_Out gold = row("5 gold");
    gold.so_coin = 1;
    gold.so_count = 5;
    rows.push_back(gold);

    using V = std::vector<std::string>;
    EXPECT_EQ(names(nubu_go_out_manager::freeCandidates(rows, "tpe_2", "wakeful", 5, 499)),
              (V{"anywhere", "two maps", "5 gold"}));
    EXPECT_EQ(names(nubu_go_out_manager::freeCandidates(rows, "tpe_3", "owl", 4, 500)),
              (V{"anywhere", "other map", "owls only", "500 farm coins"}));
    EXPECT_EQ(names(nubu_go_out_manager::freeCandidates(rows, "tpe_1,", "wakeful", 0, 0)), (V{"anywhere"}))
        << "a map code is matched whole";
    // Ordered trips: their kind or either, no map or creature filter, but the same purse.
    EXPECT_EQ(names(nubu_go_out_manager::orderCandidates(rows, 1, 0, 0)), (V{"water trip", "either trip"}));
    Sys_Out dear = row("costly water", 1);
    dear.so_coin = 2;
    dear.so_count = 300;
    EXPECT_TRUE(nubu_go_out_manager::orderCandidates({dear}, 1, 0, 299).empty());
    EXPECT_EQ(nubu_go_out_manager::orderCandidates({dear}, 1, 0, 300).size(), 1u);
}

TEST_F(OutingDraw, EliminationLeavesOneRowOfAnyCatalogue) {
    struct Case {
        const char* name;
        std::vector<Sys_Out> rows;
        std::vector<std::string> possible;
    };
    const std::vector<Case> cases{
        {"empty", {}, {}},
        {"one", {row("only", 0, 0)}, {"only"}},
        {"two that always stay", {row("first"), row("second")}, {"first"}},
        {"a sure row among hopeless ones", {row("never", 0, 0), row("sure"), row("never either", 0, 0)}, {"sure"}},
        {"three even", {row("a", 0, 50), row("b", 0, 50), row("c", 0, 50)}, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random random(seed);
            const std::optional<Sys_Out> find = nubu_go_out_manager::eliminate(c.rows, random);
            if (c.possible.empty()) {
                EXPECT_FALSE(find);
                continue;
            }
            ASSERT_TRUE(find);
            EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), find->so_desc), c.possible.end())
                << find->so_desc;
        }
    }
}

TEST_F(OutingDraw, TheRowMovingIntoAGapWaitsForTheNextPass) {
    // Weighting 0 leaves a row only on a roll of 0; with three rows the middle one, moved into
    // the first place by the first removal, is not rolled in that pass.
    std::vector<Sys_Out> rows{row("x", 0, 0), row("y", 0, 0), row("z", 0, 0)};
    int draws = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random random(seed);
        const std::optional<Sys_Out> find = nubu_go_out_manager::eliminate(rows, random);
        ASSERT_TRUE(find);
        // The first pass removes x, skips y and removes z: y is left unless a roll of 0 kept one.
        if (find->so_desc == "y") ++draws;
    }
    EXPECT_GT(draws, 190);
}

}  // namespace
