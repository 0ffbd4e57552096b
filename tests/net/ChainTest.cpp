// The start-up chains over a room on loopback, against a scripted stand-in of the server.
#include <filesystem>
#include <fstream>

#include "model/LocalDatabase.h"
#include "model/LocalSchema.h"
#include "model/Member_Farm.h"
#include "model/SQLiteConnection.h"
#include "model/TableMapper.h"
#include "tests/net/FakeGameServer.h"

using namespace linktest;
using E = Enum_QelEvent;
using S = Enum_EventStatus;

// Base of the tests that run the start-up from connection to the last download. The link's
// announcements arrive in reports in order, and the tests judge a run by them.
class Chains : public LinkTest {
protected:
    Chains() : LinkTest(true) {}

    // The scripted answers must be in place before connecting, because the chain sends its
    // requests as soon as it is in the room. This only sets things going; the caller has to pump
    // until something is reported.
    void start() {
        server.install(*plugin);
        driveStartUp(*link);
        link->InitConnect();
    }
    // True once the run can go no further, whether it went well or badly. A successful
    // InitDataEvent is left out because the download chain follows it.
    bool finished() const {
        return reported(E::UpdateDataEvent, S::Success) || reported(E::UpdateDataEvent, S::Fail) ||
               reported(E::InitDataEvent, S::Fail) || reported(E::QelConnect, S::Fail);
    }
    // Keeps the order of arrival, so front() and back() are the first and last report of that
    // event. The list is empty if there was none, so callers wait for a report first.
    std::vector<Report> with(E e) const {
        std::vector<Report> out;
        for (const Report& r : reports)
            if (r.event == e) out.push_back(r);
        return out;
    }
    // Reads the table itself and not the list in memory. It opens the database only when no
    // connection exists, and a failed open also counts as 0 rows.
    std::size_t farmRows() {
        std::vector<Member_Farm> rows;
        std::string error;
        LocalDatabase& db = earth_sql::database();
        if (!db.GetSQLitecon() && !db.open(error)) return 0;
        TableMapper::query(*db.GetSQLitecon(), "select * from Member_Farm", {}, rows, error);
        return rows.size();
    }

    FakeGameServer server;
};

TEST_F(Chains, AReturningPlayerRunsBothChains) {
    // The record's data version equals the one the server gives, so the database is not replaced
    // in this run.
    saveAppRecord("token-1", "1.0");
    start();
    // Waiting for any ending lets a failed run stop at once and print its reports; the next line
    // then insists on success.
    ASSERT_TRUE(pump([&] { return finished(); }, 3000)) << ::testing::PrintToString(reports);
    ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success)) << ::testing::PrintToString(reports);
    EXPECT_EQ(with(E::InitDataEvent).back(), (Report{E::InitDataEvent, S::Success, "初始化資料完成"}));
    // 30 download steps without the database replacement, each announced by its description.
    std::vector<Report> update = with(E::UpdateDataEvent);
    EXPECT_EQ(update.front(), (Report{E::UpdateDataEvent, S::Running, "取得玩家農地"}));
    // Thirty Running reports, one for each download step, and the final Success.
    EXPECT_EQ(update.size(), 31u);
    // That is 14 + 135 = 149, so the progress value is not capped at 100. The float comparison
    // allows for rounding from the repeated additions.
    EXPECT_FLOAT_EQ(link->InitProgress, 4 * 3.5f + 30 * 4.5f);
    EXPECT_EQ(link->CurrentMemberData.mbr_id, "1001");
    // The farm must arrive in both places: the list in memory here and the database table below.
    EXPECT_EQ(earth_sql::pubMemberFarm.size(), 1u);
    EXPECT_EQ(farmRows(), 1u);
    // The farm list requests name the downloaded farm.
    for (int code : {15, 16, 17}) EXPECT_EQ(plugin->count(code), 1) << code;

    // The hub takes over; late completions of start-up steps run nothing.
    link->QelEventCallBack.remove(subscription);
    earth_sql_link::photonLink();
    EXPECT_TRUE(earth_sql_link::subscribed());
    // The counter already includes the start-up's own request, so the test looks for no change and
    // not for zero.
    int before = plugin->count(13);
    link->UpdateData_CallBack(E::GetMemberFarm);
    // The condition never holds, so pump uses up its limit and gives an unwanted request the
    // chance to show itself.
    pump([] { return false; }, 5);
    EXPECT_EQ(plugin->count(13), before);
}

TEST_F(Chains, ANewDataVersionReplacesTheDatabaseFirst) {
    // A data version behind the server's makes the download chain begin with the database
    // replacement.
    saveAppRecord("token-1", "0.9");
    start();
    ASSERT_TRUE(pump([&] { return finished(); }, 3000));
    ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success)) << ::testing::PrintToString(reports);
    std::vector<Report> update = with(E::UpdateDataEvent);
    // The replacement comes before the farm request; in the other order the new file would
    // overwrite rows just downloaded.
    EXPECT_EQ(update.front(), (Report{E::UpdateDataEvent, S::Running, "UpdateSQLiteDefault"}));
    EXPECT_NE(
        std::find(update.begin(), update.end(), Report{E::UpdateDataEvent, S::Running, "SQLite預設資料庫 更新完成"}),
        update.end());
    // Reads the record back through the save store, which shows that the new version was stored
    // and not just held in memory.
    AppRecordClass record;
    AppRecord(platform::Services::current().saveStore).getAppRecord(record, false);
    EXPECT_EQ(record.SQLiteVersion, "1.0");
    EXPECT_EQ(farmRows(), 1u);
}

TEST_F(Chains, WithoutAnAppRecordTheDownloadFailsUnderInitialisation) {
    // Only request 7 gets an answer and no app record is saved, so the version check has nothing
    // to compare with.
    plugin->reply(7, envelope({JsonWriter::write(server.control)}));
    link->InitConnect();
    ASSERT_TRUE(pump([&] { return reported(E::QelConnect, S::Success); }));
    // The report is expected directly after the call, with no pumping between. It comes under
    // InitDataEvent although this step starts the download.
    link->CheckSysVersion();
    EXPECT_EQ(reports.back(), (Report{E::InitDataEvent, S::Fail, "代碼：Sys006"}));
    EXPECT_TRUE(link->CurrentMemberData.gu_id.isEmpty());
}

TEST_F(Chains, MemberRecordFailures) {
    struct Case {
        const char* name;
        std::function<void(Member_DataInfo&)> change;
        const char* text;
    };
    // Each case changes its own copy of the server's member. A default-constructed record stands
    // for the answer to a token that the server does not know.
    const Case cases[] = {
        {"unknown token", [](Member_DataInfo& m) { m = Member_DataInfo(); }, "代碼：M006"},
        {"suspended", [](Member_DataInfo& m) { m.IsStop = true; }, "代碼：M007"},
    };
    for (const Case& c : cases) {
        // Without this the second round's wait would be met at once by the first round's failure.
        reports.clear();
        Member_DataInfo member = server.member;
        c.change(member);
        saveAppRecord("token-1");
        plugin->reply(7, envelope({JsonWriter::write(server.control)}));
        plugin->reply(11, envelope({JsonWriter::write(member)}));
        // The first round leaves the link in the room, so the second skips connecting; its
        // connection report was cleared above and would not come again.
        if (!link->inRoom()) {
            link->InitConnect();
            ASSERT_TRUE(pump([&] { return reported(E::QelConnect, S::Success); })) << c.name;
        }
        link->InitData();
        ASSERT_TRUE(pump([&] { return reported(E::InitDataEvent, S::Fail); })) << c.name;
        EXPECT_EQ(with(E::InitDataEvent).back().text, c.text) << c.name;
    }
    // The suspended member's token was still copied into the app record.
    AppRecordClass record;
    AppRecord(platform::Services::current().saveStore).getAppRecord(record, false);
    EXPECT_EQ(record.QELtoken, "token-1");
}

TEST_F(Chains, PauseAndForcedUpdateStopTheInitialisation) {
    // The link is handed no pointer to these objects, only their names are agreed. They start
    // inactive, so finding one active later proves that the link switched it on.
    engine::GameObject* pause = engine::GameObject::create("ServerPause");
    pause->setActive(false);
    engine::GameObject* update = engine::GameObject::create("UpdateMessage");
    update->setActive(false);
    saveAppRecord("token-1");
    server.control.GamePause = true;
    server.control.GamePause_Txt = "維修中";
    server.control.Android_GameVersion = "9.0.0";  // the pause wins over a version difference
    plugin->reply(7, envelope({JsonWriter::write(server.control)}));
    link->InitConnect();
    ASSERT_TRUE(pump([&] { return reported(E::QelConnect, S::Success); }));
    link->InitData();
    ASSERT_TRUE(pump([&] { return reported(E::InitDataEvent, S::Fail); })) << ::testing::PrintToString(reports);
    EXPECT_EQ(with(E::InitDataEvent).back().text, "代碼：Sys004");
    EXPECT_TRUE(pause->activeSelf());

    // Clears the pause failure, so the next wait can only be met by the second run, which uses the
    // same connection.
    reports.clear();
    server.control.GamePause = false;
    server.control.Android_GameVersion = "1.0.10";  // newer than the app's 1.0.0 by components
    // The answer is text written at this moment, so a change to server.control reaches the link
    // only after the reply is set again.
    plugin->reply(7, envelope({JsonWriter::write(server.control)}));
    link->InitData();
    ASSERT_TRUE(pump([&] { return reported(E::InitDataEvent, S::Fail); }));
    EXPECT_EQ(with(E::InitDataEvent).back().text, "代碼：Sys005");
    EXPECT_TRUE(update->activeSelf());
}

TEST_F(Chains, AnOlderServerSwitchesToTheReviewServerWithoutAFailure) {
    saveAppRecord("token-1");
    // Lower than the app's own 1.0.0, which means that the app is ahead of this server.
    server.control.Android_GameVersion = "0.9.9";
    plugin->reply(7, envelope({JsonWriter::write(server.control)}));
    link->InitConnect();
    ASSERT_TRUE(pump([&] { return reported(E::QelConnect, S::Success); }));
    // Drops the report of the first connection, so the success awaited below has to come from
    // connecting anew.
    reports.clear();
    link->InitData();
    ASSERT_TRUE(pump([&] { return reported(E::QelConnect, S::Success); })) << ::testing::PrintToString(reports);
    // Leaving the first server is part of the switch and must not be announced as a lost
    // connection.
    EXPECT_FALSE(reported(E::QelConnect, S::Fail)) << ::testing::PrintToString(reports);
    EXPECT_FALSE(reported(E::InitDataEvent, S::Fail));
    // The web address has to move along with the game server, or the two would belong to different
    // back ends.
    EXPECT_EQ(link->webApi.webApi, platform::Services::current().settings.webApiReview());
}

TEST_F(Chains, AnUndeclaredMemberFailsTheTableAndKeepsItsRows) {
    saveAppRecord("token-1", "1.0");
    start();
    ASSERT_TRUE(pump([&] { return finished(); }, 3000));
    ASSERT_EQ(farmRows(), 1u);
    // The first run has filled the table and the list; clearing the reports separates the second
    // run from it.
    reports.clear();
    // The row is valid JSON, but "intruder" is no member of the farm type. The whole answer is
    // refused before the stored rows are touched.
    plugin->reply(13, std::vector<std::string>{"{\"gu_id\":\"aaaaaaaa-0000-0000-0000-000000000002\",\"intruder\":1}"});
    // Starts the download chain again without a new connection.
    link->CheckSysVersion();
    ASSERT_TRUE(pump([&] { return reported(E::UpdateDataEvent, S::Fail); }));
    EXPECT_EQ(with(E::UpdateDataEvent).back(), (Report{E::UpdateDataEvent, S::Fail, "代碼：MF003"}));
    EXPECT_EQ(farmRows(), 1u);
    EXPECT_EQ(earth_sql::pubMemberFarm.size(), 1u);
    // The one request 14 comes from the first run; the second ended at 13.
    EXPECT_EQ(plugin->count(14), 1);  // the chain stopped there
}

TEST_F(Chains, ARequestWithoutAnswerTimesOut) {
    saveAppRecord("token-1", "1.0");
    // Does the work of start() by hand, because the answer has to be removed after install() and
    // before the link connects.
    server.install(*plugin);
    plugin->answers.erase(19);
    driveStartUp(*link);
    link->InitConnect();
    ASSERT_TRUE(pump([&] { return plugin->count(19) == 1; }, 3000));
    // Pumping on without an answer must not end the run early; only the time limit may.
    pump([] { return false; }, 5);
    EXPECT_FALSE(finished());
    // One step that takes the engine's time past the limit, so the test does not have to wait for
    // real.
    engine.step(1, link->requestTimeout() + 1);
    EXPECT_EQ(with(E::UpdateDataEvent).back(), (Report{E::UpdateDataEvent, S::Fail, "代碼：MT002"}));
    // The step after the unanswered one must not have been requested.
    EXPECT_EQ(plugin->count(20), 0);
}

TEST_F(Chains, AStepReportedAgainDoesNotRunTheFollowingStepsTwice) {
    saveAppRecord("token-1", "1.0");
    server.install(*plugin);
    // Holding back this answer keeps the chain at a known step while the notice below comes in.
    plugin->answers.erase(18);  // the chain waits at the seeds
    driveStartUp(*link);
    link->InitConnect();
    ASSERT_TRUE(pump([&] { return plugin->count(18) == 1; }, 3000));
    // A friend notice during start-up fetches the friends again.
    link->CurrentMemberData.mbr_id = "1001";
    receive(E::NotiFriendUpdate, std::string("1001"));
    // The chain fetched the friends once on its way to the seeds; the notice causes the second
    // request.
    pump([&] { return plugin->count(28) == 2; });
    pump([] { return false; }, 10);
    // The friends' step has now completed twice. If each completion moved the chain on, the
    // following steps would be requested again; only the step being waited for may do so.
    EXPECT_EQ(plugin->count(18), 1);
    EXPECT_EQ(link->waitingStep(), E::GetMemberSeed);
}

// What the device may hold in place of its database: the packaged copy replaces each.
class ChainsOverAnUnusableDatabase : public Chains, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChainsOverAnUnusableDatabase, InstallThePackagedCopy) {
    // The folder may not exist yet, and neither SQLite nor a file stream creates missing folders.
    const std::filesystem::path path = earth_sql::getSQLitePath();
    std::filesystem::create_directories(path.parent_path());
    // Held as a std::string because == on two const char pointers would compare addresses.
    const std::string kind = GetParam();
    std::string error;
    // "no tables" uses the right key but holds just a one-column Member_Farm, so the key check
    // passes and the schema does not. The "another key" kinds differ in the key itself.
    if (kind == "no tables" || kind.starts_with("another key")) {
        auto db = SQLiteConnection::open(
            path.string(), kind == "no tables" ? platform::Services::current().settings.databaseKey() : "other",
            SQLiteConnection::Mode::ReadWriteCreate, error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(db->execute("CREATE TABLE Member_Farm (gu_id TEXT)", error)) << error;
        if (kind == "another key after a crash") {
            // The write-ahead file as a crash leaves it: it belongs to the old file, and its
            // pages under the other key must not reach the packaged copy that replaces it.
            const std::filesystem::path left = temp.path() / "left-wal";
            ASSERT_TRUE(db->execute("PRAGMA journal_mode = WAL", error) &&
                        db->execute("INSERT INTO Member_Farm VALUES ('x')", error))
                << error;
            // Copied while the connection is open, because closing the last connection normally
            // writes the log into the database and deletes it. The copy is put back after the
            // close.
            std::filesystem::copy_file(path.string() + "-wal", left);
            db.reset();
            std::filesystem::copy_file(left, path.string() + "-wal", std::filesystem::copy_options::overwrite_existing);
        }
    } else if (kind == "damaged") {
        // Whole and keyed, with one byte flipped in a table's page past the schema.
        auto db = SQLiteConnection::open(path.string(), platform::Services::current().settings.databaseKey(),
                                         SQLiteConnection::Mode::ReadWriteCreate, error);
        ASSERT_TRUE(db && LocalSchema::create(*db, error)) << error;
        // 200 rows of 1000 bytes add about 200,000 bytes, so the middle of the file falls among
        // these pages and not in the schema at its start.
        ASSERT_TRUE(db->execute("CREATE TABLE filler (t TEXT)", error)) << error;
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(db->execute("INSERT INTO filler VALUES (?)", {std::string(1000, 'x')}, error)) << error;
        // The connection must be closed before the file is edited directly, so that everything is
        // written out and nothing overwrites the change.
        db.reset();
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekg(0, std::ios::end);
        const std::streamoff middle = file.tellg() / 2;
        char byte = 0;
        file.seekg(middle);
        file.get(byte);
        file.seekp(middle);
        // The exclusive or changes exactly one bit whatever the byte was. The first page stays
        // intact, so opening with the right key alone does not reveal the damage.
        file.put(static_cast<char>(byte ^ 0x10));
    } else {
        // Both choices are plain C strings, so writing stops at the zero byte: "cut off" leaves 15
        // bytes, less than SQLite's 100-byte header.
        std::ofstream(path, std::ios::binary) << (kind == "empty" ? "" : "SQLite format 3\0 cut off");
    }
    // Confirms the starting point: a file that counted as usable would make the rest of the test
    // prove nothing.
    ASSERT_FALSE(earth_sql::database().isUsable(error));
    // The data version is current, so a replacement can only be caused by the state of the file.
    saveAppRecord("token-1", "1.0");
    start();
    ASSERT_TRUE(pump([&] { return finished(); }, 3000)) << ::testing::PrintToString(reports);
    ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success)) << ::testing::PrintToString(reports);
    // This installation is announced under InitDataEvent, whereas a replacement for a new data
    // version is announced under UpdateDataEvent.
    const std::vector<Report> init = with(E::InitDataEvent);
    EXPECT_NE(std::find(init.begin(), init.end(), Report{E::InitDataEvent, S::Running, "SQLite預設資料庫 設定完成"}),
              init.end());
    EXPECT_TRUE(earth_sql::database().isUsable(error)) << error;
    // The packaged copy must also take the download that follows, not just open.
    EXPECT_EQ(farmRows(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainsOverAnUnusableDatabase,
                         ::testing::Values("empty", "cut off", "no tables", "another key", "another key after a crash",
                                           "damaged"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "cut off" becomes "cutoff".
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

// Points the asset folder at a path that does not exist, so reading the packaged copy fails. The
// lambda uses temp, which belongs to the base class and has to be constructed by the time it runs.
class ChainsWithoutPackage : public LinkTest {
protected:
    ChainsWithoutPackage()
        : LinkTest(true, [this](platform::Settings& s) { s.set("asset_dir", (temp.path() / "no-assets").string()); }) {}
};

TEST_F(ChainsWithoutPackage, AnUnreadablePackagedCopyKeepsTheOldDatabase) {
    std::filesystem::create_directories(platform::Services::current().folders.persistentData());
    // Taken straight from the source tree, since the asset folder set above is missing on purpose.
    // copy_file does not create folders, hence the line before.
    std::filesystem::copy_file(NURUFARM_SOURCE_DIR "/assets/qelvarndata6.db", earth_sql::getSQLitePath());
    // The older version asks for a replacement, which then fails for want of a packaged copy.
    saveAppRecord("token-1", "0.9");
    FakeGameServer server;
    server.install(*plugin);
    driveStartUp(*link);
    link->InitConnect();
    ASSERT_TRUE(pump([&] { return reported(E::UpdateDataEvent, S::Fail); }, 3000)) << tail(reports);
    EXPECT_EQ(reports.back(), (Report{E::UpdateDataEvent, S::Fail, "代碼：Sys007"}));
    // The old file is still there and still opens; the version stays, so the next start tries again.
    std::string error;
    // The link must have a working connection again after the failed replacement, not just a file
    // left on disk.
    ASSERT_NE(earth_sql::database().GetSQLitecon(), nullptr);
    std::vector<Member_Farm> rows;
    EXPECT_TRUE(TableMapper::query(*earth_sql::database().GetSQLitecon(), "select * from Member_Farm", {}, rows, error))
        << error;
    AppRecordClass record;
    AppRecord(platform::Services::current().saveStore).getAppRecord(record, false);
    EXPECT_EQ(record.SQLiteVersion, "0.9");
}
