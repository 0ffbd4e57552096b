/*
 * Checks the layout of the generated token: twenty digits that mix three random ones with the
 * parts of a given moment, followed by a suffix that depends on the mode. qeltoken_ct writes its
 * result into static strings instead of returning it, so each test calls it first and then reads
 * strToken and xyz.
 */
#include "model/qeltoken_creat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// 2027-02-01 09:05:03.007, local time.
engine::DateTime moment() { return engine::DateTime::fromParts(2027, 2, 1, 9, 5, 3, 7); }

// The parameter is unsigned char because isdigit is undefined for negative values, which a plain
// char can hold.
bool allDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

TEST(qeltoken_creatTest, SuffixAndLengthByMode) {
    // Modes other than 1, 2 and 3 get no suffix but still a full set of twenty digits.
    const struct {
        int mode;
        const char* suffix;
    } cases[] = {{1, "ap"}, {2, "fb"}, {3, "gu"}, {0, ""}, {4, ""}, {-1, ""}};
    for (const auto& c : cases) {
        qeltoken_creat::qeltoken_ct(c.mode, moment());
        const std::string& token = qeltoken_creat::strToken;
        const std::string suffix = c.suffix;
        ASSERT_EQ(token.size(), 20 + suffix.size()) << "mode " << c.mode;
        EXPECT_TRUE(allDigits(token.substr(0, 20))) << token;
        EXPECT_EQ(token.substr(20), suffix);
    }
}

TEST(qeltoken_creatTest, DateAndTimeDigitsSitAtTheirPlaces) {
    // For this moment the token reads xyz 03 09 2 01 2 007 02 0 05 7 ap, with the single digits of
    // 2027 scattered between the other parts.
    qeltoken_creat::qeltoken_ct(1, moment());
    const std::string& t = qeltoken_creat::strToken;
    EXPECT_EQ(t.substr(0, 3), qeltoken_creat::xyz);
    EXPECT_EQ(qeltoken_creat::xyz, qeltoken_creat::x + qeltoken_creat::y + qeltoken_creat::z);
    EXPECT_EQ(t.substr(3, 2), "03");    // second
    EXPECT_EQ(t.substr(5, 2), "09");    // hour
    EXPECT_EQ(t.substr(8, 2), "01");    // day
    EXPECT_EQ(t.substr(11, 3), "007");  // millisecond
    EXPECT_EQ(t.substr(14, 2), "02");   // month
    EXPECT_EQ(t.substr(17, 2), "05");   // minute
    // Characters 8, 17, 11 and 20 (1-based) spell the year.
    EXPECT_EQ(std::string() + t[7] + t[16] + t[10] + t[19], "2027");
}

TEST(qeltoken_creatTest, RandomDigitsVary) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        qeltoken_creat::radom();
        ASSERT_EQ(qeltoken_creat::xyz.size(), 3u);
        ASSERT_TRUE(allDigits(qeltoken_creat::xyz));
        seen.insert(qeltoken_creat::xyz);
    }
    // If the 1000 possible values are equally likely, 200 draws give about 181 different ones, so
    // a limit of 100 leaves ample room for chance.
    EXPECT_GT(seen.size(), 100u);
}

}  // namespace
