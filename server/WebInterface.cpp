#include "server/WebInterface.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <thread>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include "engine/core/Log.h"
#include "model/ApiBack_ResultInfo.h"
#include "model/Enum_ApiCode.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/TestJsonFrom.h"
#include "platform/JsonText.h"
#include "platform/SignInToken.h"
#include "server/AccountFields.h"
#include "server/WebStream.h"
#include "server/WebWorkers.h"

namespace server {
namespace {

bool sameSecret(const std::string& a, const std::string& b) {
    return !b.empty() && a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Every social or platform id a request claims must come with the token its sign-in service
// signed for it (in fb_token): an id alone is no proof of who is asking.
bool idsProven(const Member_DataInfo& m, const std::string& key) {
    using platform::SignInToken;
    const std::pair<const char*, std::string> claims[] = {{SignInToken::kSocial, m.fb_id},
                                                          {SignInToken::kApple, m.apple_id},
                                                          {SignInToken::kGoogle, m.google_id.value_or("")}};
    for (const auto& [provider, id] : claims)
        if (!id.empty() && !SignInToken::check(key, provider, id, m.fb_token)) return false;
    return true;
}

// The body length the request declares; 0 when it declares none (a body sent in chunks).
std::uint64_t declaredLength(const httplib::Request& request) {
    const std::string text = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (failure == std::errc::result_out_of_range) return UINT64_MAX;
    return failure == std::errc() && end == text.data() + text.size() ? length : 0;
}

// Whether the JSON text nests arrays and objects no deeper than `limit` (strings skipped). It
// runs before the parser, which would build every level it is given.
bool nestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

// The HTTP layer with the interface's own workers and connections: one request a connection,
// read through a WebStream that bounds its arrival.
class WebInterface::Http final : public httplib::Server {
public:
    explicit Http(std::chrono::milliseconds arrival) : arrival_(arrival) {
        new_task_queue = [this] {
            workers_ = new WebWorkers(kWorkers);
            return workers_;
        };
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto accepted = workers_->begin(socket);
        bool closed = false;
        bool served = false;
        {
            WebStream stream(socket, accepted + arrival_, std::chrono::seconds(5), [this] { workers_->answering(); });
            served = process_request(stream, true, closed, nullptr);
        }
        workers_->end();
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    std::chrono::milliseconds arrival_;
    // Owned by the HTTP layer's listening loop, which makes it when it starts.
    WebWorkers* workers_ = nullptr;
};

WebInterface::WebInterface(const GameServerConfig& config, MemberAccounts& accounts)
    : config_(config), accounts_(accounts) {}

WebInterface::~WebInterface() { stop(); }

bool WebInterface::start(std::string& error) {
    http_ = std::make_unique<Http>(std::chrono::milliseconds(config_.webRequestArrivalMs));
    // A body over the limit is refused before it is kept: one with a larger length is skipped
    // unread, one sent in chunks is cut off at the limit. The body is read here rather than by
    // the HTTP layer, which would keep form bodies whole and parse them before any handler.
    const std::size_t limit = config_.webBodyLimitBytes;
    http_->set_payload_max_length(limit);
    // A sender that asks before sending its body is told at once when the body is too large;
    // one that sends it anyway has it discarded within the arrival time, then the answer.
    http_->set_expect_100_continue_handler([this, limit](const httplib::Request& request, httplib::Response& response) {
        if (declaredLength(request) <= limit) return 100;
        response.status = 413;
        response.set_content(
            reply(AccountAnswer::failure(Enum_ApiError::Arg002), "a body over " + std::to_string(limit) + " bytes"),
            "application/json; charset=utf-8");
        return 413;
    });
    http_->Post("/api/game", [this, limit](const httplib::Request& request, httplib::Response& response,
                                           const httplib::ContentReader& content) {
        std::string body;
        bool over = false;
        const bool read = !request.is_multipart_form_data() && content([&](const char* data, std::size_t size) {
            over = body.size() + size > limit;
            if (!over) body.append(data, size);
            return !over;
        });
        if (!read) {
            over = over || response.status == 413;
            response.status = over ? 413 : 400;
            const std::string what = over ? "a body over " + std::to_string(limit) + " bytes"
                                     : request.is_multipart_form_data() ? "a form body"
                                                                        : "a body that did not arrive in time";
            response.set_content(reply(AccountAnswer::failure(Enum_ApiError::Arg002), what),
                                 "application/json; charset=utf-8");
            return;
        }
        response.set_content(handle(body), "application/json; charset=utf-8");
    });
    // The address-echo service the game asks for the player's public address: the caller's own.
    http_->Get("/ip", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.remote_addr, "text/plain; charset=utf-8");
    });
    const int port = config_.webPort == 0
                         ? http_->bind_to_any_port(config_.address)
                         : (http_->bind_to_port(config_.address, config_.webPort) ? config_.webPort : -1);
    if (port <= 0) {
        error = "the web interface cannot listen on " + config_.address + ":" + std::to_string(config_.webPort);
        http_.reset();
        return false;
    }
    port_ = static_cast<std::uint16_t>(port);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the loop runs would be missed: start returns once it runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!http_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void WebInterface::stop() {
    if (!http_) return;
    http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
}

std::string WebInterface::handle(const std::string& body) {
    AccountAnswer answer;
    std::string work = "?";
    [&] {
        if (body.empty()) {
            answer = AccountAnswer::failure(Enum_ApiError::Arg001);
            return;
        }
        if (!nestingWithin(body, kMaxNesting)) {
            answer = AccountAnswer::failure(Enum_ApiError::Arg002);
            return;
        }
        const auto request = platform::JsonText::parse(body);
        if (!request.is_object()) {
            answer = AccountAnswer::failure(request.is_discarded() ? Enum_ApiError::Arg002 : Enum_ApiError::Arg001);
            return;
        }
        for (const auto& [name, value] : request.items()) {
            if ((name != "SecretKey" && name != "WorkCode" && name != "WorkDesc") || !value.is_string()) {
                answer = AccountAnswer::failure(Enum_ApiError::Arg002);
                return;
            }
        }
        if (!request.contains("SecretKey")) {
            answer = AccountAnswer::failure(Enum_ApiError::Key002);
            return;
        }
        if (!sameSecret(request["SecretKey"].get<std::string>(), config_.webApiSecretKey)) {
            answer = AccountAnswer::failure(Enum_ApiError::Key001);
            return;
        }
        if (!request.contains("WorkCode") || request["WorkCode"].get<std::string>().empty()) {
            answer = AccountAnswer::failure(Enum_ApiError::Code001);
            return;
        }
        work = request["WorkCode"].get<std::string>();
        // The game sends the number's digits alone; anything around them is refused, not trimmed.
        if (work.find_first_not_of("0123456789") != std::string::npos) {
            answer = AccountAnswer::failure(Enum_ApiError::Code002);
            return;
        }
        const std::string desc = request.contains("WorkDesc") ? request["WorkDesc"].get<std::string>() : "";
        const auto member = [&](Member_DataInfo& out) {
            std::vector<std::string> errors;
            const auto outcome = JsonReader::read(desc, out, errors);
            return outcome.record && errors.empty() && AccountFields::recordFits(out);
        };
        std::int32_t number = 0;
        Enum_ApiCode code = Enum_ApiCode::None;
        if (!TestJsonFrom::parse(work, number) || !QelShare::CheckEnum(number, code)) code = Enum_ApiCode::None;
        Member_DataInfo m;
        if (code == Enum_ApiCode::MemberCreate || code == Enum_ApiCode::MemberLogin ||
            code == Enum_ApiCode::MemberSysImg || code == Enum_ApiCode::CheckMemberType ||
            code == Enum_ApiCode::CheckMemberAlias) {
            if (!member(m)) {
                answer = AccountAnswer::failure(Enum_ApiError::M001);
                return;
            }
        }
        if ((code == Enum_ApiCode::MemberCreate || code == Enum_ApiCode::MemberLogin ||
             code == Enum_ApiCode::CheckMemberType) &&
            !idsProven(m, config_.signInKey)) {
            answer =
                AccountAnswer::failure(code == Enum_ApiCode::MemberLogin ? Enum_ApiError::M006 : Enum_ApiError::M004);
            return;
        }
        switch (code) {
            case Enum_ApiCode::MemberCreate:
                answer = accounts_.create(m);
                break;
            case Enum_ApiCode::MemberLogin:
                answer = accounts_.login(m);
                break;
            case Enum_ApiCode::MemberSysImg:
                answer = accounts_.setSysImg(m);
                break;
            case Enum_ApiCode::CheckMemberType:
                answer = accounts_.checkType(m);
                break;
            case Enum_ApiCode::CheckMemberAlias:
                answer = accounts_.checkAlias(m);
                break;
            case Enum_ApiCode::MemberAuthCode:
                answer = accounts_.authCode(desc);
                break;
            case Enum_ApiCode::MemberGameCode: {
                const auto comma = desc.rfind(',');
                if (comma == std::string::npos) {
                    answer = AccountAnswer::failure(Enum_ApiError::GCode001);
                    break;
                }
                const std::string token = desc.substr(0, comma);
                answer = accounts_.gameCode(token, desc.substr(comma + 1), config_.hiddenSwitchCode,
                                            config_.accessCodeAttempts, config_.accessCodeWindowMs, steadyMs());
                // The flag is the server's: it reaches the game with the member record.
                if (std::string reason; answer.ok && !accounts_.openHiddenFeatures(token, reason))
                    answer = AccountAnswer::failure(Enum_ApiError::GCode001);
                break;
            }
            default:
                answer = AccountAnswer::failure(Enum_ApiError::Code002);
        }
    }();

    const bool plain = work.size() <= 2 && work.find_first_not_of("0123456789") == std::string::npos;
    return reply(answer, "work code " + (plain ? work : std::string("?")));
}

std::string WebInterface::reply(const AccountAnswer& answer, const std::string& what) const {
    const DateTime now = config_.clock ? config_.clock() : localNow();
    const std::string outcome = answer.ok ? "ok" : answer.desc.substr(0, answer.desc.find(':'));
    const std::string line = "web interface: " + what + " -> " + outcome;
    if (config_.log)
        config_.log(line);
    else
        engine::Log::debug(line);

    ApiBack_ResultInfo reply;
    reply.result =
        ApiBack_ResultInfo::getApiBack_ResultString(answer.ok ? Enum_ResultItem::OK : Enum_ResultItem::Error);
    reply.time = now.toString();
    reply.desc = answer.desc;
    return JsonWriter::write(reply);
}

}  // namespace server
