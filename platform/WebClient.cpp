/*
 * Sorts each address into refused, local file or remote before anything is opened, then answers
 * all three in the form of a WebResponse. postJson and get wait for the result, while startGet and
 * getAsync hand back a request that may still be running. All four go through classify, so a rule
 * changed there holds for each of them.
 */
#include "platform/WebClient.h"

#include "platform/CurlEasy.h"
#include "platform/DeviceFolders.h"
#include "platform/PlatformLog.h"
#include "platform/Settings.h"
#include "platform/WebTransfers.h"

#include <arpa/inet.h>
#include <fstream>
#include <sstream>
#include <variant>

namespace platform {

namespace {

struct Refused {
    std::string reason;
};
struct LocalFile {
    std::filesystem::path path;
};
struct Remote {};
using Target = std::variant<Refused, LocalFile, Remote>;

// Expects the host as curl's URL parser gives it, with brackets around an IPv6 address. inet_pton
// takes only a full dotted address, so a host name that merely begins with 127 fails; any address
// whose first byte is 127 passes.
bool isLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr v4{};
    return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

std::string part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return {};
    // curl allocated the text, so it is copied and then released with curl_free.
    std::string result(text);
    curl_free(text);
    return result;
}

bool inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code ec;
    auto root = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    auto full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) return false;
    // Compares whole path components: with root /game/assets, the path /game/assets2/a.png differs
    // at the third one and is outside. The test on f leaves out the folder itself.
    auto [r, f] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    return r == root.end() && f != full.end();
}

Target classify(const std::string& address, const std::filesystem::path& assetFolder) {
    constexpr std::string_view fileScheme = "file://";
    bool isFile = address.rfind(fileScheme, 0) == 0;
    // An address without "://" counts as a path. A relative one is resolved against the working
    // directory, not the asset folder, so it must name that folder itself.
    if (isFile || address.find("://") == std::string::npos) {
        std::filesystem::path path = isFile ? address.substr(fileScheme.size()) : address;
        if (!inside(assetFolder, path)) return Refused{"local path outside the asset folder"};
        return LocalFile{path};
    }
    CURLU* url = curl_url();
    bool parsed = curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
    std::string scheme = parsed ? part(url, CURLUPART_SCHEME) : "";
    std::string host = parsed ? part(url, CURLUPART_HOST) : "";
    // The parts are copies by now, so the handle can go before the several returns below.
    curl_url_cleanup(url);
    if (!parsed) return Refused{"not a valid address"};
    if (scheme == "https") return Remote{};
    if (scheme == "http") {
        if (isLoopback(host)) return Remote{};
        return Refused{"plain HTTP is only allowed to loopback"};
    }
    return Refused{"scheme \"" + scheme + "\" is not allowed"};
}

WebResponse readLocal(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return WebResponse{false, 0, {}, "cannot read " + path.string()};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Status 200 lets a caller treat a file that was read like a successful web answer.
    return WebResponse{true, 200, buffer.str(), {}};
}

// Logs the address and the status or error, but not the body.
void logCall(std::string_view method, const std::string& address, const WebResponse& response) {
    logDebug("web " + std::string(method) + " " + address + " -> " +
             (response.answered ? std::to_string(response.status) : "failed: " + response.error));
}

WebResponse perform(CurlEasy& easy) {
    if (!easy.valid()) return WebResponse{false, 0, {}, "cannot start a web call"};
    return easy.finish(curl_easy_perform(easy.handle()));
}

}  // namespace

WebClient::WebClient(std::chrono::milliseconds timeout, std::filesystem::path assetFolder)
    : timeout_(timeout), assetFolder_(std::move(assetFolder)) {}

WebClient WebClient::fromSettings(const Settings& settings, const DeviceFolders& folders) {
    int seconds = settings.webTimeoutSeconds();
    // A setting of 0 or less, which the Integer kind permits, becomes 15 seconds.
    return WebClient(std::chrono::seconds(seconds > 0 ? seconds : 15), folders.assets());
}

WebResponse WebClient::postJson(const std::string& address, std::string_view json) const {
    WebResponse response;
    Target target = classify(address, assetFolder_);
    if (auto* refused = std::get_if<Refused>(&target)) {
        response.error = refused->reason;
    } else if (std::holds_alternative<LocalFile>(target)) {
        response.error = "a local file cannot be posted to";
    } else {
        CurlEasy easy(address, timeout_);
        // An invalid handle is skipped here and turned into an error response by perform.
        if (easy.valid()) easy.postJson(std::string(json));
        response = perform(easy);
    }
    logCall("POST", address, response);
    return response;
}

WebResponse WebClient::get(const std::string& address) const {
    WebResponse response;
    Target target = classify(address, assetFolder_);
    if (auto* refused = std::get_if<Refused>(&target)) {
        response.error = refused->reason;
    } else if (auto* file = std::get_if<LocalFile>(&target)) {
        response = readLocal(file->path);
    } else {
        CurlEasy easy(address, timeout_);
        response = perform(easy);
    }
    logCall("GET", address, response);
    return response;
}

WebRequest WebClient::startGet(const std::string& address) const {
    Target target = classify(address, assetFolder_);
    WebResponse finished;
    if (auto* refused = std::get_if<Refused>(&target)) {
        finished.error = refused->reason;
    } else if (auto* file = std::get_if<LocalFile>(&target)) {
        finished = readLocal(file->path);
    } else {
        WebRequest request(address, std::make_unique<CurlEasy>(address, timeout_));
        // A request still under way is returned without a log line from here. One that is done
        // already joins the refused and local cases below, which are logged and wrapped as
        // finished.
        if (!request.done()) return request;
        finished = request.response();
    }
    logCall("GET", address, finished);
    return WebRequest(std::move(finished));
}

WebGetPtr WebClient::getAsync(const std::string& address) const {
    // Shared because the same object goes to WebTransfers and to the caller.
    auto get = std::make_shared<WebGet>(startGet(address));
    get->poll();
    WebTransfers::track(get);
    return get;
}

std::optional<std::string> WebClient::pictureAddress(std::string_view host, std::string_view path) {
    bool bad = path.find("://") != std::string_view::npos || path.find("//") != std::string_view::npos ||
               path.find('@') != std::string_view::npos || path.find("..") != std::string_view::npos ||
               path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos;
    // unsigned char matters: as signed char, the bytes of UTF-8 letters would be negative and fall
    // under 0x20.
    for (unsigned char c : path) bad = bad || c < 0x20 || c == 0x7f;
    if (bad) {
        logError("refused picture path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::string address(host);
    // "h/" and "/a.png" join to "h/a.png". No slash is added when both lack one, so either host or
    // path must bring it.
    if (!address.empty() && address.back() == '/' && !path.empty() && path.front() == '/') path.remove_prefix(1);
    address += path;
    return address;
}

}  // namespace platform
