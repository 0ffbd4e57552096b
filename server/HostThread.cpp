#include "server/HostThread.h"

namespace server {

HostThread::HostThread(MessagingHost& host, int pollMs)
    : host_(host), thread_([this, pollMs] {
          while (running_.load(std::memory_order_acquire)) host_.service(pollMs);
      }) {}

HostThread::~HostThread() { stop(); }

void HostThread::stop() {
    running_.store(false, std::memory_order_release);
    if (thread_.joinable()) thread_.join();
}

}  // namespace server
