#pragma once

#include "platform/WebResponse.h"

#include <chrono>
#include <curl/curl.h>
#include <string>

namespace platform {

// One libcurl transfer set up the way every web call of the game must run: HTTP and HTTPS only,
// certificate and host-name checks on, no redirects, a bounded time and a bounded body.
class CurlEasy {
public:
    CurlEasy(const std::string& address, std::chrono::milliseconds timeout);
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    bool valid() const { return handle_ != nullptr; }
    CURL* handle() const { return handle_; }

    void postJson(std::string body);
    // The response once the transfer has ended with the given code.
    WebResponse finish(CURLcode code);

    static constexpr size_t maxBody = 64u << 20;

private:
    static size_t receive(char* data, size_t size, size_t count, void* self);

    CURL* handle_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string post_;
    std::string body_;
    bool overflow_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
