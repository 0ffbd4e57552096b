#include "server/HostThread.h"

namespace server {

HostThread::HostThread(MessagingHost& host, int pollMs, std::function<bool()> afterPass)
    : host_(host), afterPass_(std::move(afterPass)), thread_([this, pollMs] {
          bool pending = false;
          while (running_.load(std::memory_order_acquire)) {
              const bool left = host_.service(pending ? 0 : pollMs);
              pending = (afterPass_ && afterPass_()) || left;
          }
      }) {}

HostThread::~HostThread() { stop(); }

void HostThread::stop() {
    running_.store(false, std::memory_order_release);
    if (thread_.joinable()) thread_.join();
}

}  // namespace server
