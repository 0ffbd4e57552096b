/*
 * Starts one polling thread for each of the host's sockets, each looping over serviceSocket()
 * until stop() clears the shared flag.
 */
#include "server/HostThread.h"

namespace server {

HostThread::HostThread(MessagingHost& host, int pollMs, std::function<bool()> afterPass)
    : host_(host), afterPass_(std::move(afterPass)) {
    for (std::size_t socket = 0; socket < host_.socketCount(); ++socket) {
        threads_.emplace_back([this, pollMs, socket] {
            bool pending = false;
            while (running_.load(std::memory_order_acquire))
                pending = host_.serviceSocket(socket, pending ? 0 : pollMs, afterPass_);
        });
    }
}

HostThread::~HostThread() { stop(); }

void HostThread::stop() {
    running_.store(false, std::memory_order_release);
    // A thread already joined is no longer joinable, so the destructor can call stop() again after
    // an explicit stop().
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

}  // namespace server
