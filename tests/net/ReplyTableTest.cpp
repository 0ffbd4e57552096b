// The downloaded tables of the reply table: each reply's records are kept in one list, its local
// table follows from the same records, and a reply that fails leaves both as they were.
#include <filesystem>

#include "model/JsonWriter.h"
#include "model/LocalDatabase.h"
#include "model/Member_Harvest.h"
#include "model/Member_Success.h"
#include "tests/net/LinkFixture.h"

using namespace linktest;
using E = Enum_QelEvent;
using S = Enum_EventStatus;

namespace {

// Reduces records to their GUIDs in list order, so that lists of different record types and the
// rows of a table can all be compared as one vector type. It works for any type with a gu_id
// member.
template <class T> std::vector<Guid> guidsOf(const std::vector<T>& records) {
    std::vector<Guid> out;
    for (const T& r : records) out.push_back(r.gu_id);
    return out;
}

// One row of the download test: a reply event and the places where its records should end up.
// Either place may be missing, as a null table or an empty function, and the test then skips that
// check.
struct Download {
    E event;
    const char* table;                        // its local table, or null
    std::function<std::vector<Guid>()> kept;  // the list it is kept in, or null
    Report badData;                           // what a reply that does not convert reports
    const char* more = "";                    // members a kept record needs besides its GUID
};

}  // namespace

class ReplyTable : public LinkTest {
protected:
    // copy_file creates no parent folder, so the data folder has to be made first. It also throws
    // when the target already exists, so each test must start without a database at that path.
    ReplyTable() {
        std::filesystem::create_directories(platform::Services::current().folders.persistentData());
        std::filesystem::copy_file(NURUFARM_SOURCE_DIR "/assets/qelvarndata6.db", earth_sql::getSQLitePath());
    }
    // Returns the GUID column in whatever order SQLite yields the rows, since the query has no
    // order clause; the tests here compare one row at most. A failed open or prepare is recorded
    // as a test failure but does not stop the test: the loop is skipped and the result is empty.
    std::vector<Guid> rowsOf(const char* table) {
        std::vector<Guid> out;
        std::string error;
        LocalDatabase& database = earth_sql::database();
        EXPECT_TRUE(database.open(error)) << error;
        // A table name cannot be bound as a statement parameter, so it is joined into the text.
        // Callers pass fixed names.
        auto statement = database.GetSQLitecon()->prepare(std::string("select gu_id from ") + table, {}, error);
        EXPECT_TRUE(statement) << error;
        while (statement && statement->step(error) == SQLiteStatement::Step::Row) {
            Guid g;
            Guid::parse(std::get<std::string>(statement->column(0)), g);
            out.push_back(g);
        }
        return out;
    }
    // Picks out the failures alone, so a test can compare them whatever other statuses were
    // reported around them.
    std::vector<Report> failures() const {
        std::vector<Report> out;
        for (const Report& r : reports)
            if (r.status == S::Fail) out.push_back(r);
        return out;
    }
    // The extra members go in just before the closing brace, so they must bring their own leading
    // comma: ",\"mbr_gu_id\":\"…\"" gives {"gu_id":"…","mbr_gu_id":"…"}.
    static std::string record(const Guid& g, const char* more = "") {
        return "{\"gu_id\":\"" + g.toString() + "\"" + more + "}";
    }
};

// Runs two replies for each download. The first stores one good record; the second repeats that
// record and adds one that does not convert. A handler that emptied its list or table before
// converting, and then gave up, would leave fewer than the one GUID, and one that appended would
// leave more.
TEST_F(ReplyTable, AReplyThatDoesNotConvertLeavesTheListAndTheTableAsTheyWere) {
    // Nearly all rows expect their failure under UpdateDataEvent, with only the code telling them
    // apart, and some codes are shared. UpdateSysMascotSkin is the exception and reports under its
    // own event, so its row spells out the whole report.
    const auto chain = [](const char* code) { return Report{E::UpdateDataEvent, S::Fail, code}; };
    // A local name for the fixture's member, so that the lambdas below can capture it by reference
    // and see the lists as they are when called.
    const auto& hub = holders;
    // The lists are given as functions because every reply may change them; a vector stored here
    // would only show the state before the first reply.
    const Download downloads[] = {
        {E::GetMemberFarm, "Member_Farm", [] { return guidsOf(earth_sql::pubMemberFarm); }, chain("代碼：MF003")},
        {E::GetMemberFarmSkin, nullptr, [] { return guidsOf(earth_sql::pubMemberFarmSkin); }, chain("代碼：MK003")},
        {E::GetMemberFarmTool, "Member_Farm_Tool", [] { return guidsOf(earth_sql::pubMemberFarmTool); },
         chain("代碼：MFT002")},
        {E::GetMemberFarmEvent, "Member_Farm_Event", [] { return guidsOf(earth_sql::pubmemberFarmEvent); },
         chain("代碼：MFT002")},
        {E::GetMemberFarmLand, "Member_Farm_Land", [] { return guidsOf(earth_sql::pubMemberFarmLand); },
         chain("代碼：MFL002")},
        {E::GetMemberSeed, "Member_Seed", [] { return guidsOf(*earth_sql::pubMemberSeeds); }, chain("代碼：MS003")},
        {E::GetMemberTool, "Member_Tool", [] { return guidsOf(earth_sql::pubMemberTool); }, chain("代碼：MT003")},
        {E::GetMemberSkill, "Member_Skill", [] { return guidsOf(earth_sql::pubMemberSkill); }, chain("代碼：MK003")},
        {E::GetMemberMascot, "Member_Mascot", [] { return guidsOf(earth_sql::pubMemberMascot); }, chain("代碼：MK003"),
         ",\"mbr_gu_id\":\"dddddddd-0000-0000-0000-000000000001\""},
        {E::GetMemberMascotEvent, "Member_Mascot_Event", [] { return guidsOf(earth_sql::pubMemberMascotEvent); },
         chain("代碼：MK003")},
        {E::GetMemberHarvest, "Member_Harvest", [] { return guidsOf(earth_sql::pubMemberHarvest); },
         chain("代碼：MK003")},
        {E::GetMemberSuccess, nullptr, [] { return guidsOf(earth_sql::pubMemberSuccess); }, chain("代碼：MK003")},
        {E::GetMemberFriend, nullptr, [&hub] { return guidsOf(hub.friends); }, chain("代碼：MMAIL003")},
        {E::UpdateSysFarm, "Sys_Farm", nullptr, chain("代碼：SF002")},
        {E::UpdateSysFarmSkin, "Sys_Farm_Skin", nullptr, chain("代碼：SK002")},
        {E::UpdateSysSeed, "Sys_Seed", nullptr, chain("代碼：SS002")},
        {E::UpdateSysTool, "Sys_Tool", nullptr, chain("代碼：ST002")},
        {E::UpdateSysSkill, "Sys_Skill", nullptr, chain("代碼：SK002")},
        {E::UpdateSysWeather, "Sys_Weather", nullptr, chain("代碼：SW002")},
        {E::UpdateSysMascot, "Sys_Mascot", nullptr, chain("代碼：SM002")},
        {E::UpdateSysMascotSkin,
         nullptr,
         [&hub] { return guidsOf(hub.skins); },
         {E::UpdateSysMascotSkin, S::Fail, "代碼：SMS002"}},
        {E::UpdateSysBug, "Sys_Bug", nullptr, chain("代碼：SB002")},
        {E::UpdateWeatherEvent, "Sys_Weather_Event", nullptr, chain("代碼：SW002")},
        {E::UpdateAIMood, "AI_Mood", nullptr, chain("代碼：SB002")},
        {E::UpdateSysOut, "Sys_Out", nullptr, chain("代碼：SOUT002")},
    };
    Guid kept;
    ASSERT_TRUE(Guid::parse("aaaaaaaa-0000-0000-0000-000000000001", kept));
    for (const Download& d : downloads) {
        // Adds the event number to any failure in this round, including those inside the lambda,
        // which would otherwise not show which row failed.
        SCOPED_TRACE(static_cast<int>(d.event));
        // The previous row ended with an expected failure, which would otherwise count against
        // this row's good reply.
        reports.clear();
        // The list and the table hold the one record, and nothing else.
        const auto holdOnlyTheRecord = [&] {
            const std::vector<Guid> one{kept};
            // An empty std::function tests false; calling it would throw.
            if (d.kept) {
                EXPECT_EQ(d.kept(), one);
            }
            if (d.table) {
                EXPECT_EQ(rowsOf(d.table), one);
            }
        };
        receive(d.event, std::vector<std::string>{record(kept, d.more)});
        EXPECT_TRUE(failures().empty()) << tail(reports);
        holdOnlyTheRecord();

        reports.clear();
        receive(d.event, std::vector<std::string>{record(kept, d.more), "{\"intruder\":1}"});
        // Comparing whole vectors demands exactly one failure with this event and code, so an
        // additional failure from a later step would be noticed too.
        EXPECT_EQ(failures(), std::vector<Report>{d.badData});
        holdOnlyTheRecord();
    }
}

// Here the reply converts well but cannot be written, so the list must still hold the first GUID,
// ending in 1, and not the second, ending in 2. The report carries the same code as a reply of
// this event that does not convert.
TEST_F(ReplyTable, AReplyWhoseTableIsNotWrittenLeavesTheListAsItWas) {
    Guid first, second;
    ASSERT_TRUE(Guid::parse("aaaaaaaa-0000-0000-0000-000000000001", first));
    ASSERT_TRUE(Guid::parse("aaaaaaaa-0000-0000-0000-000000000002", second));
    receive(E::GetMemberTool, std::vector<std::string>{record(first)});
    // Without the first record in place, the last check would prove nothing, so the test stops
    // here if it is missing.
    ASSERT_EQ(guidsOf(earth_sql::pubMemberTool), std::vector<Guid>{first});
    std::string error;
    ASSERT_TRUE(earth_sql::database().GetSQLitecon()->execute("drop table Member_Tool", error)) << error;
    receive(E::GetMemberTool, std::vector<std::string>{record(second)});
    EXPECT_EQ(reports.back(), (Report{E::UpdateDataEvent, S::Fail, "代碼：MT003"}));
    EXPECT_EQ(guidsOf(earth_sql::pubMemberTool), std::vector<Guid>{first});
}

TEST_F(ReplyTable, AnEmptyReplyLeavesTheMemberListsAsEmptyAsTheirTables) {
    receive(E::GetMemberFarm, std::vector<std::string>{});
    EXPECT_TRUE(earth_sql::pubMemberFarm.empty());
    EXPECT_TRUE(rowsOf("Member_Farm").empty());
    // The seed stock keeps the conversion's default record; its table holds nothing.
    receive(E::GetMemberSeed, std::vector<std::string>{});
    // One record with the empty GUID is what "no seeds" looks like in this list, so its size alone
    // does not tell whether the member owns any.
    EXPECT_EQ(guidsOf(*earth_sql::pubMemberSeeds), std::vector<Guid>{Guid::Empty()});
    EXPECT_TRUE(rowsOf("Member_Seed").empty());
}

// The type of the answer decides: a single text leaves the game's lists alone, while an array of
// records replaces them.
TEST_F(ReplyTable, AStockUploadAnsweredWithTheServersRecordsTakesThem) {
    Member_Harvest held;
    Guid::parse("5a1f0c3e-2b4d-4e6f-8a9b-0c1d2e3f4a5b", held.gu_id);
    held.mh_code = "Small_Banana";
    held.mh_count = 12;
    // The copies share their GUID and differ in one number, 12 against 1000000000, so the checks
    // below must look at that number; GUIDs alone could not tell whose record was kept.
    Member_Harvest forged = held;
    forged.mh_count = 1000000000;
    Member_Success keys;
    keys.gu_id = held.gu_id;
    keys.ms_key = 1;
    Member_Success forgedKeys = keys;
    forgedKeys.ms_key = 7;

    earth_sql::pubMemberHarvest = {forged};
    earth_sql::pubMemberSuccess = {forgedKeys};
    receive(E::WriteMemberHarvest, std::string());
    receive(E::WriteMemberSuccess, std::string());
    EXPECT_EQ(earth_sql::pubMemberHarvest, std::vector<Member_Harvest>{forged}) << "taken: the game's stays";
    EXPECT_EQ(earth_sql::pubMemberSuccess, std::vector<Member_Success>{forgedKeys});

    receive(E::WriteMemberHarvest, std::vector<std::string>{JsonWriter::write(held)});
    receive(E::WriteMemberSuccess, std::vector<std::string>{JsonWriter::write(keys)});
    ASSERT_EQ(earth_sql::pubMemberHarvest.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberHarvest[0].mh_count, 12) << "kept: the server's replaces it";
    ASSERT_EQ(earth_sql::pubMemberSuccess.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberSuccess[0].ms_key, 1);
    EXPECT_EQ(rowsOf("Member_Harvest"), std::vector<Guid>{held.gu_id});
    // The harvest's table write is still the last report although the Member_Success answer came
    // after it, so that answer adds no report of its own.
    EXPECT_EQ(reports.back(), (Report{E::WriteMemberHarvestToSQLite, S::Success, ""}));

    // An answer that does not read leaves the game's stock as it is.
    receive(E::WriteMemberHarvest, std::vector<std::string>{"{\"mh_count\":\"many\"}"});
    // The count is a number, so the text "many" does not convert and the 12 from the previous
    // answer has to survive.
    EXPECT_EQ(earth_sql::pubMemberHarvest[0].mh_count, 12);
}
