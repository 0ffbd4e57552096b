#include <gtest/gtest.h>

#include "server/HostThread.h"
#include "tests/server/MessagingTestbed.h"

namespace {

TEST(HostThread, ServesClientsFromItsOwnThreadUntilStopped) {
    testbed::Testbed bed;
    bed.serviceHost = false;
    auto& a = bed.addClient();
    {
        server::HostThread thread(*bed.host, 2);
        a.client.connectUsingSettings();
        ASSERT_TRUE(bed.pump([&] { return a.client.isConnected(); }));
        a.client.joinOrCreateRoom("努嚕-a", testbed::Testbed::roomOptions());
        ASSERT_TRUE(bed.pump([&] { return a.recorder.count("joined") == 1; }));
        a.client.raiseEvent(7, std::string("ping"), {platform::Receivers::All, {0}, true});
        ASSERT_TRUE(bed.pump([&] { return a.recorder.events.size() == 1; }));
        EXPECT_EQ(a.recorder.events[0].payload, platform::EventPayload(std::string("ping")));
    }
    // Stopped: the host is open but nobody answers any more.
    a.client.raiseEvent(7, std::string("ping"), {platform::Receivers::All, {0}, true});
    bed.settle();
    EXPECT_EQ(a.recorder.events.size(), 1u);
    EXPECT_TRUE(bed.host->isOpen());
}

}  // namespace
