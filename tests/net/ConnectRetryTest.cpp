#include <gtest/gtest.h>

#include "net/ConnectRetry.h"

namespace {

using net::ConnectRetry;

// Each failed attempt waits twice as long as the one before, up to half a minute; each retry
// is due once, and reaching the master starts over.
TEST(ConnectRetry, WaitsLongerAfterEachFailureAndStartsOverOnceConnected) {
    ConnectRetry retry;
    double now = 100;
    for (double delay : {1.0, 2.0, 4.0, 8.0, 16.0, 30.0, 30.0}) {
        retry.attempting();
        retry.disconnected(now, true);
        EXPECT_FALSE(retry.due(now + delay - 0.01)) << delay;
        EXPECT_TRUE(retry.due(now + delay)) << delay;
        EXPECT_FALSE(retry.due(now + delay + 1)) << "once";
        now += delay;
    }
    retry.attempting();
    retry.connected();
    EXPECT_EQ(retry.nextDelay(), ConnectRetry::kFirstDelay);
    EXPECT_FALSE(retry.due(now + 100));
}

TEST(ConnectRetry, NoRetryForACauseThatLastsOrALossAfterConnecting) {
    ConnectRetry retry;
    retry.attempting();
    retry.disconnected(0, false);  // another pinned key, version or application
    EXPECT_FALSE(retry.due(1000));
    // Lost after the master was reached: the game's own reconnection takes it from there.
    retry.attempting();
    retry.connected();
    retry.disconnected(0, true);
    EXPECT_FALSE(retry.due(1000));
}

}  // namespace
