#include "model/AppRecord.h"
#include "model/Es2_savelist.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kEntry = "player_info?tag=info_json";
constexpr const char* kNewRecordText =
    R"({"QELtoken":"","CurrentLoginState":0,"Member_Farm_Guid":"00000000-0000-0000-0000-000000000000",)"
    R"("SQLiteVersion":"1.0","sound_effect":true,"music":true,"AppRecordFile":"player_info",)"
    R"("AppRecordSave":"player_info?tag=info_json"})";

class AppRecordTest : public ::testing::Test {
protected:
    TempFolder folder;
    platform::SaveStore store{folder.path()};
    AppRecord app{store};
};

TEST_F(AppRecordTest, AFreshInstallationGetsANewRecordOnlyWhenAskedToCreate) {
    AppRecordClass record;
    record.QELtoken = "stale";
    EXPECT_FALSE(app.getAppRecord(record, false));
    EXPECT_EQ(record, AppRecordClass());
    EXPECT_FALSE(store.exists(kEntry));

    EXPECT_TRUE(app.getAppRecord(record, true));
    EXPECT_EQ(record, AppRecordClass());
    EXPECT_EQ(store.load(kEntry), std::optional<std::string>(kNewRecordText));
}

TEST_F(AppRecordTest, SetThenGetGivesAnEqualRecord) {
    AppRecordClass record;
    record.QELtoken = "12303090201700702052ap";
    record.CurrentLoginState = 1;
    Guid::parse("6f1e2d3c-aaaa-4bbb-8ccc-0123456789ab", record.Member_Farm_Guid);
    record.SQLiteVersion = "1.6";
    record.music = false;
    ASSERT_TRUE(app.setAppRecord(record));
    AppRecordClass read;
    EXPECT_TRUE(app.getAppRecord(read, false));
    EXPECT_EQ(read, record);
}

TEST_F(AppRecordTest, ReadsTheTextsTheTwinAndOthersLeave) {
    const struct {
        const char* text;
        bool readable;
        const char* token;
    } cases[] = {
        {R"({"QELtoken":"t1","CurrentLoginState":1,"Member_Farm_Guid":"00000000-0000-0000-0000-000000000000","sound_effect":false,"music":true,"SQLiteVersion":""})",
         true, "t1"},
        // An empty farm GUID reads as the empty GUID.
        {R"({"QELtoken":"t2","CurrentLoginState":0,"Member_Farm_Guid":"","sound_effect":true,"music":true,"SQLiteVersion":""})",
         true, "t2"},
        {R"({"QELtoken":"t3","Member_Farm_Guid":"not-a-guid"})", false, ""},
        {R"({"QELtoken":"t4","Nickname":"阿努"})", false, ""},
        {R"({"QELtoken":"t5",)", false, ""},
        {R"({"QELtoken":5})", false, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store.save(kEntry, c.text));
        AppRecordClass record;
        EXPECT_EQ(app.getAppRecord(record, true), c.readable) << c.text;
        EXPECT_EQ(record.QELtoken, c.token) << c.text;
        EXPECT_EQ(record.AppRecordFile, "player_info");
        EXPECT_EQ(record.AppRecordSave, kEntry);
        EXPECT_TRUE(record.Member_Farm_Guid.isEmpty());
        EXPECT_EQ(store.load(kEntry), std::optional<std::string>(c.text)) << "the stored text stays";
    }
}

TEST_F(AppRecordTest, TheTwinReadsSixFieldsOfTheRecordAndWritesAReadableText) {
    AppRecordClass record;
    record.QELtoken = "tok";
    record.CurrentLoginState = 1;
    record.SQLiteVersion = "1.6";
    record.sound_effect = false;
    ASSERT_TRUE(app.setAppRecord(record));
    Es2_savelist twin;
    ASSERT_TRUE(Es2_savelist::load(store, twin));
    EXPECT_EQ(twin.QELtoken, "tok");
    EXPECT_EQ(twin.CurrentLoginState, 1);
    EXPECT_EQ(twin.Member_Farm_Guid, "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(twin.sound_effect);
    EXPECT_TRUE(twin.music);
    EXPECT_EQ(twin.SQLiteVersion, "1.6");

    // A new twin leaves the farm GUID empty; it is written as the empty GUID's text.
    ASSERT_TRUE(Es2_savelist().save(store));
    EXPECT_NE(store.load(kEntry)->find(R"("Member_Farm_Guid":"00000000-0000-0000-0000-000000000000")"),
              std::string::npos);
    AppRecordClass read;
    EXPECT_TRUE(app.getAppRecord(read, false));
    EXPECT_EQ(read.SQLiteVersion, "");
}

TEST_F(AppRecordTest, TheEntrysLifeFromFirstStartToLogOut) {
    // First start: the loading scene finds no file and saves a twin that is not logged in.
    ASSERT_FALSE(store.fileExists("player_info"));
    Es2_savelist first;
    ASSERT_TRUE(first.save(store));
    AppRecordClass record;
    EXPECT_TRUE(app.getAppRecord(record, true));
    EXPECT_EQ(record.CurrentLoginState, 0);

    // Log-in: the server link keeps the token, the log-in scene marks the player logged in.
    app.storeToken("48215030920170070205ap");
    Es2_savelist twin;
    ASSERT_TRUE(Es2_savelist::load(store, twin));
    twin.CurrentLoginState = 1;
    ASSERT_TRUE(twin.save(store));

    // A member fetch writes the fetched token back; the data version follows the server.
    app.storeToken("fetched-token");
    ASSERT_TRUE(app.getAppRecord(record, true));
    record.SQLiteVersion = "1.6";
    ASSERT_TRUE(app.setAppRecord(record));

    // The settings panel switches the music off through the twin.
    ASSERT_TRUE(Es2_savelist::load(store, twin));
    EXPECT_EQ(twin.QELtoken, "fetched-token");
    EXPECT_EQ(twin.CurrentLoginState, 1);
    twin.music = false;
    ASSERT_TRUE(twin.save(store));

    // Log-out, then the next start: the loading scene sees state 0, the strict reader still
    // accepts the entry, and there is no token to fetch the player with.
    ASSERT_TRUE(app.logOut());
    ASSERT_TRUE(Es2_savelist::load(store, twin));
    EXPECT_EQ(twin.CurrentLoginState, 0);
    EXPECT_EQ(twin.QELtoken, "");
    EXPECT_FALSE(twin.music);
    EXPECT_TRUE(twin.sound_effect);
    ASSERT_TRUE(app.getAppRecord(record, false));
    EXPECT_EQ(record.QELtoken, "");
    EXPECT_EQ(record.CurrentLoginState, 0);
    EXPECT_EQ(record.SQLiteVersion, "1.6");
    EXPECT_FALSE(record.music);
}

TEST_F(AppRecordTest, AKeptTokenReplacesAnUnreadableRecord) {
    ASSERT_TRUE(store.save(kEntry, "{broken"));
    app.storeToken("tok");
    AppRecordClass record;
    ASSERT_TRUE(app.getAppRecord(record, false));
    AppRecordClass expected;
    expected.QELtoken = "tok";
    EXPECT_EQ(record, expected);
}

}  // namespace
