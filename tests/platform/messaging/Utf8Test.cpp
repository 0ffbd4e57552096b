/*
 * Runs isValidUtf8 over a table of good and bad byte strings, including faults placed before,
 * inside and after long runs of ASCII.
 */
#include <gtest/gtest.h>

#include "platform/messaging/Utf8.h"

namespace {

TEST(Utf8, AcceptsWellFormedAndRefusesEveryMalformedKind) {
    struct Case {
        const char* what;
        std::string bytes;
        bool valid;
    };
    // The string with a nul is given its length, as it would otherwise end at the nul. Some
    // literals are split because a hex escape takes in every hex digit that follows, so "\x80"
    // joined to "defgh" would swallow the d, e and f. The overlong cases spell "/" in two and
    // three bytes where one is enough.
    const std::vector<Case> cases = {
        {"empty", "", true},
        {"ascii", "NuTribe", true},
        {"chinese", "努嚕農場", true},
        {"four-byte", "\xF0\x9F\x8C\xB1", true},
        {"embedded nul", std::string("a\0b", 3), true},
        {"lone continuation", "\x80", false},
        {"truncated three-byte", "\xE5\x8A", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"invalid lead byte", "\xFF", false},
        // Long ASCII runs are checked a word at a time: what follows or breaks one is still seen.
        {"three-byte straddling a word", std::string(7, 'a') + "努" + std::string(9, 'b'), true},
        {"invalid byte after a long run", std::string(13, 'a') + "\xFF", false},
        {"invalid byte inside a word",
         std::string(8, 'a') + "abc\x80"
                               "defgh",
         false},
        {"truncated after a long run", std::string(16, 'a') + "\xE5\x8A", false},
        {"continuation missing mid-text",
         "\xE5\x8A"
         "a",
         false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(platform::isValidUtf8(test.bytes), test.valid) << test.what;
    }
}

}  // namespace
