/*
 * Plays two signed-up members against one running game server and checks that what a session sends
 * reaches no further than the member it is bound to. Requests go out as event numbers with a text
 * or a list of texts; a plain upload that is accepted is answered with an empty string, a refused
 * one with an absent answer. A refusal alone does not show that nothing was stored, so the tests
 * often follow it with a read through the owner's own session. SetUp gives B a farm and a plot,
 * which A then tries to reach.
 */
#include <gtest/gtest.h>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "model/QelShare.h"
#include "model/Sys_Gift_Order.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;

// The clients are only borrowed from the base fixture. The ids of B's farm and plot are kept so
// that A can name them in its requests.
class TrustTest : public gamebed::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        a_ = &enteredClient();
        b_ = &enteredClient();
        tokenA_ = signUpGuest("甲");
        tokenB_ = signUpGuest("乙");
        // The sign-ups must come first, since they yield the tokens used here. The returned
        // records supply the GUIDs that uploads name as owner.
        me_ = logIn(*a_, tokenA_);
        you_ = logIn(*b_, tokenB_);
        // B owns a farm with one plot and one seed stock.
        Member_Farm farm;
        Guid::parse(platform::SecureRandom::guid(), farm.gu_id);
        farm.mbr_gu_id = you_.gu_id;
        farmB_ = farm.gu_id;
        // A fatal failure in SetUp keeps the test body from running, so no test starts without B's
        // farm. The farm goes up first because the plot below names it.
        ASSERT_EQ(b_->request(46, std::vector<std::string>{JsonWriter::write(farm)}),
                  platform::EventPayload(std::string()));
        Member_Farm_Land land;
        Guid::parse(platform::SecureRandom::guid(), land.gu_id);
        land.mf_gu_id = farm.gu_id;
        landB_ = land.gu_id;
        ASSERT_EQ(b_->request(50, std::vector<std::string>{JsonWriter::write(land)}),
                  platform::EventPayload(std::string()));
    }

    // Writes a seed stock with a fresh GUID on each call, so two calls mean two stocks. The owner
    // is a parameter because forged stocks are needed too.
    std::string seedOf(const Guid& owner, int count) {
        Member_Seed s;
        Guid::parse(platform::SecureRandom::guid(), s.gu_id);
        s.mbr_gu_id = owner;
        s.ms_count = count;
        return JsonWriter::write(s);
    }
    // Event 17 takes a JSON array of farm GUIDs as a single text, here with one entry; asking
    // through B's session shows what the owner still has.
    std::vector<std::string> landsOfB() { return arrayOf(b_->request(17, "[\"" + farmB_.toString() + "\"]")); }

    Client* a_ = nullptr;
    Client* b_ = nullptr;
    std::string tokenA_, tokenB_;
    Member_DataInfo me_, you_;
    Guid farmB_, landB_;
};

TEST_F(TrustTest, RequestsNamingAnotherMemberAreRefused) {
    EXPECT_TRUE(absent(a_->request(51, std::vector<std::string>{seedOf(you_.gu_id, 99)})));
    EXPECT_TRUE(arrayOf(b_->request(18, tokenB_)).empty());

    // The plot's own GUID is new, so the only thing tying it to B is the farm it names.
    Member_Farm_Land onB;
    Guid::parse(platform::SecureRandom::guid(), onB.gu_id);
    onB.mf_gu_id = farmB_;
    EXPECT_TRUE(absent(a_->request(50, std::vector<std::string>{JsonWriter::write(onB)})));
    EXPECT_TRUE(absent(a_->request(17, "[\"" + farmB_.toString() + "\"]")));
    // A deletion of B's plot by A touches nothing.
    EXPECT_EQ(a_->request(66, std::vector<std::string>{landB_.toString()}), platform::EventPayload(std::string()));
    // The deletion was answered like a success, so only B's own listing can tell that the plot
    // from SetUp is still there.
    EXPECT_EQ(landsOfB().size(), 1u);

    EXPECT_TRUE(absent(a_->request(13, tokenB_))) << "the session is bound to A";
    EXPECT_TRUE(absent(a_->request(8, you_.gu_id.toString())));
    EXPECT_TRUE(absent(a_->request(28, you_.gu_id.toString())));
    EXPECT_TRUE(absent(a_->request(79, you_.gu_id.toString())));
    EXPECT_TRUE(absent(a_->request(104, you_.mbr_id)));
    Member_DataInfo asB = you_;
    asB.mbr_alias = "被改了";
    EXPECT_TRUE(absent(a_->request(44, JsonWriter::write(asB))));
    EXPECT_EQ(memberOf(b_->request(11, tokenB_))->mbr_alias, "乙");

    // An unbound session gets nothing.
    Client& stranger = enteredClient();
    EXPECT_TRUE(absent(stranger.request(46, std::vector<std::string>{})));
    EXPECT_TRUE(absent(stranger.request(28, you_.gu_id.toString())));
    EXPECT_TRUE(absent(stranger.request(12, you_.mbr_id)));
}

TEST_F(TrustTest, MemberUploadsKeepTheServersOwnFields) {
    // Starts from A's real record, so the upload is valid apart from the fields changed below. It
    // is accepted as a whole: the server's own fields are passed over, not refused.
    Member_DataInfo forged = me_;
    forged.mbr_id = "1";
    forged.IsStop = true;
    forged.mbr_type = 2;
    forged.qeltoken = "stolen";
    forged.login_time = DateTime(2000, 1, 1);
    forged.mbr_farm_coin = 77;  // within one battle's prizes
    EXPECT_EQ(a_->request(44, JsonWriter::write(forged)), platform::EventPayload(std::string()));
    auto now = memberOf(a_->request(11, tokenA_));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->mbr_id, me_.mbr_id);
    EXPECT_FALSE(now->IsStop);
    EXPECT_EQ(now->mbr_type, 0);
    EXPECT_EQ(now->qeltoken, tokenA_);
    EXPECT_NE(now->login_time, DateTime(2000, 1, 1));
    // The coins did change, which proves that the upload was stored and that the fields above were
    // held back individually.
    EXPECT_EQ(now->mbr_farm_coin, 77);

    // Binding an account (45) stores a password that logs in, and registers the guest.
    Member_DataInfo binding = *now;
    binding.mbr_account = "0933333333";
    binding.mbr_pwd = "bound1";
    EXPECT_EQ(a_->request(45, JsonWriter::write(binding)), platform::EventPayload(std::string()));
    EXPECT_EQ(memberOf(a_->request(11, tokenA_))->mbr_type, 1);
    Member_DataInfo login;
    login.mbr_account = "0933333333";
    login.mbr_pwd = "bound1";
    login.login_method = static_cast<std::int32_t>(Member_DataInfo::Enum_LoginMethod::Official);
    EXPECT_EQ(web(2, JsonWriter::write(login)).result, "ok");
    // The same account for B is refused.
    Member_DataInfo taken = you_;
    taken.mbr_account = "0933333333";
    EXPECT_TRUE(absent(b_->request(45, JsonWriter::write(taken))));

    // The member search shows the public profile only.
    auto found = envelopeOf(b_->request(12, me_.mbr_id));
    ASSERT_TRUE(found && found->data.size() == 1);
    Member_DataInfo profile;
    std::vector<std::string> errors;
    ASSERT_TRUE(JsonReader::read(found->data[0], profile, errors).record);
    EXPECT_EQ(profile.gu_id, me_.gu_id);
    EXPECT_EQ(profile.mbr_alias, "甲");
    EXPECT_TRUE(profile.qeltoken.empty());
    EXPECT_TRUE(profile.mbr_account.empty());
    EXPECT_EQ(profile.mbr_gold_coin, 0);
    EXPECT_TRUE(envelopeOf(b_->request(12, std::string("00000000")))->data.empty());
    EXPECT_EQ(b_->request(120, me_.mbr_id), platform::EventPayload(std::string("true")));
    EXPECT_EQ(b_->request(120, std::string("00000000")), platform::EventPayload(std::string("false")));
}

TEST_F(TrustTest, PropStocksNameACataloguePropAndNeverFallBelowZero) {
    // Builds an upload of A's stock of one prop. Without an id it gets a new random one, so a
    // second upload of the same stock has to pass the same id, as is done with held below.
    auto stock = [&](const char* prop, int count, Guid id = {}) {
        Member_Tool t;
        if (id.isEmpty()) Guid::parse(platform::SecureRandom::guid(), id);
        t.gu_id = id;
        t.mbr_gu_id = me_.gu_id;
        Guid::parse(prop, t.st_gu_id);
        t.mt_count = count;
        t.mt_source = 5;
        return JsonWriter::write(t);
    };
    const char* growth = "9ce9acaf-b9c6-5882-b618-d66bec926db9";  // "prop_1_50" of the catalogue
    Guid held;
    Guid::parse(platform::SecureRandom::guid(), held);
    ASSERT_EQ(a_->request(52, std::vector<std::string>{stock(growth, 2, held)}), platform::EventPayload(std::string()));
    EXPECT_TRUE(absent(a_->request(52, std::vector<std::string>{stock(growth, -1, held)})));
    EXPECT_TRUE(absent(a_->request(52, std::vector<std::string>{stock("00000000-0000-0000-0000-00000000beef", 3)})));
    // One use lowers the stock; the refused uploads left it as it was.
    auto storedCount = [&] {
        const std::vector<std::string> rows = arrayOf(a_->request(19, tokenA_));
        Member_Tool t;
        std::vector<std::string> errors;
        if (rows.size() != 1 || !JsonReader::read(rows.front(), t, errors).record) return -99;
        return static_cast<int>(t.mt_count);
    };
    EXPECT_EQ(storedCount(), 2);
    ASSERT_EQ(a_->request(52, std::vector<std::string>{stock(growth, 1, held)}), platform::EventPayload(std::string()));
    EXPECT_EQ(storedCount(), 1);
}

TEST_F(TrustTest, MalformedPayloadsAreRefusedAndChangeNothing) {
    ASSERT_EQ(a_->request(51, std::vector<std::string>{seedOf(me_.gu_id, 5)}), platform::EventPayload(std::string()));
    const auto before = arrayOf(a_->request(18, tokenA_));
    ASSERT_EQ(before.size(), 1u);
    // A valid stock with a GUID of its own, placed before a broken entry in several lists below.
    // Were entries stored one at a time, it would show up in the final listing.
    const std::string seed = seedOf(me_.gu_id, 6);
    // The rows mix wrong payload kinds (a list where a text is due, a text where a list is due,
    // none at all), broken JSON, unknown keys and wrong value types. The row with the NUL passes
    // its length of 18 because a plain C string would end at the NUL.
    const struct {
        int code;
        platform::EventPayload payload;
    } cases[] = {
        {11, std::vector<std::string>{tokenA_}},
        {44, std::string("{")},
        {44, std::string("{\"gu_id\":\"" + me_.gu_id.toString() + "\",\"bogus\":1}")},
        {51, std::string(seed)},
        {51, std::vector<std::string>{seed, "not json"}},
        {51, std::vector<std::string>{seed, "{\"gu_id\":\"x\"}"}},
        {51, std::vector<std::string>{seed, std::string("{\"ms_count\":\"1\0\",}", 18)}},
        {51, std::vector<std::string>{seed, "[]"}},
        {15, std::string("not json")},
        {15, std::string("[1,2]")},
        {65, std::vector<std::string>{"not-a-guid"}},
        {105, std::string("{\"ChatContent\":1}")},
        {105, std::vector<std::string>{}},
        {61, std::vector<std::string>{"{}"}},
        {81, std::string("{\"MbrMailMain\":[]}")},
        {121, std::string("{\"mir_invite\":\"" + you_.gu_id.toString() + "\"}")},
        {111, std::string("[1]")},
        {44, std::monostate{}},
    };
    for (const auto& c : cases) {
        // The code is cast for the request but printed as the int it is in the table; a
        // std::uint8_t would be printed as a character.
        EXPECT_TRUE(absent(a_->request(static_cast<std::uint8_t>(c.code), c.payload))) << c.code;
    }
    // Unknown numbers are not answered at all.
    a_->send(150, std::string("x"));
    a_->send(62, std::vector<std::string>{});
    EXPECT_FALSE(a_->hears(150));
    EXPECT_FALSE(a_->hears(62));
    // Whole record texts are compared, so a changed count and an extra row would both show. Event
    // 7 then shows that the session still works after the bad payloads.
    EXPECT_EQ(arrayOf(a_->request(18, tokenA_)), before);
    EXPECT_TRUE(envelopeOf(a_->request(7, std::string())));
}

TEST_F(TrustTest, GiftOrdersAreNumberedByTheServerUntilSoldOut) {
    Sys_Gift_Order order;
    order.SysOrderMain.som_gift_code = "G001";
    order.SysOrderMain.som_count = 99;
    order.SysOrderMain.som_status = 1;
    order.SysOrderMain.mbr_gu_id = you_.gu_id;  // forged
    Sys_Order_Sub sub;
    sub.sos_small_code = "Small_Banana";
    sub.sos_small_count = 60;
    order.SysOrderSubList.push_back(sub);
    // The order goes up without GUIDs or a number. The answer carries the stored order with the
    // server's ids, A in place of the forged member, and the sub-order pointing at its main order.
    auto accepted = envelopeOf(a_->request(58, JsonWriter::write(order)));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->result, "ok");
    ASSERT_EQ(accepted->data.size(), 1u);
    Sys_Gift_Order stored;
    std::vector<std::string> errors;
    ASSERT_TRUE(JsonReader::read(accepted->data[0], stored, errors).record);
    EXPECT_FALSE(stored.SysOrderMain.gu_id.isEmpty());
    EXPECT_FALSE(stored.SysOrderMain.som_no.empty());
    EXPECT_EQ(stored.SysOrderMain.mbr_gu_id, me_.gu_id);
    ASSERT_EQ(stored.SysOrderSubList.size(), 1u);
    EXPECT_EQ(stored.SysOrderSubList[0].som_gu_id, stored.SysOrderMain.gu_id);

    QelShare share;
    std::vector<Sys_Gift_Order> mine;
    EXPECT_TRUE(share.setObjectDataToMemberGiftOrder(mine, arrayOf(a_->request(25, tokenA_))));
    EXPECT_EQ(mine.size(), 1u);
    EXPECT_EQ(b_->request(25, tokenB_), platform::EventPayload(std::string()));

    // B's 2 on top of A's 99 make 101, one more than the 100 there are.
    order.SysOrderMain.som_count = 2;  // 99 of 100 are taken
    auto refused = envelopeOf(b_->request(58, JsonWriter::write(order)));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, "error");
    EXPECT_EQ(refused->data, std::vector<std::string>{"code:GDR007"});
    // The count stays at 2, so the different error code comes from the unknown gift code alone.
    order.SysOrderMain.som_gift_code = "NO_SUCH_GIFT";
    EXPECT_EQ(envelopeOf(b_->request(58, JsonWriter::write(order)))->data, std::vector<std::string>{"code:GDR004"});
}

}  // namespace

// A session is bound from its hello by the token it carries, so that the re-entry refresh,
// which names the member by GUID or id only, is answered; a wrong or missing token leaves the
// session unbound.
TEST_F(TrustTest, TheHellosTokenBindsTheSessionToItsMember) {
    struct Case {
        const char* what;
        std::string token;
        bool bound;
    };
    for (const Case& c :
         {Case{"own token", tokenA_, true}, Case{"unknown token", "not-a-token", false}, Case{"no token", "", false}}) {
        SCOPED_TRACE(c.what);
        // This client has not entered yet: the token has to be set before enter(), because the
        // hello carries it.
        Client& fresh = client();
        fresh.messaging().setToken(c.token);
        ASSERT_TRUE(fresh.enter());
        // No log-in request is sent, so an answer here can only come from the binding made by the
        // hello.
        EXPECT_EQ(absent(fresh.request(79, me_.gu_id.toString())), !c.bound);
        EXPECT_EQ(absent(fresh.request(28, me_.gu_id.toString())), !c.bound);
        EXPECT_EQ(absent(fresh.request(110, me_.mbr_id)), !c.bound);
        const auto id = fresh.request(104, me_.mbr_id);
        EXPECT_EQ(id, c.bound ? platform::EventPayload(me_.mbr_id) : platform::EventPayload(std::monostate{}));
        EXPECT_TRUE(absent(fresh.request(79, you_.gu_id.toString())));
    }
}
