/*
 * Wraps a single transfer: the constructor sets the limits, postJson optionally adds a body, the
 * handle is run by the caller, and finish turns the result code into a WebResponse. libcurl holds
 * pointers into this object, so it must stay in place until the transfer ends.
 */
#include "platform/CurlEasy.h"

#include <mutex>

namespace platform {

CurlEasy::CurlEasy(const std::string& address, std::chrono::milliseconds timeout) {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    handle_ = curl_easy_init();
    // Nothing is configured without a handle; valid() tells the caller.
    if (!handle_) return;
    long ms = static_cast<long>(timeout.count());
    curl_easy_setopt(handle_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlEasy::receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
}

CurlEasy::~CurlEasy() {
    if (handle_) curl_easy_cleanup(handle_);
    // The header list is freed after the handle that refers to it.
    if (headers_) curl_slist_free_all(headers_);
}

void CurlEasy::postJson(std::string body) {
    post_ = std::move(body);
    headers_ = curl_slist_append(headers_, "Content-Type: application/json; charset=utf-8");
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(handle_, CURLOPT_POST, 1L);
    // libcurl does not copy the body with this option, so post_ has to stay unchanged while the
    // transfer runs.
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, post_.data());
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post_.size()));
}

size_t CurlEasy::receive(char* data, size_t size, size_t count, void* self) {
    auto* easy = static_cast<CurlEasy*>(self);
    size_t bytes = size * count;
    // A body of exactly maxBody bytes is still accepted. Returning less than was offered makes
    // libcurl fail the transfer, and overflow_ lets finish name the real reason.
    if (easy->body_.size() + bytes > maxBody) {
        easy->overflow_ = true;
        return 0;  // stops the transfer
    }
    easy->body_.append(data, bytes);
    return bytes;
}

WebResponse CurlEasy::finish(CURLcode code) {
    WebResponse response;
    if (code != CURLE_OK) {
        response.error = overflow_ ? "answer larger than the limit"
                                   : std::string(errorText_[0] ? errorText_ : curl_easy_strerror(code));
        return response;
    }
    // Any completed exchange counts as answered, even with a status such as 404, so callers must
    // look at status too. The body is moved out, so a second call would not return it again.
    response.answered = true;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(body_);
    return response;
}

}  // namespace platform
