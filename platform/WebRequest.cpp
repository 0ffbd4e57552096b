/*
 * Runs a GET on a curl multi handle of its own, so that poll() moves the transfer on without
 * waiting. A request holds either a running transfer_ or a result_: the constructors set one of
 * them, and poll() trades the first for the second.
 */
#include "platform/WebRequest.h"

#include "platform/CurlEasy.h"
#include "platform/PlatformLog.h"

namespace platform {

struct WebRequest::Transfer {
    std::string address;
    std::unique_ptr<CurlEasy> easy;
    CURLM* multi = nullptr;

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up; easy itself
        // is destroyed after this body, as a member.
        if (multi) {
            curl_multi_remove_handle(multi, easy->handle());
            curl_multi_cleanup(multi);
        }
    }
};

WebRequest::WebRequest(WebResponse finished) : result_(std::move(finished)) {}

WebRequest::WebRequest(const std::string& address, std::unique_ptr<CurlEasy> easy) {
    auto transfer = std::make_unique<Transfer>();
    transfer->address = address;
    transfer->easy = std::move(easy);
    if (transfer->easy->valid()) transfer->multi = curl_multi_init();
    if (!transfer->multi || curl_multi_add_handle(transfer->multi, transfer->easy->handle()) != CURLM_OK) {
        if (transfer->multi) curl_multi_cleanup(transfer->multi);
        // Null keeps ~Transfer from removing a handle that was not added and from cleaning up
        // multi twice.
        transfer->multi = nullptr;
        result_ = WebResponse{false, 0, {}, "cannot start a web call"};
        return;
    }
    transfer_ = std::move(transfer);
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::poll() {
    if (result_) return true;
    int running = 0;
    CURLMcode code = curl_multi_perform(transfer_->multi, &running);
    if (code != CURLM_OK) {
        result_ = WebResponse{false, 0, {}, curl_multi_strerror(code)};
    } else {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(transfer_->multi, &left)) {
            if (message->msg == CURLMSG_DONE) result_ = transfer_->easy->finish(message->data.result);
        }
    }
    if (!result_) return false;
    logDebug("web GET " + transfer_->address + " -> " +
             (result_->answered ? std::to_string(result_->status) : "failed: " + result_->error));
    // Released after the log line, which still reads the address from the transfer.
    transfer_.reset();
    return true;
}

}  // namespace platform
