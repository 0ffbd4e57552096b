#pragma once

#include "engine/core/AsyncOperation.h"
#include "platform/WebRequest.h"

#include <memory>

namespace platform {

// A GET that a routine can await (`co_await get;`). While an engine runs, its transfers are
// advanced once per frame (WebTransfers); without one the owner calls poll().
class WebGet : public engine::AsyncOperation {
public:
    explicit WebGet(WebRequest request) : request_(std::move(request)) {}

    // Advances the transfer and completes the operation when the response is there.
    bool poll();
    // Only meaningful once done.
    const WebResponse& response() const { return request_.response(); }

private:
    WebRequest request_;
};

using WebGetPtr = std::shared_ptr<WebGet>;

}  // namespace platform
