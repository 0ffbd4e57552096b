/*
 * Assembles a token in static strings: each build draws three new digits, appends the pieces of
 * the given moment in a fixed shuffled order and ends with a suffix chosen by mode. The result
 * stays in strToken until the next build or reset.
 */
#include "model/qeltoken_creat.h"

#include "engine/core/DeviceClock.h"
#include "platform/SecureRandom.h"

#include <cstdio>

std::string qeltoken_creat::x;
std::string qeltoken_creat::y;
std::string qeltoken_creat::z;
std::string qeltoken_creat::xyz;
std::string qeltoken_creat::strToken;

namespace {

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void qeltoken_creat::radom() {
    x = std::to_string(platform::SecureRandom::uniform(10));
    y = std::to_string(platform::SecureRandom::uniform(10));
    z = std::to_string(platform::SecureRandom::uniform(10));
    xyz = x + y + z;
}

void qeltoken_creat::reset() {
    x.clear();
    y.clear();
    z.clear();
    xyz.clear();
    strToken.clear();
}

void qeltoken_creat::qeltoken_ct(int mode) { qeltoken_ct(mode, engine::DeviceClock::now()); }

void qeltoken_creat::qeltoken_ct(int mode, const engine::DateTime& now) {
    radom();
    char millisText[16];
    std::snprintf(millisText, sizeof millisText, "%03d", now.millisecond());
    // Padded to four digits because the characters are picked out one by one below.
    char yearText[16];
    std::snprintf(yearText, sizeof yearText, "%04d", now.year());

    // Digits 4, 0, 7 with second 5, hour 9, day 15, millisecond 42, month 3, minute 8 and year
    // 2024 give 407 05 09 2 15 2 042 03 0 08 4, without the spaces.
    std::string token = xyz;
    token += twoDigits(now.second());
    token += twoDigits(now.hour());
    token += yearText[0];
    token += twoDigits(now.day());
    token += yearText[2];
    token += millisText;
    token += twoDigits(now.month());
    token += yearText[1];
    token += twoDigits(now.minute());
    token += yearText[3];
    if (mode == 3) {
        token += "gu";
    } else if (mode == 2) {
        token += "fb";
    } else if (mode == 1) {
        token += "ap";
    }
    strToken = token;
}
