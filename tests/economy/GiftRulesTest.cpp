// The exchange's rules without a panel: the chance of a conversion, what a lost draw takes,
// the requirement and record texts and the delivery form's check.
#include <gtest/gtest.h>

#include "economy/GiftRules.h"
#include "engine/core/Random.h"
#include "tests/support/CleanWorld.h"

namespace {

namespace gift = economy::gift;

class GiftRules : public testsupport::CleanWorld {};

TEST_F(GiftRules, ChanceGrowsWithTheCreatureTheOddsAndTheLostDrawsAndStopsAt100) {
    struct Case {
        int vit;
        float intimacy;
        int mp;
        int odds;
        int fails;
        int shown;
    };
    const Case cases[] = {
        {50, 50, 40, 40, 0, 16},                                  // (0.5 + 0.5) × 40 × 0.4
        {50, 50, 40, 40, 3, 31},                                  // three lost draws add 15 points
        {100, 100, 200, 90, 0, 100},                              // 360 is shown and used as 100
        {10, 0, 25, 50, 0, 1},                                    // 1.25
        {30, 0, 25, 20, 0, 2},                                    // 1.5: halves away from zero
        {0, 0, 0, 40, 0, 0},         {-300, 0, 10, 100, 0, -30},  // no lower bound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.vit << "/" << c.intimacy << "/" << c.mp << "/" << c.odds << "/" << c.fails);
        EXPECT_EQ(gift::shownChance(gift::chance(c.vit, c.intimacy, c.mp, c.odds, c.fails)), c.shown);
    }
}

TEST_F(GiftRules, ADrawWinsUpToTheChanceAndAChanceOfZeroOrLessNeverWins) {
    EXPECT_TRUE(gift::wins(100, 100));
    EXPECT_TRUE(gift::wins(16, 16));
    EXPECT_FALSE(gift::wins(16, 17));
    EXPECT_TRUE(gift::wins(1, 0));
    EXPECT_FALSE(gift::wins(0, 0));
    EXPECT_FALSE(gift::wins(-30, 0));
    // Over the whole range of the seeded draw: 16 wins in 101 are the draws 0 to 16.
    engine::Random random(7);
    int won = 0;
    for (int i = 0; i < 10100; ++i) won += gift::wins(16, random.rangeInclusive(0, 100));
    EXPECT_NEAR(won / 10100.0, 17 / 101.0, 0.02);
}

TEST_F(GiftRules, ALostDrawTakesFivePercentOfEachLineRoundedHalfAway) {
    const std::pair<int, int> cases[] = {{9, 0}, {10, 1}, {30, 2}, {100, 5}, {0, 0}, {1000, 50}};
    for (auto [needed, lost] : cases) EXPECT_EQ(gift::lostFruit(needed), lost) << needed;
}

TEST_F(GiftRules, TextsOfTheCardsDialogAndRecord) {
    EXPECT_EQ(gift::grouped(1200), "1,200");
    EXPECT_EQ(gift::grouped(3456), "3,456");
    EXPECT_EQ(gift::grouped(999), "999");
    EXPECT_EQ(gift::grouped(1234567), "1,234,567");
    EXPECT_EQ(gift::grouped(0), "0");

    Sys_Gift box;
    for (auto [name, count] : {std::pair{"蘋果", 3}, std::pair{"", 9}, std::pair{"香蕉", 2}}) {
        Sys_Gift_Sub s;
        s.sgs_fruit_name = name;
        s.sgs_fruit_count = count;
        box.SysGiftSubList.push_back(s);
    }
    EXPECT_EQ(gift::boxContent(box), "蘋果3顆，香蕉2顆");
    EXPECT_EQ(gift::boxContent(Sys_Gift()), "");

    EXPECT_EQ(gift::dialogBody(0, 16),
              "依你的努嚕魔力、體質、親密度來看，轉換成功率有16%\n轉換失敗將會損失5％的水果\n你確定讓努嚕轉換嗎？");
    EXPECT_EQ(gift::dialogBody(2, 31).rfind("依你的努嚕魔力、體質、親密度加上失敗經驗加乘來看，轉換成功率有31%", 0),
              0u);

    EXPECT_EQ(gift::recordTime(DateTime(2026, 12, 29, 0, 5, 9)), "2026/12/29 上午 12:05:09");
    EXPECT_EQ(gift::recordTime(DateTime(2026, 1, 2, 13, 0, 0)), "2026/01/02 下午 01:00:00");
    EXPECT_EQ(gift::recordTime(DateTime(2026, 1, 2, 12, 30, 0)), "2026/01/02 下午 12:30:00");
}

TEST_F(GiftRules, TheDeliveryFormsCheck) {
    struct Case {
        const char* name;
        const char* address;
        const char* phone;
        bool consent;
        const char* error;
    };
    const Case cases[] = {
        {"", "", "", true, "資料錯誤\n請填寫姓名\n請填寫地址\n請填寫手機號碼"},
        {"王小明", "", "", false, "資料錯誤\n請填寫地址\n請填寫手機號碼"},
        {"", "台北市", "0912345678", true, "資料錯誤\n請填寫姓名\n"},
        {"王小明", "台北市", "", true, "資料錯誤\n請填寫手機號碼"},
        {"王小明", "台北市", "0912345678", false, "請勾選同意"},
        {"王小明", "台北市", "0912345678", true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(gift::formError(c.name, c.address, c.phone, c.consent), c.error);
}

}  // namespace
