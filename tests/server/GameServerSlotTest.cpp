// The slot machine's play records: the server keeps a record whose bet lies within the limits and
// whose payout the bet and the winning lines can give, and refuses any other.
#include <gtest/gtest.h>

#include "model/JsonWriter.h"
#include "model/Solt3x3Data.h"
#include "tests/server/GameServerFixture.h"

namespace {

class SlotRecordTest : public gamebed::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        c_ = &enteredClient();
        me_ = logIn(*c_, signUpGuest("阿甲"));
    }
    // Name and ID come from the logged-in member, so a record differs from a sound one only in
    // bet, lines and payout.
    Solt3x3Data spin(std::int32_t bet, std::int32_t lines, std::int32_t payout) const {
        Solt3x3Data d;
        d.PlayerName = me_.mbr_alias;
        d.ID = me_.mbr_id;
        d.PlayerTime = DateTime(2026, 12, 20, 10, 0, 0);
        d.PlayCoin = bet;
        d.Getline = lines;
        d.GetCoin = payout;
        return d;
    }
    // Any answer counts as kept; a refused record comes back as absent.
    bool kept(const Solt3x3Data& d) { return !absent(c_->request(111, JsonWriter::write(d))); }

    gamebed::Client* c_ = nullptr;
    Member_DataInfo me_;
};

TEST_F(SlotRecordTest, KeepsSoundRecordsAndRefusesTheRest) {
    struct Case {
        const char* what;
        std::int32_t bet, lines, payout;
        bool kept;
    };
    // The payouts accepted are multiples of the bet: 2 for one line (50 gives 100), 14 for six
    // (100 gives 1400) and 25 for eight (100000 gives 2500000). The jackpot adds 1000000 to the
    // eight lines' 250. With six lines the same addition, 140 + 1000000, is refused. Seven lines
    // are refused even with a payout of 0.
    for (const Case& c : {
             Case{"a loss", 10, 0, 0, true},
             Case{"one line", 50, 1, 100, true},
             Case{"six lines", 100, 6, 1400, true},
             Case{"eight lines", 100000, 8, 2500000, true},
             Case{"the jackpot", 10, 8, 1000250, true},
             Case{"a bet below 10", 9, 0, 0, false},
             Case{"a bet above 100000", 100001, 0, 0, false},
             Case{"a payout too high", 50, 1, 150, false},
             Case{"a loss that pays", 50, 0, 50, false},
             Case{"seven lines", 10, 7, 0, false},
             Case{"the jackpot without eight lines", 10, 6, 1000140, false},
             Case{"nine lines", 10, 9, 250, false},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kept(spin(c.bet, c.lines, c.payout)), c.kept);
    }
    // The same figures as the accepted loss, so the altered ID is what gets it refused.
    Solt3x3Data other = spin(10, 0, 0);
    other.ID = me_.mbr_id + "0";
    EXPECT_FALSE(kept(other)) << "another member's record";
    EXPECT_TRUE(absent(c_->request(111, std::string("{\"PlayCoin\": \"many\"}"))));
}

}  // namespace
