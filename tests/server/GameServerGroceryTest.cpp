// The grocery's purchases on the server: checked against the server's catalogue and balance,
// charged and granted together, and answered with the balances and stock it keeps.
#include <gtest/gtest.h>

#include "model/Member_Purchase.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;
using gamebed::fresh;
using gamebed::readOne;
using P = Member_Purchase;

// Event code that carries a Member_Purchase as JSON. The answer is a list of texts in fixed order:
// the purchase with mp_result filled in, the member's balances, then any stock rows the purchase
// concerns.
constexpr std::uint8_t kPurchase = 123;

// cost is the total for the whole count, not the price of one: 20 oranges are asked for with 120,
// not 60. unit says which balance pays, 2 for farm coins and 1 for gold. stock may be left out,
// and mp_item is not set here.
P purchase(std::int32_t kind, const std::string& code, std::int32_t count, std::int32_t cost, std::int32_t unit,
           const Guid& stock = Guid()) {
    P p;
    p.mp_kind = kind;
    p.mp_code = code;
    p.mp_count = count;
    p.mp_cost = cost;
    p.mp_unit = unit;
    p.mp_stock = stock;
    return p;
}

class GroceryTest : public gamebed::GameServerTest {
protected:
    // The order matters: the log-in needs the token from the sign-up, and keepBalances needs the
    // gu_id that the log-in returns.
    void SetUp() override {
        GameServerTest::SetUp();
        c_ = &enteredClient();
        token_ = signUpGuest("買家");
        me_ = logIn(*c_, token_);
        // The balances the server keeps: 100 gold, 200 farm coins.
        keepBalances(me_.gu_id, 100, 200);
    }

    struct Outcome {
        P purchase;
        Member_DataInfo balances;
        std::vector<std::string> rows;
    };
    // Splits the answer by position. The size check comes first because the rows start at begin()
    // + 2; with fewer than two texts the failure is recorded and an empty Outcome goes back, so
    // the calling test goes on to its own checks.
    Outcome buy(const P& p) {
        const std::vector<std::string> answer = arrayOf(c_->request(kPurchase, JsonWriter::write(p)));
        Outcome o;
        if (answer.size() < 2) {
            ADD_FAILURE() << "no answer";
            return o;
        }
        o.purchase = readOne<P>(answer[0]);
        o.balances = readOne<Member_DataInfo>(answer[1]);
        o.rows.assign(answer.begin() + 2, answer.end());
        return o;
    }
    // Reads the member again by token, so that a test can compare what is stored with what the
    // purchase's answer claimed.
    Member_DataInfo kept() { return *memberOf(c_->request(11, token_)); }

    Client* c_ = nullptr;
    std::string token_;
    Member_DataInfo me_;
};

TEST_F(GroceryTest, APackOfSeedsAndPropsAreChargedAtTheCataloguesPrice) {
    const Guid stock = fresh();
    // 柳丁 costs 60 farm coins a pack of 10.
    Outcome o = buy(purchase(P::Seed, "Seed_Oranges", 10, 60, 2, stock));
    EXPECT_EQ(o.purchase.mp_result, P::Bought);
    // 200 - 60 = 140 farm coins; the gold stays at 100 because the purchase was in unit 2.
    EXPECT_EQ(o.balances.mbr_farm_coin, 140);
    EXPECT_EQ(o.balances.mbr_gold_coin, 100);
    ASSERT_EQ(o.rows.size(), 1u);
    Member_Seed seeds = readOne<Member_Seed>(o.rows[0]);
    EXPECT_EQ(seeds.gu_id, stock) << "the stock record the game made";
    EXPECT_EQ(seeds.ms_count, 10);
    // purchase() leaves mp_item unset, so the value compared here was filled in on the server: the
    // catalogue's GUID of the seed, which the stock row refers to.
    EXPECT_EQ(seeds.ss_gu_id, o.purchase.mp_item);

    // A second purchase goes into the same record, whatever GUID the game names.
    o = buy(purchase(P::Seed, "Seed_Oranges", 20, 120, 2, fresh()));
    EXPECT_EQ(o.purchase.mp_result, P::Bought);
    ASSERT_EQ(o.rows.size(), 1u);
    // 10 + 20 = 30 seeds in one row, and 140 - 120 = 20 farm coins left.
    EXPECT_EQ(readOne<Member_Seed>(o.rows[0]).ms_count, 30);
    EXPECT_EQ(o.balances.mbr_farm_coin, 20);

    // 能量水 is 15 farm coins; 特效催熟劑 3 gold.
    o = buy(purchase(P::Prop, "prop_3", 1, 15, 2));
    EXPECT_EQ(o.purchase.mp_result, P::Bought);
    ASSERT_EQ(o.rows.size(), 1u);
    Member_Tool water = readOne<Member_Tool>(o.rows[0]);
    EXPECT_EQ(water.mt_count, 1);
    EXPECT_EQ(water.mt_source, 5);
    o = buy(purchase(P::Prop, "prop_1_100", 3, 9, 1));
    EXPECT_EQ(o.purchase.mp_result, P::Bought);
    EXPECT_EQ(o.balances.mbr_gold_coin, 91);

    // The whole sequence as stored: 200 - 60 - 120 - 15 = 5 farm coins and 100 - 9 = 91 gold.
    const Member_DataInfo now = kept();
    EXPECT_EQ(now.mbr_farm_coin, 5);
    EXPECT_EQ(now.mbr_gold_coin, 91);
    const auto stored = arrayOf(c_->request(18, token_));
    // One seed record although the second purchase named a new GUID; the two props have different
    // codes and so keep a row each.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(readOne<Member_Seed>(stored[0]).ms_count, 30);
    EXPECT_EQ(arrayOf(c_->request(19, token_)).size(), 2u);
}

TEST_F(GroceryTest, RefusedPurchasesChangeNothingAndAnswerWhatTheServerKeeps) {
    // This one purchase sets what every case below must find unchanged: 200 - 40 = 160 farm coins,
    // 100 gold and 10 tomato seeds.
    ASSERT_EQ(buy(purchase(P::Seed, "Seed_Tomato", 10, 40, 2)).purchase.mp_result, P::Bought);
    struct Case {
        const char* what;
        P request;
        std::int32_t result;
    };
    // Each request is wrong in one respect. Five seeds at 20 keep the price of 4 a seed, so only
    // the broken pack is at fault. 2147483640 is a multiple of 10, but at 4 each it comes to
    // 8589934560, which would wrap to -32 in 32 bits. Thirteen props at 8 gold cost 104, just over
    // the 100 held, where twelve would cost 96.
    const Case cases[] = {
        {"a lower price", purchase(P::Seed, "Seed_Tomato", 10, 30, 2), P::WrongPrice},
        {"a higher price", purchase(P::Seed, "Seed_Tomato", 10, 50, 2), P::WrongPrice},
        {"another currency", purchase(P::Seed, "Seed_Tomato", 10, 40, 1), P::WrongPrice},
        {"an unknown code", purchase(P::Seed, "Seed_Nothing", 10, 40, 2), P::UnknownCode},
        {"a prop code as a seed", purchase(P::Seed, "prop_3", 10, 15, 2), P::UnknownCode},
        {"an unknown kind", purchase(7, "Seed_Tomato", 10, 40, 2), P::UnknownCode},
        {"part of a pack", purchase(P::Seed, "Seed_Tomato", 5, 20, 2), P::Refused},
        {"no seeds", purchase(P::Seed, "Seed_Tomato", 0, 0, 2), P::Refused},
        {"fewer than none", purchase(P::Prop, "prop_3", -2, -30, 2), P::Refused},
        {"a count whose cost passes 32 bits", purchase(P::Seed, "Seed_Tomato", 2147483640, 0, 2), P::Refused},
        {"more than the farm coins", purchase(P::Seed, "Seed_Watermelon", 10, 200, 2), P::TooFewCoins},
        {"more than the gold", purchase(P::Prop, "prop_13", 13, 104, 1), P::TooFewCoins},
    };
    for (const Case& c : cases) {
        const Outcome o = buy(c.request);
        EXPECT_EQ(o.purchase.mp_result, c.result) << c.what;
        EXPECT_EQ(o.balances.mbr_farm_coin, 160) << c.what;
        EXPECT_EQ(o.balances.mbr_gold_coin, 100) << c.what;
        // A refusal still returns the member's stock row when the code is known for that kind.
        // UnknownCode has to be left out here, since the case with kind 7 also names Seed_Tomato.
        if (c.result != P::UnknownCode && c.request.mp_code == "Seed_Tomato") {
            ASSERT_EQ(o.rows.size(), 1u) << c.what;
            EXPECT_EQ(readOne<Member_Seed>(o.rows[0]).ms_count, 10) << c.what;
        }
    }
    EXPECT_EQ(kept().mbr_farm_coin, 160);
    // Still the one tomato record from the first purchase, and no tool row from the refused props.
    EXPECT_EQ(arrayOf(c_->request(18, token_)).size(), 1u);
    EXPECT_TRUE(arrayOf(c_->request(19, token_)).empty());

    // A purchase that does not read, or from a session of no member, is not answered with data.
    EXPECT_TRUE(absent(c_->request(kPurchase, std::string("{\"mp_kind\": \"seed\"}"))));
    // This client enters but never logs in. It sends the same purchase that was accepted at the
    // top of the test, so the missing member is the reason for the refusal.
    Client& stranger = enteredClient();
    EXPECT_TRUE(absent(stranger.request(kPurchase, JsonWriter::write(purchase(P::Seed, "Seed_Tomato", 10, 40, 2)))));
}

}  // namespace
