// The day's free gold coin: the first log-in of a later day than the last counts it into the
// kept record and says so; the sign-up day and a second log-in of the day count none; the
// game's upload of a give-up is what the next day builds on.
#include <atomic>

#include "tests/server/GameServerFixture.h"

namespace {

using namespace gamebed;

class GameServerDailyGoldTest : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        config_.clock = [this] { return DateTime(2026, 12, 20, 10, 0, 0) + std::chrono::hours(hours_.load()); };
        restartServer();
    }
    std::atomic<int> hours_{0};
};

TEST_F(GameServerDailyGoldTest, TheFirstLogInOfALaterDayCountsOneGoldCoinOnce) {
    const std::string token = signUpGuest("早起的農夫");
    Client& c = enteredClient();
    struct Step {
        int hours;
        bool first;
        int gold;
    } steps[] = {
        {0, false, 0},   // the sign-up day, 10:00
        {13, false, 0},  // 23:00 the same day
        {15, true, 1},   // 01:00 the next day
        {16, false, 1},  // again that day
    };
    for (const Step& s : steps) {
        hours_ = s.hours;
        auto member = memberOf(c.request(11, token));
        ASSERT_TRUE(member) << s.hours;
        EXPECT_EQ(member->IsFirstTime, s.first) << s.hours;
        EXPECT_EQ(member->mbr_gold_coin, s.gold) << s.hours;
        EXPECT_FALSE(member->qeltoken.empty()) << s.hours;
    }

    // The player gives the coin up: the game uploads the record one coin lower.
    Member_DataInfo me = logIn(c, token);
    me.mbr_gold_coin = 0;
    ASSERT_EQ(c.request(44, JsonWriter::write(me)), platform::EventPayload(std::string()));
    hours_ = 15 + 24;
    auto next = memberOf(c.request(11, token));
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->IsFirstTime);
    EXPECT_EQ(next->mbr_gold_coin, 1);
}

}  // namespace
