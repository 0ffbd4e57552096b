#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "server/MessagingHost.h"

namespace server {

// Services a host on threads of its own, one for each of its sockets, for a program that
// embeds the host beside its own loop. While it runs, the host and its plug-ins belong to those
// threads; `afterPass` runs at the end of each socket's every pass, for work that the plug-ins do
// at the end of a pass or on a clock. When it returns true (it gave the host frames to send),
// or the pass left traffic for the next, that socket's next pass starts without waiting.
class HostThread {
public:
    explicit HostThread(MessagingHost& host, int pollMs = 5, std::function<bool()> afterPass = {});
    ~HostThread();
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;

    // Returns after the current pass has finished; the host stays open.
    void stop();

private:
    MessagingHost& host_;
    std::function<bool()> afterPass_;
    std::atomic<bool> running_{true};
    std::vector<std::thread> threads_;
};

}  // namespace server
