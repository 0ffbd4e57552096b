#include "model/AI_Mood.h"
#include "model/CatalogueFile.h"
#include "model/LocalSchema.h"
#include "model/SQLiteFile.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"
#include "model/TableMapper.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const std::string kSource = NURUFARM_SOURCE_DIR;

std::unique_ptr<SQLiteConnection> openPackaged(std::string& error) {
    const platform::Settings settings = platform::Settings::load(kSource + "/config/settings.json");
    return SQLiteConnection::open(kSource + "/assets/" + SQLiteFile::kFileName, settings.databaseKey(),
                                  SQLiteConnection::Mode::ReadOnly, error);
}

std::vector<std::string> columnsOf(SQLiteConnection& db, const std::string& table) {
    std::vector<std::string> names;
    std::string error;
    auto st = db.prepare("SELECT * FROM \"" + table + "\"", {}, error);
    EXPECT_TRUE(st) << error;
    for (int i = 0; st && i < st->columnCount(); ++i) names.push_back(st->columnName(i));
    return names;
}

std::int64_t rowCount(SQLiteConnection& db, std::string_view table) {
    std::string error;
    auto st = db.prepare("SELECT count(*) FROM \"" + std::string(table) + "\"", {}, error);
    EXPECT_TRUE(st) << error;
    if (!st || st->step(error) != SQLiteStatement::Step::Row) return -1;
    return std::get<std::int64_t>(st->column(0));
}

template <class T> std::size_t contentCount() {
    std::vector<T> rows;
    std::string error;
    EXPECT_TRUE(
        CatalogueFile::read(kSource + "/assets/data/" + std::string(T::descriptor().name()) + ".json", rows, error))
        << error;
    return rows.size();
}

TEST(PackagedDatabaseTest, OpensWithTheConfiguredKeyAndHoldsEveryTable) {
    std::string error;
    auto db = openPackaged(error);
    ASSERT_TRUE(db) << error;
    for (const RecordDescriptor* d : LocalSchema::tables()) {
        std::vector<std::string> expected;
        for (const FieldDescriptor* f : TableMapper::columns(*d)) expected.emplace_back(f->name);
        EXPECT_EQ(columnsOf(*db, std::string(d->name())), expected) << d->name();
    }
    const std::vector<std::string> memberData(LocalSchema::memberDataColumns().begin(),
                                              LocalSchema::memberDataColumns().end());
    EXPECT_EQ(columnsOf(*db, "Member_Data"), memberData);
    EXPECT_EQ(rowCount(*db, "Member_Farm"), 0);
    EXPECT_EQ(rowCount(*db, "Member_Data"), 0);
}

TEST(PackagedDatabaseTest, HoldsTheCatalogueRows) {
    std::string error;
    auto db = openPackaged(error);
    ASSERT_TRUE(db) << error;
    const std::map<std::string_view, std::size_t> expected = {
        {"Sys_Farm", contentCount<Sys_Farm>()},
        {"Sys_Farm_Skin", contentCount<Sys_Farm_Skin>()},
        {"Sys_Seed", contentCount<Sys_Seed>()},
        {"Sys_Tool", contentCount<Sys_Tool>()},
        {"Sys_Skill", contentCount<Sys_Skill>()},
        {"Sys_Weather", contentCount<Sys_Weather>()},
        {"Sys_Weather_Event", contentCount<Sys_Weather_Event>()},
        {"Sys_Mascot", contentCount<Sys_Mascot>()},
        {"Sys_Bug", contentCount<Sys_Bug>()},
        {"Sys_Out", contentCount<Sys_Out>()},
        {"AI_Mood", contentCount<AI_Mood>()},
    };
    for (const auto& [table, count] : expected) {
        EXPECT_GT(count, 0u) << table;
        EXPECT_EQ(rowCount(*db, table), static_cast<std::int64_t>(count)) << table;
    }
    std::vector<Sys_Seed> seeds;
    ASSERT_TRUE(
        TableMapper::query(*db, "select * from Sys_Seed where (ss_name = ?)", {std::string("柳丁")}, seeds, error));
    EXPECT_EQ(seeds.size(), 1u);
}

}  // namespace
