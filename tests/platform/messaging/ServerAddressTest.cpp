/*
 * Checks that an address is read only in the form host:port, with a port from 1 to 65535, and that
 * text() gives the same string back.
 */
#include <gtest/gtest.h>

#include "platform/messaging/ServerAddress.h"

namespace {

TEST(ServerAddress, ReadsHostAndPortAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool valid;
        const char* host;
        std::uint16_t port;
    };
    // Ports 0 and 65536 lie just outside the range and 65535 is its last value. A letter or a sign
    // anywhere in the port refuses the whole address.
    const std::vector<Case> cases = {
        {"127.0.0.1:4530", true, "127.0.0.1", 4530},
        {"game.nurufarm.invalid:65535", true, "game.nurufarm.invalid", 65535},
        {"127.0.0.1", false, "", 0},
        {":4530", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"127.0.0.1:0", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:45x0", false, "", 0},
        {"127.0.0.1:-1", false, "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const auto address = platform::ServerAddress::parse(test.text);
        ASSERT_EQ(address.has_value(), test.valid);
        if (!address) continue;
        EXPECT_EQ(address->host, test.host);
        EXPECT_EQ(address->port, test.port);
        EXPECT_EQ(address->text(), test.text);
    }
}

}  // namespace
