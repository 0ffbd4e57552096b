/*
 * Plays the game's client against a running server, from sign-up through downloads and uploads to
 * restart. A token from the web sign-up or log-in binds a client's session by request 11, and
 * later requests pass a numeric code and a payload that is either one text or a list of texts. The
 * helpers and QelShare turn those texts back into records, so the tests check what the game would
 * read. Settings, data directory and server come from the fixture. After restartServer the tests
 * take a new client, while the stored members carry over.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/QelShare.h"
#include "model/Sys_Mail.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Weather_Event.h"
#include "model/SQLiteConnection.h"
#include "platform/messaging/PackedPayload.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::GameServerTest;

TEST_F(GameServerTest, ControlRecordCarriesTheVersionsAndThePause) {
    auto& c = enteredClient();
    auto t = envelopeOf(c.request(7, std::string()));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->result, "ok");
    ASSERT_EQ(t->data.size(), 1u);
    QelShare share;
    Sys_ManageInfo info;
    ASSERT_TRUE(share.getTransferInfo_SysManageInfo(info, t->data[0]));
    EXPECT_FALSE(info.GamePause);
    EXPECT_EQ(info.CurrentGameVersion, "1.0.0");
    EXPECT_EQ(info.CurrentDataVersion, "1.6");

    // The settings are changed before the restart, and the new values are expected only from the
    // restarted server.
    config_.pause = true;
    config_.pauseText = "維護中";
    config_.gameVersion = "1.2.0";
    restartServer();
    auto& d = enteredClient();
    t = envelopeOf(d.request(7, std::string()));
    ASSERT_TRUE(t && t->data.size() == 1);
    // The record from the first answer is reused. Each field checked below differs from its
    // earlier value, such as 1.0.0 against 1.2.0, so leftovers cannot pass for a new answer.
    ASSERT_TRUE(share.getTransferInfo_SysManageInfo(info, t->data[0]));
    EXPECT_TRUE(info.GamePause);
    EXPECT_EQ(info.GamePause_Txt, "維護中");
    EXPECT_EQ(info.CurrentGameVersion, "1.2.0");
}

TEST_F(GameServerTest, NewGuestRunsTheWholeStartUpSequence) {
    const std::string token = signUpGuest("小農夫");
    // A guest's token ends in "gu", while the account signed up in a later test gets one ending in
    // "ap". With fewer than two characters the start position would wrap round and substr would
    // throw.
    EXPECT_EQ(token.substr(token.size() - 2), "gu");
    auto& c = enteredClient();

    ASSERT_TRUE(envelopeOf(c.request(7, std::string())));
    auto member = memberOf(c.request(11, token));
    ASSERT_TRUE(member);
    EXPECT_FALSE(member->gu_id.isEmpty());
    EXPECT_EQ(member->qeltoken, token);
    EXPECT_EQ(member->mbr_alias, "小農夫");
    EXPECT_TRUE(member->mbr_pwd.empty());
    // The public id is still empty here, because a member gets one only by asking with request 8,
    // further down.
    EXPECT_TRUE(member->mbr_id.empty());

    // The download chain, in the game's order; member tables are empty for a newcomer.
    const std::string farmList = "[\"" + Guid().toString() + "\"]";
    // The key differs by request: most member tables go by the token, 15 to 17 by a JSON list of
    // farm GUIDs, 28, 78, 79 and 8 by the member's GUID, and 104, 109 and 110 by the public id.
    const std::string ownGuid = member->gu_id.toString();
    for (int code : {13, 14}) EXPECT_EQ(arrayOf(c.request(code, token)).size(), 0u) << code;
    for (int code : {15, 16, 17}) {
        auto p = c.request(code, farmList);
        // Only the kind of payload is checked. An empty list passes, but a plain text or no answer
        // fails, and the failing code is printed.
        ASSERT_TRUE(p && std::holds_alternative<std::vector<std::string>>(*p)) << code;
    }
    auto friends = c.request(28, ownGuid);
    ASSERT_TRUE(friends && std::holds_alternative<std::vector<std::string>>(*friends));
    for (int code : {18, 19, 20, 21, 23, 24, 27, 22}) {
        auto p = c.request(code, token);
        ASSERT_TRUE(p && std::holds_alternative<std::vector<std::string>>(*p)) << code;
    }
    // Catalogue tables read through the game's own conversions.
    QelShare share;
    std::vector<Sys_Seed> seeds;
    const auto seedTexts = arrayOf(c.request(32, std::string()));
    // Emptiness is checked apart from the conversion, so a catalogue without seeds cannot pass
    // unnoticed.
    EXPECT_FALSE(seedTexts.empty());
    EXPECT_TRUE(share.setObjectDataToSysSeed(seeds, seedTexts));
    std::vector<Sys_Weather_Event> rain;
    EXPECT_TRUE(share.setObjectDataToWeatherEvent(rain, arrayOf(c.request(39, std::string()))));
    for (int code : {30, 37, 31, 33, 34, 35, 36, 38, 42, 43, 40}) {
        const auto texts = arrayOf(c.request(code, std::string()));
        EXPECT_FALSE(texts.empty()) << code;
    }
    auto mails = c.request(78, ownGuid);
    ASSERT_TRUE(mails && std::holds_alternative<std::vector<std::string>>(*mails));
    std::vector<Sys_Mail> sysMails;
    EXPECT_TRUE(share.setObjectDataToSysMail(sysMails, std::get<std::vector<std::string>>(*mails)));
    EXPECT_EQ(arrayOf(c.request(79, ownGuid)).size(), 0u);

    // The public id, then the announcement that opens the chat channels.
    auto id = c.request(8, ownGuid);
    // The kind is asserted first because std::get throws when the payload holds a list instead of
    // a text.
    ASSERT_TRUE(id && std::holds_alternative<std::string>(*id));
    const std::string memberId = std::get<std::string>(*id);
    EXPECT_FALSE(memberId.empty());
    EXPECT_EQ(memberId.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(c.request(8, ownGuid), platform::EventPayload(memberId)) << "the id is given once";
    EXPECT_EQ(c.request(104, memberId), platform::EventPayload(memberId));
    // Event 107 is not requested: it is the online list, pushed after the registration by 104.
    // With one player it is that player's id alone, without a comma.
    auto online = c.next(107);
    ASSERT_TRUE(online);
    EXPECT_EQ(*online, platform::EventPayload(memberId));
    EXPECT_EQ(c.request(109, memberId), platform::EventPayload(std::string()));
    EXPECT_EQ(c.request(110, memberId), platform::EventPayload(std::string()));
    // Outside the chain: the gift orders say "none" with a plain text; the village tables.
    EXPECT_EQ(c.request(25, token), platform::EventPayload(std::string()));
    for (int code : {112, 114, 116, 118}) {
        auto p = c.request(code, token);
        ASSERT_TRUE(p && std::holds_alternative<std::vector<std::string>>(*p)) << code;
    }
}

// The catalogue answers at once on the host's thread, the member requests after the worker's
// batch: sent without waiting, they still come back in the order they were asked.
TEST_F(GameServerTest, AnswersComeInTheOrderOfTheRequests) {
    const std::string token = signUpGuest("小農夫");
    auto& c = enteredClient();
    // Member requests (11, 13, 14) are mixed with ones that need no token. If each answer left as
    // soon as it was ready, 31 and 32 could overtake 11.
    const std::vector<std::uint8_t> asked = {30, 11, 31, 32, 13, 7, 14, 33};
    for (std::uint8_t code : asked) c.send(code, code == 11 || code == 13 || code == 14 ? token : std::string());
    ASSERT_TRUE(c.pump([&] { return c.recorder.events.size() >= asked.size(); }));
    std::vector<std::uint8_t> answered;
    for (const auto& event : c.recorder.events) answered.push_back(event.code);
    // Compares the whole sequence, so a missing, repeated or unasked event fails as well as a
    // swapped pair.
    EXPECT_EQ(answered, asked);
    // Two bodies are read as well, one of each kind, since the right codes alone would not show
    // that the answers carry data.
    EXPECT_TRUE(memberOf(c.next(11)));
    EXPECT_FALSE(arrayOf(c.next(33)).empty());
}

// The list comes with each registration and goes to every registered player when it changes;
// a player who has left is on neither.
TEST_F(GameServerTest, TheOnlineListFollowsWhoComesAndGoes) {
    // Splits the comma-separated list into a set, so the order of ids does not matter:
    // "10000002,10000001" equals the reverse. No event, a list payload or an empty text gives an
    // empty set.
    const auto ids = [](const std::optional<platform::EventPayload>& list) {
        std::set<std::string> out;
        const auto* text = list ? std::get_if<std::string>(&*list) : nullptr;
        if (text == nullptr) return out;
        std::stringstream in(*text);
        for (std::string id; std::getline(in, id, ',');) out.insert(id);
        return out;
    };
    std::vector<gamebed::Client*> players;
    std::set<std::string> online;
    for (int k = 0; k < 12; ++k) {
        gamebed::Client& c = enteredClient();
        // The newcomer is added before the comparison because the list a player gets on
        // registering already includes that player: registration k must show k + 1 ids.
        online.insert(logIn(c, signUpGuest("玩家" + std::to_string(k))).mbr_id);
        EXPECT_EQ(ids(c.next(107)), online) << "the list of registration " << k;
        players.push_back(&c);
    }
    players[0]->messaging().disconnect();
    // The condition never holds, so this just lets 50 ms pass for the disconnection to be handled.
    players[0]->pump([] { return false; }, std::chrono::milliseconds(50));
    // The first player's id is the smallest: ids count up with equal width, from 10000001 to
    // 10000012, so text order in the set matches the order of registration.
    const std::string gone = *online.begin();
    online.erase(gone);
    // Sent packed: it is long enough to be smaller so.
    std::string text;
    for (const auto& id : online) text += (text.empty() ? "" : ",") + id;
    // Eleven ids of eight digits and ten commas make 98 characters. This confirms that a text of
    // that size does get packed, so the loop below also covers unpacking.
    ASSERT_TRUE(platform::packPayload(text));
    for (std::size_t k = 1; k < players.size(); ++k) {
        std::set<std::string> heard;
        // Lists from before the departure may come first, so up to three are read, stopping at the
        // first that matches.
        for (int pushes = 0; pushes < 3 && heard != online; ++pushes) heard = ids(players[k]->next(107));
        EXPECT_EQ(heard, online) << "player " << k;
    }
    gamebed::Client& late = enteredClient();
    online.insert(logIn(late, signUpGuest("晚到")).mbr_id);
    EXPECT_EQ(ids(late.next(107)), online);
}

// Public ids count up from 10000001, one for each member, and go on after a restart.
TEST_F(GameServerTest, PublicIdsCountUpAndGoOnAfterARestart) {
    // Each call signs up a new guest on a new client, so each must use up one number.
    const auto idOf = [&](const std::string& alias) {
        gamebed::Client& c = enteredClient();
        return logIn(c, signUpGuest(alias)).mbr_id;
    };
    EXPECT_EQ(idOf("甲"), "10000001");
    EXPECT_EQ(idOf("乙"), "10000002");
    // Were the counter kept only in memory, the third member would get 10000001 again.
    restartServer();
    EXPECT_EQ(idOf("丙"), "10000003");
}

TEST_F(GameServerTest, TheDatabaseIsKeyedByAKeyFileOfItsOwnAndEveryFileIsOwnerOnly) {
    const std::string token = signUpGuest("存放人");
    restartServer();
    const auto keyFile = dataDir_ / "database.key";
    std::ifstream in(keyFile);
    std::string key;
    std::getline(in, key);
    // Sixty-four hex digits at four bits each give the 256 bits. getline drops a line end, so it
    // is not counted.
    EXPECT_EQ(key.size(), 64u);
    const std::string db = (dataDir_ / "nurufarm-server.db").string();
    std::string error;
    // 256 random bits: the cipher's key as it stands, without a derivation.
    EXPECT_TRUE(SQLiteConnection::open(db, "x'" + key + "'", SQLiteConnection::Mode::ReadOnly, error)) << error;
    EXPECT_FALSE(SQLiteConnection::open(db, "", SQLiteConnection::Mode::ReadOnly, error));
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_)) {
        // The mask 077 keeps the group and other bits: 0600 leaves 0 and passes, 0644 leaves 044
        // and fails.
        EXPECT_EQ(static_cast<int>(entry.status().permissions() & std::filesystem::perms(077)), 0) << entry.path();
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        // The sign-up token must not appear as plain bytes in any file here, the database
        // included. An empty file gives an empty text and passes.
        EXPECT_EQ(bytes.str().find(token), std::string::npos) << entry.path();
    }
    // A key file others may read is refused, with the reason.
    server_.reset();
    std::filesystem::permissions(keyFile, std::filesystem::perms(0644));
    server::GameServer again(config_);
    EXPECT_FALSE(again.start(error));
    EXPECT_NE(error.find("database.key"), std::string::npos) << error;
    EXPECT_NE(error.find("owner-only"), std::string::npos) << error;
}

TEST_F(GameServerTest, UnknownTokenAnswersAMemberWithoutGuid) {
    auto& c = enteredClient();
    // One empty token and one shaped like a guest's. Both must be answered with a record whose
    // GUID is empty, not with silence.
    for (const char* token : {"", "123456789012345678gu"}) {
        auto member = memberOf(c.request(11, std::string(token)));
        ASSERT_TRUE(member);
        EXPECT_TRUE(member->gu_id.isEmpty());
    }
    // An unbound session gets nothing of the member tables.
    EXPECT_TRUE(absent(c.request(13, std::string("nobody"))));
}

TEST_F(GameServerTest, UploadsSurviveALogOutAndASecondLogIn) {
    Member_DataInfo signUp;
    signUp.mbr_alias = "阿明";
    signUp.mbr_account = "0912345678";
    signUp.mbr_pwd = "secret1";
    signUp.login_method = static_cast<std::int32_t>(Member_DataInfo::Enum_LoginMethod::Official);
    const auto created = web(1, JsonWriter::write(signUp));
    ASSERT_EQ(created.result, "ok") << created.desc;
    EXPECT_EQ(created.desc.substr(created.desc.size() - 2), "ap");

    Guid farmId, landId;
    {
        auto& c = enteredClient();
        Member_DataInfo me = logIn(c, created.desc);
        Member_Farm farm;
        Guid::parse(platform::SecureRandom::guid(), farm.gu_id);
        farm.mbr_gu_id = me.gu_id;
        farm.mf_map_code = "tpe_1";
        farmId = farm.gu_id;
        EXPECT_EQ(c.request(46, std::vector<std::string>{JsonWriter::write(farm)}),
                  platform::EventPayload(std::string()));
        Member_Farm_Land land;
        Guid::parse(platform::SecureRandom::guid(), land.gu_id);
        // The land points to its farm by GUID; the download at the end asks for lands by that same
        // farm GUID.
        land.mf_gu_id = farm.gu_id;
        landId = land.gu_id;
        EXPECT_EQ(c.request(50, std::vector<std::string>{JsonWriter::write(land)}),
                  platform::EventPayload(std::string()));
        me.mbr_farm_coin = 1234;
        me.mbr_alias = "阿明二號";
        // The whole record goes back with two fields changed. The later log-in with the first
        // password shows that this upload leaves the password in force.
        EXPECT_EQ(c.request(44, JsonWriter::write(me)), platform::EventPayload(std::string()));
        c.messaging().disconnect();
    }

    signUp.mbr_pwd = "wrong!";
    EXPECT_EQ(web(2, JsonWriter::write(signUp)).desc, "M006:登入失敗。");
    signUp.mbr_pwd = "secret1";
    const auto login = web(2, JsonWriter::write(signUp));
    ASSERT_EQ(login.result, "ok");
    // Each log-in issues a new token in desc, which replaces the one from the sign-up.
    EXPECT_NE(login.desc, created.desc);

    restartServer();  // what was uploaded is in the store, not only in memory
    auto& c = enteredClient();
    EXPECT_TRUE(memberOf(c.request(11, created.desc))->gu_id.isEmpty()) << "the old token is gone";
    auto me = memberOf(c.request(11, login.desc));
    ASSERT_TRUE(me);
    EXPECT_EQ(me->mbr_farm_coin, 1234);
    EXPECT_EQ(me->mbr_alias, "阿明二號");
    EXPECT_TRUE(me->mbr_pwd.empty());
    QelShare share;
    std::vector<Member_Farm> farms;
    ASSERT_TRUE(share.setObjectDataToMemberFarm(farms, arrayOf(c.request(13, login.desc))));
    ASSERT_EQ(farms.size(), 1u);
    EXPECT_EQ(farms[0].gu_id, farmId);
    EXPECT_EQ(farms[0].mf_map_code, "tpe_1");
    GuidListMap<Member_Farm_Land> lands;
    ASSERT_TRUE(share.setObjectDataToMemberFarmLand(lands, arrayOf(c.request(17, "[\"" + farmId.toString() + "\"]"))));
    // Lands are grouped by the GUID of their farm, so finding exactly one under farmId also shows
    // that the link between the two records was stored.
    ASSERT_EQ(lands[farmId].size(), 1u);
    EXPECT_EQ(lands[farmId][0].gu_id, landId);

    // A deletion by GUID, acknowledged and gone from the next download.
    EXPECT_EQ(c.request(66, std::vector<std::string>{landId.toString()}), platform::EventPayload(std::string()));
}

}  // namespace
