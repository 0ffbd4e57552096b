/*
 * Checks the opening screen's loader in two ways. LoaderTest disables it and calls its handlers
 * directly, reading the outcome from the scene's texts, bar, failure box and the next scene
 * loaded. DatabaseRefreshTest lets it run for a few frames and looks at the database file, the
 * stored version and whether the connection was started. Both rely on records written before the
 * loader reads them.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Es2_savelist.h"
#include "model/SQLiteFile.h"
#include "shell/GetGoldCoinCheck.h"
#include "shell/ui_opening_loading.h"
#include "state/LocalInfo.h"
#include "tests/shell/StartupFixture.h"
#include "ui/button_ani_public.h"

namespace {

using E = Enum_QelEvent;
using S = Enum_EventStatus;

// "Opening" loaded with its loader held back, so that each case drives it by hand.
class LoaderTest : public startuptest::StartupFixture {
protected:
    // Disabled before any frame has run, so the loader does not begin its own work. The link it
    // would otherwise have to obtain is therefore handed to it here.
    void SetUp() override {
        ASSERT_TRUE(eng.scenes().loadNow("Opening"));
        loader = engine::GameObject::find("load")->getComponent<ui_opening_loading>();
        loader->setEnabled(false);
        loader->QelPhotonMgr = QelPhoton_Manager::instance();
        ASSERT_TRUE(loader->QelPhotonMgr);
    }
    std::string text(const char* object) {
        return engine::GameObject::find(object)->getComponent<engine::Text>()->text;
    }
    float fill() { return loader->transform()->child(0)->gameObject()->getComponent<engine::Image>()->fillAmount; }
    // The flag works in reverse: the box is up while touch is false.
    bool failureBoxUp() { return !engine::GameObject::find("Message_Pub")->getComponent<button_ani_public>()->touch; }
    QelPhoton_Manager& link() { return *loader->QelPhotonMgr; }

    ui_opening_loading* loader = nullptr;
};

TEST_F(LoaderTest, ProgressDrawsTheBarAndBothTexts) {
    struct Case {
        float percent;
        std::string msg, up, down;
        float fill;
    };
    // The second figure is the percentage of 2500 kb, rounded: 17.5 % is 437.5 and shows as 438.
    // Values above 100 are held at 100, so 250 fills the bar exactly. An empty message gives the
    // default text, and some messages are reworded for display.
    const std::vector<Case> cases = {
        {0, "", "遊戲載入中....", " (0 / 2500kb)", 0},
        {1, "遊戲載入中....", "遊戲載入中.... 1%", "遊戲載入中.... (25 / 2500kb)", 0.01f},
        {17.5f, "更新AI情緒", "遊戲載入中.... 17.5%", "連接情緒AI (438 / 2500kb)", 0.175f},
        {100, "資料更新完成 !", "遊戲加載完成 100%", "資料連接完成 ! (2500 / 2500kb)", 1},
        {250, "x", "遊戲加載完成 100%", "x (2500 / 2500kb)", 1},
    };
    for (const Case& c : cases) {
        loader->setLoadProgress(c.percent, c.msg);
        EXPECT_EQ(text("info_up"), c.up) << c.percent;
        EXPECT_EQ(text("info_down"), c.down) << c.percent;
        EXPECT_FLOAT_EQ(fill(), c.fill) << c.percent;
    }
}

TEST_F(LoaderTest, ReportsOfTheChainsShowTheirTexts) {
    // The reports carry no percentage of their own; the loader takes it from the link. 8 % of 2500
    // is the 200 in every row.
    link().InitProgress = 8;
    struct Case {
        E event;
        S status;
        std::string msg, down;
    };
    // A connection report gets a prefix, an update report has its verb exchanged, and the other
    // events show their message unchanged.
    const std::vector<Case> cases = {
        {E::QelConnect, S::Running, "App網路已開啟。", "伺服器連線中...--App網路已開啟。 (200 / 2500kb)"},
        {E::InitDataEvent, S::Running, "取得玩家資料", "取得玩家資料 (200 / 2500kb)"},
        {E::UpdateDataEvent, S::Running, "更新系統天氣", "連接系統天氣 (200 / 2500kb)"},
        {E::GetMemberFarm, S::Running, "其他", "其他 (200 / 2500kb)"},
    };
    for (const Case& c : cases) {
        loader->OnQelEvent(c.event, c.status, c.msg);
        EXPECT_EQ(text("info_down"), c.down);
        EXPECT_EQ(text("info_up"), "遊戲載入中.... 8%");
    }
    EXPECT_FALSE(failureBoxUp());
}

TEST_F(LoaderTest, ReportsOfStatusNoneChangeNothing) {
    // 3 % gives 75 kb. Text and figure must both survive the three reports.
    loader->setLoadProgress(3, "before");
    for (E event : {E::QelConnect, E::InitDataEvent, E::UpdateDataEvent}) loader->OnQelEvent(event, S::None, "x");
    EXPECT_EQ(text("info_down"), "before (75 / 2500kb)");
}

TEST_F(LoaderTest, FailuresBringUpTheFailureBox) {
    struct Case {
        E event;
        std::string msg, down;
    };
    // A failed connection shows a fixed text and drops the message, a failed update puts its own
    // words before the code, and other events show the message alone. Progress was never set,
    // hence 0.
    const std::vector<Case> cases = {
        {E::QelConnect, "x", "連線失敗 !  (0 / 2500kb)"},
        {E::UpdateDataEvent, "代碼：M002", "資料連接失敗 ! 代碼：M002 (0 / 2500kb)"},
        {E::GetMemberFriend, "代碼：MMAIL002", "代碼：MMAIL002 (0 / 2500kb)"},
    };
    for (const Case& c : cases) {
        // Puts the box away again, so that each row has to bring it up itself.
        engine::GameObject::find("Message_Pub")->getComponent<button_ani_public>()->touch = true;
        loader->OnQelEvent(c.event, S::Fail, c.msg);
        EXPECT_EQ(text("info_down"), c.down);
        EXPECT_TRUE(failureBoxUp()) << c.msg;
    }
}

TEST_F(LoaderTest, AnInitialisationFailureWithoutMemberGoesToTheLogInSceneOnlyWhenNothingElseStopsIt) {
    // The version equals the app's own, so the pause is the only thing that can stop the change of
    // scene.
    link().CurrentSysInfo.CurrentGameVersion = services().device.appVersion();
    link().CurrentSysInfo.GamePause = true;
    loader->OnQelEvent(E::InitDataEvent, S::Fail, "代碼：Sys004");
    frames(2);
    EXPECT_EQ(scene(), "Opening") << "a paused server keeps the loading screen";

    link().CurrentSysInfo.GamePause = false;
    // With the pause lifted, the version is now the only obstacle.
    link().CurrentSysInfo.CurrentGameVersion = "9.0.0";
    loader->OnQelEvent(E::InitDataEvent, S::Fail, "代碼：Sys005");
    frames(2);
    EXPECT_EQ(scene(), "Opening") << "a forced update keeps the loading screen";

    // Saved as logged in and with a token, to show that going to the log-in scene clears the state
    // but keeps the token.
    Es2_savelist record;
    record.QELtoken = "token";
    record.CurrentLoginState = 1;
    ASSERT_TRUE(record.save(services().saveStore));
    link().CurrentSysInfo.CurrentGameVersion = services().device.appVersion();
    loader->OnQelEvent(E::InitDataEvent, S::Fail, "代碼：M002");
    frames(2);
    EXPECT_TRUE(startedLoading("FB_login"));
    ASSERT_TRUE(Es2_savelist::load(services().saveStore, record));
    EXPECT_EQ(record.CurrentLoginState, 0);
    EXPECT_EQ(record.QELtoken, "token");
}

TEST_F(LoaderTest, ASuspendedMemberStaysWithTheFailureBox) {
    link().CurrentSysInfo.CurrentGameVersion = services().device.appVersion();
    // A member id is present this time. With neither pause nor update in the way, it alone keeps
    // the player out of the log-in scene.
    ASSERT_TRUE(Guid::parse("11111111-2222-3333-4444-555555555555", link().CurrentMemberData.gu_id));
    loader->OnQelEvent(E::InitDataEvent, S::Fail, "代碼：M003");
    frames(2);
    EXPECT_EQ(scene(), "Opening");
    EXPECT_TRUE(failureBoxUp());
}

TEST_F(LoaderTest, TheDownloadHandsTheLinkOverAndLoadsTheNextMap) {
    // No app record: a new one logged out, and "tpe_1".
    loader->OnQelEvent(E::UpdateDataEvent, S::Success, "");
    EXPECT_EQ(text("info_up"), "遊戲加載完成 100%");
    EXPECT_FALSE(engine::GameObject::find("start_game")->getComponent<engine::Canvas>()->enabled());
    EXPECT_NE(engine::GameObject::find("loading_v2(Clone)"), nullptr);
    frames(3);
    EXPECT_TRUE(startedLoading("tpe_1"));
    Es2_savelist record;
    ASSERT_TRUE(Es2_savelist::load(services().saveStore, record));
    EXPECT_EQ(record.CurrentLoginState, 1) << "Login() saved the record before the check read it";
}

TEST_F(LoaderTest, AReturningPlayerGoesToTheLastMapPlayed) {
    Es2_savelist record;
    record.QELtoken = "token";
    ASSERT_TRUE(record.save(services().saveStore));
    LocalInfo info;
    // The stored name is used to pick a scene, so one that matches no scene must give the first
    // map instead.
    info.LastMapCode = "../../etc";
    earth_sql::ChangeLocalInfo(info);
    EXPECT_EQ(loader->LoadLastScense(), "tpe_1") << "a stored name that is no scene";

    info.LastMapCode = "khh_1";
    earth_sql::ChangeLocalInfo(info);
    loader->OnQelEvent(E::UpdateDataEvent, S::Success, "");
    EXPECT_EQ(user_temp_Info::login_mode, 1);
    frames(3);
    EXPECT_TRUE(startedLoading("khh_1"));
}

// The database refresh at start, with the real packaged copy or an asset folder without one.
class DatabaseRefreshTest : public startuptest::StartupFixture {
protected:
    void storeVersion(const std::string& version) {
        LocalInfo info;
        info.SQLversion = version;
        earth_sql::ChangeLocalInfo(info);
    }
    // Writes a three-byte file. A size of 3 later means that the database was left alone.
    void oldDatabase() {
        std::filesystem::create_directories(std::filesystem::path(earth_sql::getSQLitePath()).parent_path());
        std::ofstream(earth_sql::getSQLitePath(), std::ios::binary) << "old";
    }
    std::uintmax_t databaseSize() { return std::filesystem::file_size(earth_sql::getSQLitePath()); }
    // Starts "Opening" and lets the loader run a few frames.
    ui_opening_loading* run() {
        EXPECT_TRUE(eng.scenes().loadNow("Opening"));
        auto* loader = engine::GameObject::find("load")->getComponent<ui_opening_loading>();
        frames(4);
        return loader;
    }
};

TEST_F(DatabaseRefreshTest, OnlyAnotherStoredVersionReplacesTheDatabase) {
    // Both flags are raised beforehand so that the start can be seen to clear them.
    GetGoldCoinCheck::AlreadyGetGoldCoin = true;
    earth_sql::initOK = true;
    oldDatabase();
    ui_opening_loading* loader = run();
    EXPECT_EQ(databaseSize(), 3u) << "no per-device record: no refresh";
    EXPECT_TRUE(loader->subscribed()) << "the connection starts at once";
    EXPECT_FALSE(GetGoldCoinCheck::AlreadyGetGoldCoin);
    EXPECT_FALSE(earth_sql::initOK);

    storeVersion("1.6");
    run();
    EXPECT_EQ(databaseSize(), 3u) << "the packaged version is already in place";

    // An empty version still differs from "1.6" and so triggers the copy. The new version is
    // stored along with it, which keeps the next start from copying again.
    storeVersion("");
    loader = run();
    EXPECT_EQ(databaseSize(), std::filesystem::file_size(NURUFARM_SOURCE_DIR "/assets/qelvarndata6.db"));
    EXPECT_EQ(earth_sql::LoadLoacalInfo().SQLversion, "1.6");
    EXPECT_TRUE(loader->subscribed()) << "the connection starts after the refresh";
}

TEST_F(DatabaseRefreshTest, AnUnreadablePackagedCopyKeepsTheOldFileAndShowsTheFailureBox) {
    platform::Settings settings = baseSettings();
    settings.set("asset_dir", (temp.path() / "no-assets").string());
    install(settings);
    // "1.5" differs from the packaged version, so a refresh is attempted and fails on the missing
    // folder. The stored version must stay "1.5": with "1.6" recorded, the next start would take
    // the old file for the new one.
    storeVersion("1.5");
    oldDatabase();
    ui_opening_loading* loader = run();
    EXPECT_EQ(databaseSize(), 3u);
    EXPECT_EQ(earth_sql::LoadLoacalInfo().SQLversion, "1.5");
    EXPECT_FALSE(engine::GameObject::find("Message_Pub")->getComponent<button_ani_public>()->touch);
    EXPECT_FALSE(loader->subscribed()) << "no connection on a database it could not refresh";
}

}  // namespace
