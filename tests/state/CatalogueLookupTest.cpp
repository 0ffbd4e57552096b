// The hub's catalogue look-ups over the packaged database.
#include <filesystem>

#include "model/LocalDatabase.h"
#include "model/LocalTables.h"
#include "model/SQLitePlainConnection.h"
#include "model/Sys_Tool.h"
#include "model/TableMapper.h"
#include "tests/state/HubFixture.h"

using namespace hubtest;

// Compares the hub's look-ups with rows read straight from the same database, so the expected
// values need not be written into the tests.
class CatalogueLookups : public HubTest {
protected:
    CatalogueLookups() {
        std::filesystem::create_directories(platform::Services::current().folders.persistentData());
        // The tests work on a copy, because one of them empties a table. The folder must exist
        // first, and copy_file without options fails if the target is already there.
        std::filesystem::copy_file(NURUFARM_SOURCE_DIR "/assets/qelvarndata6.db", earth_sql::getSQLitePath());
        std::string error;
        EXPECT_TRUE(earth_sql::database().open(error)) << error;
        EXPECT_TRUE(
            TableMapper::query(*earth_sql::database().GetSQLitecon(), "select * from Sys_Tool", {}, tools, error));
    }
    std::vector<Sys_Tool> tools;
};

TEST_F(CatalogueLookups, ToolArraysFollowTheTableExactly) {
    ASSERT_GE(tools.size(), 2u);
    engine::GameObject::create("Game_manager")->addComponent<MapName>()->code = "khh_1";
    // Five surplus entries are put in beforehand; the load must replace the array, since appending
    // or overwriting in place would leave the wrong size.
    earth_sql::st_gu.assign(tools.size() + 5, "stale");
    ASSERT_TRUE(earth_sql::load_ss_info());
    // The map code is the part before the underscore: khh_1 gives khh.
    EXPECT_EQ(earth_sql::n_map_code, "khh");
    ASSERT_EQ(earth_sql::st_gu.size(), tools.size());
    EXPECT_EQ(earth_sql::st_name.size(), tools.size());
    EXPECT_EQ(earth_sql::st_gu[1], tools[1].gu_id.toString());
    EXPECT_EQ(earth_sql::st_target[1], std::to_string(tools[1].st_target));
    EXPECT_FALSE(earth_sql::ss_code.empty());

    // The array is emptied again to show that the battle load fills it by itself.
    earth_sql::st_gu.clear();
    ASSERT_TRUE(earth_sql::loadss_battle());
    EXPECT_EQ(earth_sql::st_gu.size(), tools.size());
    EXPECT_TRUE(earth_sql::data().init);
}

TEST_F(CatalogueLookups, SeedValuesAreReadOnceForTheRun) {
    ASSERT_TRUE(earth_sql::load_ss_info());
    const std::string code = earth_sql::ss_code.front();
    ASSERT_TRUE(earth_sql::data_seed(code));
    EXPECT_GT(earth_sql::grow_length, 0);
    EXPECT_FALSE(earth_sql::crop_name.empty());
    ASSERT_NE(earth_sql::sys_Seeds, nullptr);
    std::string error;
    // An empty list with the flag set clears the seed table, so a look-up that still succeeds can
    // only come from the rows kept in memory.
    ASSERT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysSeedList({}, true, error)) << error;
    const int grow = earth_sql::grow_length;
    EXPECT_TRUE(earth_sql::data_seed(code));  // from the kept rows, not the emptied table
    EXPECT_EQ(earth_sql::grow_length, grow);
    // An unknown seed fails and leaves the values of the last good look-up in place.
    EXPECT_FALSE(earth_sql::data_seed("Seed_NoSuchFruit"));
    EXPECT_EQ(earth_sql::grow_length, grow);
}

TEST_F(CatalogueLookups, ToolByGuid) {
    Sys_Tool tool;
    ASSERT_TRUE(earth_sql::GetToolInfo(tools.front().gu_id, tool));
    EXPECT_EQ(tool.st_code, tools.front().st_code);
    EXPECT_FALSE(earth_sql::Sys_check("00000000-0000-0000-0000-00000000abcd", tool));
    // A failed look-up resets the output to a default tool, although it still held the row found
    // just before.
    EXPECT_EQ(tool, Sys_Tool());
    std::vector<Sys_Tool> all;
    ASSERT_TRUE(earth_sql::getSQLiteData(all));
    EXPECT_EQ(all.size(), tools.size());
}
