#pragma once

#include <string>

namespace platform {

// The outcome of one web call: either the server answered (a status and a body) or the call
// failed before an answer (refused address, no connection, TLS failure, time-out).
struct WebResponse {
    bool answered = false;
    long status = 0;
    std::string body;
    // Why there is no answer; empty when answered.
    std::string error;

    bool ok() const { return answered && status >= 200 && status < 300; }
};

}  // namespace platform
