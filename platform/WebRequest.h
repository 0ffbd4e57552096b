#pragma once

#include "platform/WebResponse.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class CurlEasy;

// One GET in flight, advanced without blocking by poll(). Destroying it before it is done
// cancels the transfer and releases everything it holds.
class WebRequest {
public:
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    // Advances the transfer; true once the response is there.
    bool poll();
    bool done() const { return result_.has_value(); }
    // The response; only meaningful once done().
    const WebResponse& response() const { return *result_; }

private:
    friend class WebClient;
    struct Transfer;

    explicit WebRequest(WebResponse finished);
    // Starts the transfer; done at once when it cannot start.
    WebRequest(const std::string& address, std::unique_ptr<CurlEasy> easy);

    std::unique_ptr<Transfer> transfer_;
    std::optional<WebResponse> result_;
};

}  // namespace platform
