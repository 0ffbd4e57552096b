#pragma once

#include "engine/core/DateTime.h"

#include <string>

// Builds an account's access token: three random digits, the date and time digits of the
// moment of the build scattered over 17 places, and a two-letter suffix naming the kind of
// log-in (mode 3 "gu", 2 "fb", 1 "ap"; any other mode adds none).
class qeltoken_creat {
public:
    // The digits of the last build, and the token it made.
    static std::string x;
    static std::string y;
    static std::string z;
    static std::string xyz;
    static std::string strToken;

    // Builds a token at the device's local time now.
    static void qeltoken_ct(int mode);
    // Builds a token at the local time `now`.
    static void qeltoken_ct(int mode, const engine::DateTime& now);
    // Draws the three digits from the secure random source.
    static void radom();
    // No build yet (tests).
    static void reset();
};
