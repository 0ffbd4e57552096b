/*
 * Checks the value types Guid, DateTime and Decimal by parsing text, writing it back and
 * comparing, along with the malformed input each parser must refuse. The DateTime test adds
 * calendar arithmetic, and the Decimal test adds rounding and conversion to and from floating
 * point.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/DateTime.h"
#include "model/Decimal.h"
#include "model/Guid.h"

namespace {

TEST(Guid, ParsesEitherCaseAndWritesLowerCase) {
    Guid g;
    ASSERT_TRUE(Guid::parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", g));
    EXPECT_EQ(g.toString(), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
    EXPECT_FALSE(g.isEmpty());
    EXPECT_TRUE(Guid().isEmpty());
    EXPECT_EQ(Guid().toString(), "00000000-0000-0000-0000-000000000000");
    // In turn: empty text, no hyphens, surrounding braces, a last digit outside hex, and an
    // underscore in place of the last hyphen.
    for (const char* bad : {"", "0a1b2c3d4e5f607182 93a4b5c6d7e8f9", "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}",
                            "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg", "0a1b2c3d-4e5f-6071-8293_a4b5c6d7e8f9"})
        EXPECT_FALSE(Guid::parse(bad, g)) << bad;
}

TEST(DateTime, TextFormCalendarAndArithmetic) {
    DateTime t;
    ASSERT_TRUE(DateTime::parse("2024-02-29 23:59:59", t));
    EXPECT_EQ(t.toString(), "2024-02-29 23:59:59");
    EXPECT_EQ(t.dayOfWeek(), DayOfWeek::Thursday);
    // 2024 is a leap year, so one second after the end of 29 February is 1 March.
    EXPECT_EQ((t + std::chrono::seconds(1)).toString(), "2024-03-01 00:00:00");
    EXPECT_EQ(t.date(), DateTime(2024, 2, 29));
    EXPECT_EQ((t + std::chrono::milliseconds(500)).wholeSeconds(), t);
    EXPECT_EQ(DateTime(1900, 1, 1).dayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2026, 12, 27).dayOfWeek(), DayOfWeek::Sunday);
    // Two days and not one, because 29 February lies between them.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), std::chrono::hours(48));
    EXPECT_EQ(DateTime().toString(), "0001-01-01 00:00:00");
    // The first text needs its leading zero written back, and the second is the last second of a
    // four-digit year.
    for (const char* text : {"0987-06-05 04:03:02", "9999-12-31 23:59:59", "2010-10-10 10:10:10"}) {
        ASSERT_TRUE(DateTime::parse(text, t)) << text;
        EXPECT_EQ(t.toString(), text);
    }
    // Covers a 29 February outside a leap year, month 13, hour 24, a one-digit month, wrong
    // separators and a fraction of a second. The parser accepts exactly one layout.
    for (const char* bad : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00", "2024-1-01 00:00:00",
                            "2024/01/01 00:00:00", "2024-01-01 00:00:00.5", "2024-01-01T00:00:00"})
        EXPECT_FALSE(DateTime::parse(bad, t)) << bad;
}

TEST(Decimal, ExactTextAndRoundingModes) {
    struct Case {
        const char* text;
        const char* written;
    };
    // The written scale is kept, so "0.10" does not shrink to "0.1", while an exponent is worked
    // into plain digits: 1.5E-3 becomes 0.0015.
    for (const Case& c : {Case{"37.5", "37.5"}, Case{"0.10", "0.10"}, Case{"-0.05", "-0.05"}, Case{"1e2", "100"},
                          Case{"1.5E-3", "0.0015"}, Case{"100", "100"}, Case{"0.000", "0.000"}}) {
        Decimal d;
        ASSERT_TRUE(Decimal::parse(c.text, d)) << c.text;
        EXPECT_EQ(d.toString(), c.written) << c.text;
    }
    Decimal d;
    // Besides malformed text, this holds numbers that are well formed but too large; they are
    // refused and not wrapped or cut.
    for (const char* bad : {"", ".", "1.2.3", "abc", "1e", "12345678901234567890", "1e400"})
        EXPECT_FALSE(Decimal::parse(bad, d)) << bad;
    // The arguments are digits and scale: 375 with scale 1 is 37.5 and 3750 with scale 2 is 37.50.
    // Equality goes by value, although their texts differ.
    EXPECT_EQ(Decimal(375, 1), Decimal(3750, 2));
    EXPECT_LT(Decimal(-1, 0), Decimal(1, 3));

    // 0.125 lies exactly between 0.12 and 0.13. Away from zero gives 0.13, and to even gives 0.12;
    // 0.135 goes to 0.14 because 4 is the even neighbour.
    EXPECT_EQ(Decimal(125, 3).roundedHalfAwayFromZero(2).toString(), "0.13");
    EXPECT_EQ(Decimal(-125, 3).roundedHalfAwayFromZero(2).toString(), "-0.13");
    EXPECT_EQ(Decimal(125, 3).roundedHalfToEven(2).toString(), "0.12");
    EXPECT_EQ(Decimal(135, 3).roundedHalfToEven(2).toString(), "0.14");
    EXPECT_EQ(Decimal(5, 1).roundedHalfAwayFromZero(0).toString(), "1");
    EXPECT_EQ(Decimal(375, 1).toFloatViaText(), 37.5f);
    // The carry runs through every digit, and the result still shows two decimals.
    EXPECT_EQ(Decimal::fromFloatTwoDecimalsHalfAwayFromZero(99.995f).toString(), "100.00");
    EXPECT_EQ(Decimal::fromFloatTwoDecimalsHalfAwayFromZero(0.1f + 0.2f).toString(), "0.30");
    EXPECT_EQ(Decimal::fromDoubleShortestText(37.5).toString(), "37.5");
    EXPECT_EQ(Decimal(1, 1).toDouble(), 0.1);
}

}  // namespace
