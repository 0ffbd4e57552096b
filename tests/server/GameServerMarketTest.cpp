// Fruit sales and the farm's pickups on the server: a sale takes the fruit from the store rows
// the server holds and pays the market's price from the server's catalogue, whatever the game
// says it showed; a pickup is granted only within the day's budgets the server keeps, which are
// full again the next day.
#include <gtest/gtest.h>

#include "model/Member_Harvest.h"
#include "model/Member_Purchase.h"
#include "model/Member_Tool.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;
using gamebed::fresh;
using gamebed::readOne;
using P = Member_Purchase;

// Sales and pickups travel under the same event as the grocery's purchases; mp_kind tells them
// apart.
constexpr std::uint8_t kPurchase = 123;

class MarketTest : public gamebed::GameServerTest {
protected:
    // Starts the server on the day in config_day_. The clock goes into config_ before the restart,
    // and it reads config_day_ through this at each call, so a test sets the new day first and
    // then calls startDay(). The guest is signed up once; later calls log the same token in again,
    // with a new client, so the member and the balances carry over.
    void startDay() {
        config_.clock = [this] { return config_day_; };
        restartServer();
        c_ = &enteredClient();
        if (token_.empty()) token_ = signUpGuest("果農");
        me_ = logIn(*c_, token_);
    }
    // The store the server holds: 30 bananas, 25 tomatoes and 40 spoiled bananas.
    void holdFruit() {
        // banana_ is kept because its gu_id identifies the living row later. The spoiled row has
        // the same code and is uploaded ahead of it, so a sale that simply took the first
        // Small_Banana row would show up as a wrong count.
        banana_ = row("Small_Banana", 30, 0);
        std::vector<std::string> rows{JsonWriter::write(row("Small_Banana", 40, 1)), JsonWriter::write(banana_),
                                      JsonWriter::write(row("Small_Tomato", 25, 0))};
        ASSERT_EQ(c_->request(57, rows), platform::EventPayload(std::string()));
    }
    // dead is 0 for living fruit and 1 for spoiled. Each call makes a new gu_id, so two rows of
    // one code stay separate.
    Member_Harvest row(const std::string& code, std::int32_t count, std::int32_t dead) {
        Member_Harvest h;
        h.gu_id = fresh();
        h.mbr_gu_id = me_.gu_id;
        h.mh_code = code;
        h.mh_count = count;
        h.mh_dead = dead;
        return h;
    }

    struct Outcome {
        P request;
        Member_DataInfo balances;
        std::vector<std::string> rows;
    };
    // The texts come in the order purchase, balances, rows. Fewer than two would make begin() + 2
    // invalid, so that case records a failure and returns an empty Outcome.
    Outcome ask(const P& p) {
        const std::vector<std::string> answer = arrayOf(c_->request(kPurchase, JsonWriter::write(p)));
        if (answer.size() < 2) {
            ADD_FAILURE() << "answer of " << answer.size() << " texts";
            return {};
        }
        return {readOne<P>(answer[0]), readOne<Member_DataInfo>(answer[1]), {answer.begin() + 2, answer.end()}};
    }
    // The code names the seed, Seed_Banana, while the store row holds Small_Banana. mp_stock is
    // the banana row even in a tomato sale, so the server has to find the tomatoes' row by the
    // code. shown is just the amount the game displays.
    P sale(const std::string& seed, std::int32_t count, std::int32_t shown, std::int32_t unit = 2) {
        P p;
        p.mp_kind = P::Sale;
        p.mp_code = seed;
        p.mp_count = count;
        p.mp_cost = shown;
        p.mp_unit = unit;
        p.mp_stock = banana_.gu_id;
        return p;
    }
    // unit 1 asks for gold and 2 for farm coins, with no code; unit 0 asks for the prop named by
    // code. mp_cost is left unset.
    P pickup(std::int32_t unit, std::int32_t count, const std::string& code = "") {
        P p;
        p.mp_kind = P::Pickup;
        p.mp_unit = unit;
        p.mp_count = count;
        p.mp_code = code;
        p.mp_stock = fresh();
        return p;
    }
    Member_DataInfo kept() { return *memberOf(c_->request(11, token_)); }
    std::vector<Member_Harvest> harvest() {
        std::vector<Member_Harvest> out;
        for (const std::string& t : arrayOf(c_->request(24, token_))) out.push_back(readOne<Member_Harvest>(t));
        return out;
    }

    DateTime config_day_{2026, 12, 20, 10, 0, 0};
    Client* c_ = nullptr;
    std::string token_;
    Member_DataInfo me_;
    Member_Harvest banana_;
};

TEST_F(MarketTest, ASaleTakesTheFruitTheServerHoldsAtItsOwnPrice) {
    startDay();
    holdFruit();
    // The cases run in order on one store, and farmAfter and bananasAfter are running totals. Ten
    // bananas pay 10 × 4.5 = 45, also when 99999 was shown; 25 tomatoes pay 25 × 0.4 = 10, so 90
    // becomes 100, and the last ten bananas bring 145. Moving or removing a case changes the
    // figures of those after it.
    struct Case {
        const char* what;
        P request;
        std::int32_t result, farmAfter, bananasAfter;
    };
    // A banana fetches 4.5 farm coins (1.8 × (100 / 200 + 120 / 60)), a tomato 0.4.
    const Case cases[] = {
        {"ten bananas", sale("Seed_Banana", 10, 45), P::Bought, 45, 20},
        {"the price the game shows is not taken", sale("Seed_Banana", 10, 99999), P::Bought, 90, 10},
        {"more than the living fruit held", sale("Seed_Banana", 11, 50), P::Refused, 90, 10},
        {"fewer than ten", sale("Seed_Banana", 9, 40), P::WrongPrice, 90, 10},
        {"paid in gold", sale("Seed_Banana", 10, 45, 1), P::WrongPrice, 90, 10},
        {"a seed of no catalogue", sale("Seed_Gold", 10, 45), P::UnknownCode, 90, 10},
        {"25 tomatoes from their own row", sale("Seed_Tomato", 25, 10), P::Bought, 100, 10},
        {"the last ten bananas", sale("Seed_Banana", 10, 45), P::Bought, 145, 0},
        {"none left", sale("Seed_Banana", 10, 45), P::Refused, 145, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = ask(c.request);
        EXPECT_EQ(out.request.mp_result, c.result);
        EXPECT_EQ(out.balances.gu_id, me_.gu_id);
        EXPECT_EQ(out.balances.mbr_farm_coin, c.farmAfter);
        EXPECT_EQ(kept().mbr_farm_coin, c.farmAfter) << "as kept";
        // Starts at -1 so that a missing row fails the check: a sold-out row has to stay in the
        // store with a count of 0.
        std::int32_t bananas = -1;
        for (const Member_Harvest& h : harvest())
            if (h.gu_id == banana_.gu_id) bananas = h.mh_count;
        EXPECT_EQ(bananas, c.bananasAfter) << "as kept";
        // Holds for the refused sales too: they answer with the banana row as it stands.
        if (c.request.mp_code == "Seed_Banana") {
            ASSERT_EQ(out.rows.size(), 1u) << "the living banana row only";
            EXPECT_EQ(readOne<Member_Harvest>(out.rows[0]).mh_count, c.bananasAfter);
        }
    }
    // Every living fruit sold, the spoiled bananas kept.
    for (const Member_Harvest& h : harvest()) EXPECT_EQ(h.mh_count, h.mh_dead ? 40 : 0) << h.mh_code;
}

TEST_F(MarketTest, PickupsAreGrantedWithinTheDaysBudgetsUntilTheNextDay) {
    startDay();
    // Sends the same pickup tries times and counts the grants; each comparison adds 1 when true.
    // All tries of one call share the mp_stock that pickup() made.
    const auto count = [&](const P& p, int tries) {
        int granted = 0;
        for (int i = 0; i < tries; ++i) granted += ask(p).request.mp_result == P::Bought;
        return granted;
    };
    EXPECT_EQ(count(pickup(1, 1), 3), 1) << "one rare gold coin a day";
    EXPECT_EQ(count(pickup(2, 1), 205), 200) << "200 single beans";
    // Grants of 10 have a budget of their own: the 200 single beans are already used up, yet ten
    // of these twelve still succeed.
    EXPECT_EQ(count(pickup(2, 10), 12), 10) << "ten grants of 10 beans";
    EXPECT_EQ(ask(pickup(2, 1000)).request.mp_result, P::WrongPrice) << "no pickup pays 1000";
    EXPECT_EQ(ask(pickup(1, 2)).request.mp_result, P::WrongPrice);
    EXPECT_EQ(ask(pickup(0, 1, "prop_9")).request.mp_result, P::UnknownCode) << "not a pumpkin's prize";
    Outcome prop;
    // i runs from 0 to 4: prop_4 goes out at 0, 2 and 4 and prop_3 at 1 and 3. The last answer is
    // therefore for prop_4, with a count of 3.
    for (int i = 0; i < 5; ++i) prop = ask(pickup(0, 1, i % 2 ? "prop_3" : "prop_4"));
    EXPECT_EQ(prop.request.mp_result, P::Bought);
    ASSERT_EQ(prop.rows.size(), 1u);
    EXPECT_EQ(readOne<Member_Tool>(prop.rows[0]).mt_count, 3) << "five props, three of them prop_4";
    // prop_3 was granted just twice, so the limit of five counts all props together and not each
    // code.
    EXPECT_EQ(ask(pickup(0, 1, "prop_3")).request.mp_result, P::Refused) << "a sixth prop";

    Member_DataInfo now = kept();
    EXPECT_EQ(now.mbr_gold_coin, 1) << "the sign-up was the day's log-in: no free coin";
    // 200 grants of 1 and 10 grants of 10; the tries beyond the budgets and the odd amounts added
    // nothing.
    EXPECT_EQ(now.mbr_farm_coin, 200 + 100);

    // Must come before startDay(), so that the restarted server and the log-in already see the new
    // day.
    config_day_ = DateTime(2026, 12, 21, 9, 0, 0);
    startDay();
    EXPECT_EQ(count(pickup(1, 1), 2), 1) << "a new day's rare gold";
    EXPECT_EQ(count(pickup(2, 1), 3), 3);
    // 300 from the day before plus 3: the budgets were renewed while the balance was kept.
    EXPECT_EQ(kept().mbr_farm_coin, 303);
}

}  // namespace
