#include <gtest/gtest.h>

#include "platform/messaging/Utf8.h"

namespace {

TEST(Utf8, AcceptsWellFormedAndRefusesEveryMalformedKind) {
    struct Case {
        const char* what;
        std::string bytes;
        bool valid;
    };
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
