// Gold for farm coins on the server: 13 farm coins a gold coin, from the balances it keeps,
// refused whole when the gold is not owned, the rate is not 13 or the farm coins would pass
// 32 bits, and answered with the balances as kept. Donations to the temple: farm coins from
// the balance kept, never more than it.
#include <gtest/gtest.h>

#include <climits>

#include "model/Member_Purchase.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;
using gamebed::readOne;
using P = Member_Purchase;

class ExchangeTest : public gamebed::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        c_ = &enteredClient();
        token_ = signUpGuest("換幣");
        me_ = logIn(*c_, token_);
        keep(100, 200);
    }
    void keep(std::int32_t gold, std::int32_t farm) { keepBalances(me_.gu_id, gold, farm); }
    std::pair<P, Member_DataInfo> exchange(std::int32_t gold, std::int32_t farm, std::int32_t unit = 1) {
        P p;
        p.mp_kind = P::Exchange;
        p.mp_cost = gold;
        p.mp_count = farm;
        p.mp_unit = unit;
        const std::vector<std::string> answer = arrayOf(c_->request(123, JsonWriter::write(p)));
        if (answer.size() != 2) {
            ADD_FAILURE() << "answer of " << answer.size() << " texts";
            return {};
        }
        return {readOne<P>(answer[0]), readOne<Member_DataInfo>(answer[1])};
    }
    std::pair<P, Member_DataInfo> donate(std::int32_t farm, std::int32_t unit = 2, std::int32_t count = 0) {
        P p;
        p.mp_kind = P::Donation;
        p.mp_cost = farm;
        p.mp_unit = unit;
        p.mp_count = count;
        const std::vector<std::string> answer = arrayOf(c_->request(123, JsonWriter::write(p)));
        if (answer.size() != 2) {
            ADD_FAILURE() << "answer of " << answer.size() << " texts";
            return {};
        }
        return {readOne<P>(answer[0]), readOne<Member_DataInfo>(answer[1])};
    }
    Member_DataInfo kept() { return *memberOf(c_->request(11, token_)); }

    Client* c_ = nullptr;
    std::string token_;
    Member_DataInfo me_;
};

TEST_F(ExchangeTest, GoldBecomesThirteenFarmCoinsEachOnlyWhenOwnedAndAtThatRate) {
    struct Case {
        const char* what;
        std::int32_t gold, farm, unit;
        std::int32_t result, goldAfter, farmAfter;
    };
    const Case cases[] = {
        {"7 gold", 7, 91, 1, P::Bought, 93, 291},
        {"all that is left", 93, 1209, 1, P::Bought, 0, 1500},
        {"gold not owned", 1, 13, 1, P::TooFewCoins, 0, 1500},
        {"nothing", 0, 0, 1, P::TooFewCoins, 0, 1500},
        {"a rate other than 13", 0, 20, 1, P::WrongPrice, 0, 1500},
        {"paid in farm coins", 1, 13, 2, P::WrongPrice, 0, 1500},
        {"13 times the gold passes 32 bits", INT_MAX, 13, 1, P::WrongPrice, 0, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [answer, balances] = exchange(c.gold, c.farm, c.unit);
        EXPECT_EQ(answer.mp_result, c.result);
        EXPECT_EQ(balances.gu_id, me_.gu_id);
        EXPECT_EQ(balances.mbr_gold_coin, c.goldAfter);
        EXPECT_EQ(balances.mbr_farm_coin, c.farmAfter);
        const Member_DataInfo now = kept();
        EXPECT_EQ(now.mbr_gold_coin, c.goldAfter) << "as kept";
        EXPECT_EQ(now.mbr_farm_coin, c.farmAfter);
    }
    keep(10, INT_MAX - 20);
    auto [answer, balances] = exchange(2, 26);
    EXPECT_EQ(answer.mp_result, P::Refused) << "the farm coins would pass 32 bits";
    EXPECT_EQ(balances.mbr_gold_coin, 10);
    EXPECT_EQ(balances.mbr_farm_coin, INT_MAX - 20);
}

TEST_F(ExchangeTest, ADonationTakesFarmCoinsOnlyFromTheBalanceKept) {
    struct Case {
        const char* what;
        std::int32_t farm, unit, count;
        std::int32_t result, farmAfter;
    };
    const Case cases[] = {
        {"35 farm coins", 35, 2, 0, P::Bought, 165},   {"more than the balance kept", 166, 2, 0, P::TooFewCoins, 165},
        {"nothing", 0, 2, 0, P::WrongPrice, 165},      {"less than nothing", -5, 2, 0, P::WrongPrice, 165},
        {"in gold", 5, 1, 0, P::WrongPrice, 165},      {"asking for something back", 5, 2, 3, P::WrongPrice, 165},
        {"all that is left", 165, 2, 0, P::Bought, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [answer, balances] = donate(c.farm, c.unit, c.count);
        EXPECT_EQ(answer.mp_result, c.result);
        EXPECT_EQ(balances.mbr_farm_coin, c.farmAfter);
        EXPECT_EQ(balances.mbr_gold_coin, 100);
        EXPECT_EQ(kept().mbr_farm_coin, c.farmAfter) << "as kept";
    }
}

}  // namespace
