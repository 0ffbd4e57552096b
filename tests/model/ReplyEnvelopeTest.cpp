#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AppRecordTokenStore.h"
#include "model/Chat_PublicInfo.h"
#include "model/Member_DataInfo.h"
#include "model/ModelLog.h"
#include "model/QelShare.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Weather.h"
#include "model/TransferInfo.h"

namespace {

class RecordingLog : public ModelLog {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }
    bool debugOn() const override { return debug; }
    std::vector<std::string> lines;
    bool debug = false;
};

class RecordingTokenStore : public AppRecordTokenStore {
public:
    void storeToken(std::string_view token) override { tokens.emplace_back(token); }
    std::vector<std::string> tokens;
};

struct EnvelopeCase {
    const char* name;
    const char* json;
    bool accepted;
    const char* result;
    std::size_t dataSize;
};

class Envelope : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(Envelope, StatusRules) {
    const EnvelopeCase& c = GetParam();
    RecordingLog log;
    QelShare share(&log);
    TransferInfo t;
    EXPECT_EQ(share.getTransferInfo(t, c.json), c.accepted);
    EXPECT_EQ(t.result, c.result);
    EXPECT_EQ(t.data.size(), c.dataSize);
}

INSTANTIATE_TEST_SUITE_P(
    ReplyEnvelope, Envelope,
    ::testing::Values(
        EnvelopeCase{"NoStatus", R"({"result":"ok","time":"t","data":["a","b"]})", true, "ok", 2},
        EnvelopeCase{"NullStatus", R"({"result":"ok","status":null})", true, "ok", 0},
        EnvelopeCase{"NumberStatus", R"({"result":"ok","status":"4"})", true, "ok", 0},
        EnvelopeCase{"NameStatus", R"({"result":"ok","status":"transfer"})", true, "ok", 0},
        EnvelopeCase{"ErrorResultIsStillAccepted", R"({"result":"error","status":"finish"})", true, "error", 0},
        EnvelopeCase{"WrongCaseStatus", R"({"result":"ok","status":"Finish","data":["x"]})", false, "error", 1},
        EnvelopeCase{"NoneStatus", R"({"status":"none"})", false, "error", 1},
        EnvelopeCase{"ZeroStatus", R"({"status":"0"})", false, "error", 1},
        EnvelopeCase{"FifthMember", R"({"result":"ok","extra":1})", false, "error", 1},
        EnvelopeCase{"Empty", "", false, "error", 1}, EnvelopeCase{"Null", "null", false, "error", 0},
        EnvelopeCase{"NotAnObject", "[1]", false, "error", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyEnvelope, FailuresCarryAndLogTheErrorTexts) {
    RecordingLog log;
    QelShare share(&log);
    TransferInfo t;
    ASSERT_FALSE(share.getTransferInfo(t, R"({"result":"ok","extra":1})"));
    ASSERT_EQ(t.data.size(), 1u);
    EXPECT_NE(t.data[0].find("extra"), std::string::npos);
    EXPECT_EQ(log.lines, t.data);
    EXPECT_EQ(t.status, "finish");
    EXPECT_EQ(t.time, "");

    ASSERT_FALSE(share.getTransferInfo(t, R"({"result":"ok","time":"now","status":"Finish"})"));
    EXPECT_EQ(t.data, std::vector<std::string>{"未知的回傳(接收)狀態"});
    EXPECT_EQ(t.time, "now");
    EXPECT_EQ(t.status, "Finish");
}

TEST(ReplyEnvelope, SingleRecordReaders) {
    QelShare share;
    Sys_ManageInfo sys;
    ASSERT_TRUE(share.getTransferInfo_SysManageInfo(sys, R"({"Android_GameVersion":"1.0.4","LoginGiftStatus":1})"));
    EXPECT_EQ(sys.CurrentGameVersion, "1.0.4");
    EXPECT_EQ(sys.Txt_LoginGiftStatus, "暫停");
    EXPECT_FALSE(share.getTransferInfo_SysManageInfo(sys, R"({"GamePause":true,"Pause":1})"));
    EXPECT_EQ(sys, Sys_ManageInfo());

    Sys_Weather w;
    ASSERT_TRUE(share.getTransferInfo_SysWeather(w, R"({"sw_status":3})"));
    EXPECT_EQ(w.ToEnum_SwStatus, Enum_GameWeather::Weather01);  // not derived by the single read
    EXPECT_FALSE(w.Txt_SwStatus.has_value());
    EXPECT_FALSE(share.getTransferInfo_SysWeather(w, "null"));
}

TEST(ReplyEnvelope, MemberFetchKeepsTheTokenOnlyForARealMember) {
    RecordingLog log;
    log.debug = true;
    QelShare share(&log);
    RecordingTokenStore store;
    Member_DataInfo m;
    ASSERT_TRUE(share.getTransferInfo_MemberDataInfo(
        m, R"({"gu_id":"00000000-0000-0000-0000-000000000000","qeltoken":"t1"})", &store));
    EXPECT_TRUE(store.tokens.empty());
    ASSERT_TRUE(share.getTransferInfo_MemberDataInfo(
        m, R"({"gu_id":"11111111-2222-3333-4444-555555555555","qeltoken":"t2","mbr_gold_coin":"250"})", &store));
    EXPECT_EQ(store.tokens, std::vector<std::string>{"t2"});
    EXPECT_EQ(m.mbr_gold_coin, 250);
    ASSERT_TRUE(share.getTransferInfo_MemberDataInfo(
        m, R"({"gu_id":"11111111-2222-3333-4444-555555555555","qeltoken":"t3"})", nullptr));
    EXPECT_EQ(store.tokens.size(), 1u);

    EXPECT_FALSE(share.getTransferInfo_MemberDataInfo(m, R"({"qeltoken":"secret","mbr_pwd":"pw","x":1})", &store));
    EXPECT_EQ(m, Member_DataInfo());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].find("secret"), std::string::npos);
    EXPECT_EQ(log.lines[0].find("pw"), std::string::npos);
}

TEST(ReplyEnvelope, ChatHistoryKeepsReadableLines) {
    std::vector<Chat_PublicInfo> chat(3);
    QelShare::InitChatRecord(
        "{\"ChatContent\":\"早安\",\"MemberID\":\"12\"}\n\n{\"ChatContent\":\"嗨\",\"Colour\":1}\n{\"ChatContent\":",
        chat);
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[0].ChatContent, "早安");
    EXPECT_EQ(chat[1].ChatContent, "嗨");
    QelShare::InitChatRecord("", chat);
    EXPECT_TRUE(chat.empty());
}

}  // namespace
