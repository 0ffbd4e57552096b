// The balances of a member upload: the server takes what the game's own play can give (a raise
// it allowed, a raise within one device-side event's bound, a lowering and the raise back up)
// and keeps its own figure for any other raise, answering with it; the ranking shows what it
// keeps.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>

#include "model/Member_Harvest.h"
#include "model/Member_Purchase.h"
#include "model/Solt3x3Data.h"
#include "model/Web_Rank.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;

class BalanceTest : public gamebed::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        config_.clock = [this] { return DateTime(2026, 12, 20, 10, 0, 0) + std::chrono::hours(hours_.load()); };
        restartServer();
        c_ = &enteredClient();
        token_ = signUpGuest("有錢人");
        me_ = logIn(*c_, token_);
        keepBalances(me_.gu_id, 10, 1000);
        me_ = kept();
    }
    Member_DataInfo kept() { return *memberOf(c_->request(11, token_)); }
    // The game's upload of its record with these balances; the balances the server answered
    // with when it kept its own.
    std::optional<Member_DataInfo> upload(std::int32_t gold, std::int32_t farm, std::int32_t exp) {
        Member_DataInfo m = me_;
        m.mbr_gold_coin = gold;
        m.mbr_farm_coin = farm;
        m.mbr_exe = exp;
        const auto answer = c_->request(44, JsonWriter::write(m));
        EXPECT_TRUE(answer && std::holds_alternative<std::string>(*answer));
        if (!answer || !std::holds_alternative<std::string>(*answer) || std::get<std::string>(*answer).empty())
            return std::nullopt;
        Member_DataInfo balances;
        std::vector<std::string> errors;
        EXPECT_TRUE(JsonReader::read(std::get<std::string>(*answer), balances, errors).record && errors.empty());
        return balances;
    }
    std::int32_t rankedBeans() {
        Web_Rank ask;
        ask.Rank_Item = Enum_RankItem::Rank_FarmCoin;
        ask.Rank_Count = 30;
        auto ranking = envelopeOf(c_->request(77, JsonWriter::write(ask)));
        Web_Rank rank;
        std::vector<std::string> errors;
        if (!ranking || ranking->data.size() != 1 || !JsonReader::read(ranking->data[0], rank, errors).record)
            return -1;
        for (const RankInfo& r : rank.Rank_List)
            if (r.Member_AuthID == me_.mbr_id) return r.Member_FarmCoin;
        return -1;
    }
    bool logged(const std::string& part) {
        for (const std::string& line : log())
            if (line.find(me_.gu_id.toString()) != std::string::npos && line.find("event 44") != std::string::npos &&
                line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::atomic<int> hours_{0};
    Client* c_ = nullptr;
    std::string token_;
    Member_DataInfo me_;
};

TEST_F(BalanceTest, ARawClientRaisingItsOwnBeansIsAnsweredWithTheServersBalances) {
    Member_DataInfo forged = me_;
    forged.mbr_farm_coin = 1000 + 1000000000;
    forged.mbr_alias = "新名字";
    const auto answer = c_->request(44, JsonWriter::write(forged));
    ASSERT_TRUE(answer && std::holds_alternative<std::string>(*answer));
    Member_DataInfo balances;
    std::vector<std::string> errors;
    ASSERT_TRUE(JsonReader::read(std::get<std::string>(*answer), balances, errors).record);
    EXPECT_EQ(balances.gu_id, me_.gu_id);
    EXPECT_EQ(balances.mbr_farm_coin, 1000);
    EXPECT_EQ(balances.mbr_gold_coin, 10);
    EXPECT_TRUE(balances.qeltoken.empty() && balances.mbr_pwd.empty()) << "the balances only";
    const Member_DataInfo now = kept();
    EXPECT_EQ(now.mbr_farm_coin, 1000);
    EXPECT_EQ(now.mbr_alias, "新名字") << "the rest of the upload is kept";
    EXPECT_EQ(rankedBeans(), 1000);
    EXPECT_TRUE(logged("raised farm coins by 1000000000")) << "the member, the event and the amount";

    struct Case {
        const char* what;
        std::int32_t gold, farm, exp;
    };
    for (const Case& c :
         {Case{"one gold coin the server never gave", 11, 1000, 0},
          Case{"a raise past one battle's prizes", 10, 7001, 0}, Case{"experience past one event's", 10, 1000, 101},
          Case{"past 32 bits", INT_MAX, INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(c.what);
        const auto kept = upload(c.gold, c.farm, c.exp);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->mbr_gold_coin, 10);
        EXPECT_EQ(kept->mbr_farm_coin, 1000);
        EXPECT_EQ(kept->mbr_exe, 0);
    }
    EXPECT_EQ(rankedBeans(), 1000);
}

TEST_F(BalanceTest, TheGamesOwnPlayReachesTheServerWhole) {
    // A battle's prizes: four draws of 1,500 beans at most, and the experience of a harvest.
    EXPECT_FALSE(upload(10, 7000, 1)) << "taken whole";
    // A spin: the bet leaves, the record is taken, the jackpot comes.
    EXPECT_FALSE(upload(10, 6900, 1));
    Solt3x3Data spin;
    spin.PlayerName = me_.mbr_alias;
    spin.ID = me_.mbr_id;
    spin.PlayCoin = 100;
    spin.Getline = 8;
    spin.GetCoin = 100 * 25 + 1000000;
    ASSERT_EQ(c_->request(111, JsonWriter::write(spin)), platform::EventPayload(std::string()));
    EXPECT_FALSE(upload(10, 6900 + 1002500, 1));
    // Coins spent on the device come back when the game takes the spend back.
    EXPECT_FALSE(upload(4, 1009400, 1));
    EXPECT_FALSE(upload(10, 1009400, 1));
    // A sale: the server pays, and the game's next upload carries the same.
    Member_Harvest bananas;
    Guid::parse(platform::SecureRandom::guid(), bananas.gu_id);
    bananas.mbr_gu_id = me_.gu_id;
    bananas.mh_code = "Small_Banana";
    bananas.mh_count = 10;
    ASSERT_EQ(c_->request(57, std::vector<std::string>{JsonWriter::write(bananas)}),
              platform::EventPayload(std::string()));
    Member_Purchase sale;
    sale.mp_kind = Member_Purchase::Sale;
    sale.mp_code = "Seed_Banana";
    sale.mp_count = 10;
    sale.mp_unit = 2;
    ASSERT_EQ(arrayOf(c_->request(123, JsonWriter::write(sale))).size(), 3u);
    EXPECT_FALSE(upload(10, 1009445, 1));
    // The next day's free gold coin, counted at the log-in.
    hours_ = 24;
    EXPECT_EQ(kept().mbr_gold_coin, 11);
    EXPECT_FALSE(upload(11, 1009445, 1));

    const Member_DataInfo now = kept();
    EXPECT_EQ(now.mbr_gold_coin, 11);
    EXPECT_EQ(now.mbr_farm_coin, 1009445);
    EXPECT_EQ(now.mbr_exe, 1);
    EXPECT_EQ(rankedBeans(), 1009445);
    EXPECT_TRUE(logged("raised farm coins by 6000, 6000 of it unchecked")) << "the battle's raise";
    // Nothing given back twice: the jackpot and the spend taken back are used up.
    ASSERT_TRUE(upload(10, 1009445 + 1002500, 1));
}

}  // namespace
