/*
 * Keeps the retry schedule as a small state machine: attempting() must precede disconnected() for
 * a retry to be scheduled, and due() uses it up. Failures in a row wait 1, 2, 4, 8, 16, then 30
 * seconds.
 */
#include "net/ConnectRetry.h"

#include <algorithm>

namespace net {

ConnectRetry ConnectRetry::link;

void ConnectRetry::connected() {
    attempting_ = false;
    scheduled_ = false;
    delay_ = kFirstDelay;
}

void ConnectRetry::disconnected(double now, bool retryable) {
    if (!attempting_) return;
    attempting_ = false;
    if (!retryable) return;
    scheduled_ = true;
    at_ = now + delay_;
    delay_ = std::min(delay_ * 2, kLongestDelay);
}

bool ConnectRetry::due(double now) {
    if (!scheduled_ || now < at_) return false;
    scheduled_ = false;
    return true;
}

}  // namespace net
