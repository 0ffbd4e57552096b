// The item counts of a member's stock uploads: the server takes what the game's own play gives
// (one event's most on the device, a mail it let the member claim, what earlier uploads or
// deletions lowered) and keeps its own records for any other raise, answering with them.
#include <gtest/gtest.h>

#include <functional>

#include "model/Enum_QelEvent.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Seed.h"
#include "model/Member_Success.h"
#include "model/Member_Tool.h"
#include "model/Sys_Mail.h"
#include "model/QelShare.h"
#include "server/Catalogue.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;
using gamebed::fresh;
using E = Enum_QelEvent;

class StockTest : public gamebed::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        c_ = &enteredClient();
        token_ = signUpGuest("囤貨人");
        me_ = logIn(*c_, token_);
        keepBalances(me_.gu_id, 10, 1000);
        std::vector<std::string> errors;
        ASSERT_TRUE(catalogue_.load(config_.assetDir / "data", errors));
        for (const Sys_Tool& t : catalogue_.tools()) prop_ = t.gu_id;
    }

    template <class T> std::optional<platform::EventPayload> upload(E event, const std::vector<T>& rows) {
        std::vector<std::string> texts;
        for (const T& r : rows) texts.push_back(JsonWriter::write(r));
        return c_->request(static_cast<std::uint8_t>(event), texts);
    }
    // Taken: answered with an empty text. Kept: answered with the server's records.
    template <class T> bool taken(E event, const std::vector<T>& rows) {
        return upload(event, rows) == platform::EventPayload(std::string());
    }
    bool logged(E event, const std::string& part) {
        const std::string tag = "event " + std::to_string(static_cast<int>(event)) + " ";
        for (const std::string& line : log())
            if (line.find(me_.gu_id.toString()) != std::string::npos && line.find(tag) != std::string::npos &&
                line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // A stock of `n` seeds of the catalogue seed `kind`.
    Member_Seed seeds(std::int32_t n, const Guid& id, const Guid& kind) {
        Member_Seed s;
        s.gu_id = id;
        s.mbr_gu_id = me_.gu_id;
        s.ss_gu_id = kind;
        s.ms_count = n;
        return s;
    }
    Member_Harvest fruit(const std::string& code, std::int32_t n, std::int32_t dead = 0, Guid id = fresh()) {
        Member_Harvest h;
        h.gu_id = id;
        h.mbr_gu_id = me_.gu_id;
        h.mh_code = code;
        h.mh_count = n;
        h.mh_dead = dead;
        return h;
    }
    Member_Mascot creature(std::int32_t exe, std::int32_t capacity, std::int32_t lastExe = 0) {
        Member_Mascot m;
        m.gu_id = creature_;
        m.mbr_gu_id = me_.gu_id;
        m.mm_code = "m_1";
        m.mm_exe = exe;
        m.mm_capacity = capacity;
        m.mm_last_exe = lastExe;
        return m;
    }
    Member_Success keys(std::int32_t earned, std::int32_t spent) {
        Member_Success k;
        k.gu_id = keys_;
        k.mbr_gu_id = me_.gu_id;
        k.ms_key = earned;
        k.ms_use_key = spent;
        return k;
    }

    server::Catalogue catalogue_;
    Client* c_ = nullptr;
    std::string token_;
    Member_DataInfo me_;
    Guid prop_;
    Guid creature_ = fresh();
    Guid keys_ = fresh();
};

TEST_F(StockTest, ARawClientRaisingItsStocksIsAnsweredWithTheServersRecords) {
    constexpr std::int32_t kForged = 1000000000;
    struct Case {
        const char* what;
        E upload;
        E download;
        // The record the server holds, and the same with its count forged.
        std::function<std::string(bool forged)> record;
    };
    const auto one = [](auto make) { return [make](bool forged) { return JsonWriter::write(make(forged)); }; };
    const Guid skin = fresh(), tool = fresh(), seed = fresh(), harvest = fresh(), mascotSkin = fresh();
    const std::vector<Case> cases{
        {"farm skins", E::WriteMemberFarmSkin, E::GetMemberFarmSkin, one([&](bool forged) {
             Member_Farm_Skin s;
             s.gu_id = skin;
             s.mbr_gu_id = me_.gu_id;
             s.sfs_gu_id = fresh();
             s.mfs_count = forged ? kForged : 1;
             return s;
         })},
        {"seeds", E::WriteMemberSeed, E::GetMemberSeed,
         one([&](bool forged) { return seeds(forged ? kForged : 5, seed, seed); })},
        {"props", E::WriteMemberTool, E::GetMemberTool, one([&](bool forged) {
             Member_Tool m;
             m.gu_id = tool;
             m.mbr_gu_id = me_.gu_id;
             m.st_gu_id = prop_;
             m.mt_count = forged ? kForged : 3;
             m.mt_source = 5;
             return m;
         })},
        {"creature skins", E::WriteMemberMascotSkin, E::GetMemberMascotSkin, one([&](bool forged) {
             Member_Mascot_Skin s;
             s.gu_id = mascotSkin;
             s.mbr_gu_id = me_.gu_id;
             s.mms_code = "m_skin_1";
             s.mms_count = forged ? kForged : 1;
             return s;
         })},
        {"fruit", E::WriteMemberHarvest, E::GetMemberHarvest,
         one([&](bool forged) { return fruit("Small_Banana", forged ? kForged : 12, 0, harvest); })},
        {"keys", E::WriteMemberSuccess, E::GetMemberSuccess,
         one([&](bool forged) { return keys(forged ? kForged : 1, 0); })},
        {"keys never spent", E::WriteMemberSuccess, E::GetMemberSuccess,
         one([&](bool forged) { return keys(1, forged ? -kForged : 0); })},
        {"creature experience", E::WriteMemberMascot, E::GetMemberMascot,
         one([&](bool forged) { return creature(forged ? kForged : 20, 40); })},
        {"belly capacity", E::WriteMemberMascot, E::GetMemberMascot,
         one([&](bool forged) { return creature(20, forged ? kForged : 40); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stored = c.record(false);
        ASSERT_EQ(c_->request(static_cast<std::uint8_t>(c.upload), std::vector<std::string>{stored}),
                  platform::EventPayload(std::string()));
        const auto answer = c_->request(static_cast<std::uint8_t>(c.upload), std::vector<std::string>{c.record(true)});
        EXPECT_EQ(arrayOf(answer), std::vector<std::string>{stored}) << "answered with the server's records";
        EXPECT_EQ(arrayOf(c_->request(static_cast<std::uint8_t>(c.download), token_)),
                  std::vector<std::string>{stored});
        EXPECT_TRUE(logged(c.upload, "the server's records kept")) << "the member, the event and the amount";
    }
    EXPECT_TRUE(logged(E::WriteMemberSeed, "raised seeds by 999999995"));
}

TEST_F(StockTest, TheGamesOwnPlayReachesTheServerWhole) {
    // A field of nine plots planted and harvested at the largest yield: the fruit and the
    // creature's experience come in one upload each.
    std::int32_t yield = 0;
    for (const Sys_Seed& s : catalogue_.seeds()) yield = std::max(yield, s.ss_harvest_count);
    ASSERT_GT(yield, 0);
    const Guid bananas = fresh();
    EXPECT_TRUE(taken(E::WriteMemberMascot, std::vector{creature(0, 40)}));
    EXPECT_TRUE(taken(E::WriteMemberHarvest, std::vector{fruit("Small_Banana", 9 * yield, 0, bananas)}));
    EXPECT_TRUE(taken(E::WriteMemberMascot, std::vector{creature(9 * (1 + yield), 40)}));
    EXPECT_TRUE(logged(E::WriteMemberHarvest, "of it unchecked"));
    // The creature dies and its fruit spoils; the revival deletes the spoiled rows and uploads
    // them living again.
    const Guid spoiled = fresh();
    EXPECT_TRUE(taken(E::WriteMemberHarvest, std::vector{fruit("Small_Banana", 9 * yield, 1, spoiled)}));
    ASSERT_EQ(c_->request(static_cast<std::uint8_t>(E::DelMemberHarvest), std::vector<std::string>{spoiled.toString()}),
              platform::EventPayload(std::string()));
    EXPECT_TRUE(taken(E::WriteMemberHarvest, std::vector{fruit("Small_Banana", 9 * yield, 0, fresh())}));
    // Fed to the creature, and a gift order cancelled gives it back.
    EXPECT_TRUE(taken(E::WriteMemberHarvest, std::vector{fruit("Small_Banana", 0, 0, bananas)}));
    EXPECT_TRUE(taken(E::WriteMemberHarvest, std::vector{fruit("Small_Banana", 9 * yield, 0, bananas)}));
    // The experience of the previous creature handed on by the inheritance prop.
    EXPECT_TRUE(taken(E::WriteMemberMascot, std::vector{creature(0, 40, 5000)}));
    EXPECT_TRUE(taken(E::WriteMemberMascot, std::vector{creature(5000, 40, 0)}));
    // The belly grown with the ten gold coins the member spent on it just before.
    Member_DataInfo spent = me_;
    spent.mbr_gold_coin = 0;
    spent.mbr_farm_coin = 1000;
    ASSERT_EQ(c_->request(44, JsonWriter::write(spent)), platform::EventPayload(std::string()));
    EXPECT_TRUE(taken(E::WriteMemberMascot, std::vector{creature(5000, 40 + 1000)}));

    // Life water bought on the device with the member's 1,000 farm coins, as many as they pay.
    std::int32_t price = 0;
    for (const Sys_Tool& t : catalogue_.tools())
        if (t.price_unit == 2 && t.st_price > 0 && (price == 0 || t.st_price < price)) price = t.st_price;
    ASSERT_GT(price, 0);
    Member_Tool water;
    water.gu_id = fresh();
    water.mbr_gu_id = me_.gu_id;
    water.st_gu_id = prop_;
    water.mt_source = 5;
    water.mt_count = 1000 / price;
    EXPECT_TRUE(taken(E::WriteMemberTool, std::vector{water}));
    water.mt_count += 1000 / price + 1;
    EXPECT_FALSE(taken(E::WriteMemberTool, std::vector{water}));

    // A system mail's ten seeds claimed, then the tutorial's fifty on the device.
    std::vector<Sys_Mail> mails;
    QelShare share;
    ASSERT_TRUE(share.setObjectDataToSysMail(mails, arrayOf(c_->request(78, me_.gu_id.toString()))));
    const auto gift = std::find_if(mails.begin(), mails.end(), [](const Sys_Mail& m) {
        return m.SysMailMain.smm_type == 2 &&
               std::any_of(m.SysMailSubList.begin(), m.SysMailSubList.end(),
                           [](const Sys_Mail_Sub& s) { return s.sms_item == "seed" && s.sms_item_count == 10; });
    });
    ASSERT_NE(gift, mails.end());
    Guid banana, tomato;
    for (const Sys_Seed& s : catalogue_.seeds()) (s.ss_code == "Seed_Banana" ? banana : tomato) = s.gu_id;
    ASSERT_FALSE(banana.isEmpty());
    Sys_Mail claim = *gift;
    claim.IsRead = true;
    ASSERT_EQ(c_->request(82, JsonWriter::write(claim)), platform::EventPayload(std::string()));
    const Guid stock = fresh(), other = fresh();
    EXPECT_TRUE(taken(E::WriteMemberSeed, std::vector{seeds(10 + 50, stock, banana)}));
    EXPECT_FALSE(taken(E::WriteMemberSeed, std::vector{seeds(10 + 50 + 51, stock, banana)})) << "past the gift";
    // Seeds planted may come back to their own stock, but do not turn into seeds of another kind.
    EXPECT_TRUE(taken(E::WriteMemberSeed, std::vector{seeds(0, stock, banana)}));
    EXPECT_FALSE(taken(E::WriteMemberSeed, std::vector{seeds(0, stock, banana), seeds(60, other, tomato)}));
    EXPECT_TRUE(taken(E::WriteMemberSeed, std::vector{seeds(60, stock, banana), seeds(50, other, tomato)}));

    // Keys one panel at a time, spent on a farm each.
    EXPECT_TRUE(taken(E::WriteMemberSuccess, std::vector{keys(1, 0)}));
    EXPECT_TRUE(taken(E::WriteMemberSuccess, std::vector{keys(1, 1)}));
    EXPECT_TRUE(taken(E::WriteMemberSuccess, std::vector{keys(2, 1)}));
    EXPECT_FALSE(taken(E::WriteMemberSuccess, std::vector{keys(4, 1)})) << "two panels at once";

    // One skin from the shop.
    Member_Mascot_Skin skin;
    skin.gu_id = fresh();
    skin.mbr_gu_id = me_.gu_id;
    skin.mms_code = "m_skin_2";
    skin.mms_count = 1;
    EXPECT_TRUE(taken(E::WriteMemberMascotSkin, std::vector{skin}));
    skin.mms_count = 3;
    EXPECT_FALSE(taken(E::WriteMemberMascotSkin, std::vector{skin}));
}

}  // namespace
