// The per-device record: first run, the three store forms and the stored text.
#include "tests/state/HubFixture.h"

using namespace hubtest;

// Adds access to the raw save store, so that tests can check or plant the stored text without
// going through the load and change functions.
class LocalInfoStore : public HubTest {
protected:
    // Asks for the current services on each call instead of keeping a reference, so it follows
    // whichever set is active.
    platform::SaveStore& store() { return platform::Services::current().saveStore; }
};

TEST_F(LocalInfoStore, FirstRunGivesTheDefaultsAndCreatesTheFile) {
    // The test means nothing if a record already exists, since the load would then read it instead
    // of producing defaults.
    ASSERT_FALSE(store().fileExists(LocalInfo::kSaveFile));
    LocalInfo info = earth_sql::LoadLoacalInfo();
    EXPECT_TRUE(store().fileExists(LocalInfo::kSaveFile));
    EXPECT_EQ(info.LastMapCode, "tpe_1");
    EXPECT_TRUE(info.NotiHarvest && info.NotiRain && info.NotiWater && info.RainEffect);
    EXPECT_FALSE(info.NotiSleep);
    EXPECT_EQ(info.CloseNotTime, 0);
    EXPECT_EQ(info.CloseNotTimeTo, 8);
    EXPECT_EQ(info.GoOutTime, "2024-03-02 08:30:15");
    EXPECT_EQ(info.NubuStatusTime, "1900-01-01 00:00:00");
    EXPECT_EQ(info.SQLversion, "");
    // A second load now reads the created file, which shows that the defaults were stored and not
    // merely returned.
    EXPECT_EQ(earth_sql::LoadLoacalInfo(), info);
}

TEST_F(LocalInfoStore, DatesUseOneFixedFormThatReadsBack) {
    DateTime t(2025, 12, 31, 23, 59, 58);
    std::string text = LocalInfo::timeText(t);
    EXPECT_EQ(text, "2025-12-31 23:59:58");
    DateTime back;
    ASSERT_TRUE(LocalInfo::readTime(text, back));
    EXPECT_EQ(back, t);
    // Slashes are refused: the reader accepts the form that timeText writes, not every readable
    // date.
    EXPECT_FALSE(LocalInfo::readTime("2025/12/31 23:59:58", back));
}

TEST_F(LocalInfoStore, RestStateFormStoresStateTimeAndCurrentMap) {
    engine::GameObject::create("Game_manager")->addComponent<MapName>()->code = "khh_1";
    // Creates the file first, so that the change below is applied to an existing record.
    earth_sql::LoadLoacalInfo();
    LocalInfo info = earth_sql::ChangeLocalInfo(Nubu_Status::Sleep, DateTime(2024, 3, 1, 9, 0, 0));
    EXPECT_EQ(info.NubuStatus, Nubu_Status::Sleep);
    EXPECT_EQ(info.NubuStatusTime, "2024-03-01 09:00:00");
    EXPECT_EQ(info.LastMapCode, "khh_1");
    LocalInfo stored = earth_sql::LoadLoacalInfo();
    EXPECT_EQ(stored, info);
    // The state is stored as a number, so renumbering Nubu_Status would change the meaning of
    // records already saved.
    EXPECT_NE(store().load(LocalInfo::kSaveEntry)->find("\"NubuStatus\":2"), std::string::npos);
}

TEST_F(LocalInfoStore, MapFormOnlyChangesTheMap) {
    LocalInfo first = earth_sql::LoadLoacalInfo();
    // Serves as a marker: the form without arguments must start from the stored record, or this
    // text would be lost when the map is replaced.
    first.CauseOfDeath = "餓死";
    earth_sql::ChangeLocalInfo(first);
    engine::GameObject::create("Game_manager")->addComponent<MapName>()->code = "txg_1";
    LocalInfo info = earth_sql::ChangeLocalInfo();
    EXPECT_EQ(info.LastMapCode, "txg_1");
    EXPECT_EQ(info.CauseOfDeath, "餓死");
}

TEST_F(LocalInfoStore, AMissingFileStoresTheCallersRecord) {
    LocalInfo mine;
    mine.SQLversion = "1.6";
    earth_sql::ChangeLocalInfo(mine);
    EXPECT_EQ(earth_sql::LoadLoacalInfo().SQLversion, "1.6");
}

// Storing replaces the whole record and merges nothing. Copy b was loaded while NotiRain was still
// true, so storing it undoes the change made through a. Callers should load, change and store
// without another store in between.
TEST_F(LocalInfoStore, TheLastStoreWins) {
    LocalInfo a = earth_sql::LoadLoacalInfo();
    LocalInfo b = earth_sql::LoadLoacalInfo();
    a.NotiRain = false;
    earth_sql::ChangeLocalInfo(a);
    b.ShowTime = 12;
    earth_sql::ChangeLocalInfo(b);
    LocalInfo now = earth_sql::LoadLoacalInfo();
    EXPECT_TRUE(now.NotiRain);
    EXPECT_EQ(now.ShowTime, 12);
}

TEST_F(LocalInfoStore, AnUnreadableRecordIsNotOverwrittenByALoad) {
    // The closing brace is left out, which makes the text invalid JSON although the entry exists.
    ASSERT_TRUE(store().save(LocalInfo::kSaveEntry, "{\"LastMapCode\": \"tph_1\""));
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    LocalInfo info = earth_sql::LoadLoacalInfo();
    engine::Log::setSink(nullptr);
    EXPECT_EQ(info.LastMapCode, "tpe_1");
    // The caller gets defaults, but the damaged text must stay as it was; a load that wrote its
    // defaults back would destroy it.
    EXPECT_EQ(*store().load(LocalInfo::kSaveEntry), "{\"LastMapCode\": \"tph_1\"");
}
