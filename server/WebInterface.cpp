#include "server/WebInterface.h"

#include <httplib.h>

#include <chrono>
#include <thread>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include "engine/Log.h"
#include "model/JsonReader.h"

namespace server {
namespace {

enum class WorkCode {
  MemberCreate = 1,
  MemberLogin = 2,
  MemberSysImg = 5,
  MemberGameCode = 6,
  MemberAuthCode = 7,
  CheckMemberType = 8,
  CheckMemberAlias = 9,
};

bool sameSecret(const std::string& a, const std::string& b) {
  return !b.empty() && a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::int64_t steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

WebInterface::WebInterface(const GameServerConfig& config, MemberAccounts& accounts)
    : config_(config), accounts_(accounts) {}

WebInterface::~WebInterface() { stop(); }

bool WebInterface::start(std::string& error) {
  http_ = std::make_unique<httplib::Server>();
  http_->Post("/api/game", [this](const httplib::Request& request, httplib::Response& response) {
    response.set_content(handle(request.body), "application/json; charset=utf-8");
  });
  const int port = config_.webPort == 0 ? http_->bind_to_any_port(config_.address)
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
  const DateTime now = config_.clock ? config_.clock() : localNow();
  AccountAnswer answer;
  std::string work = "?";
  [&] {
    if (body.empty()) {
      answer = AccountAnswer::failure(WebApiError::Arg001);
      return;
    }
    const auto request = nlohmann::json::parse(body, nullptr, false);
    if (!request.is_object()) {
      answer = AccountAnswer::failure(request.is_discarded() ? WebApiError::Arg002 : WebApiError::Arg001);
      return;
    }
    for (const auto& [name, value] : request.items()) {
      if ((name != "SecretKey" && name != "WorkCode" && name != "WorkDesc") || !value.is_string()) {
        answer = AccountAnswer::failure(WebApiError::Arg002);
        return;
      }
    }
    if (!request.contains("SecretKey")) {
      answer = AccountAnswer::failure(WebApiError::Key002);
      return;
    }
    if (!sameSecret(request["SecretKey"].get<std::string>(), config_.webApiSecretKey)) {
      answer = AccountAnswer::failure(WebApiError::Key001);
      return;
    }
    if (!request.contains("WorkCode") || request["WorkCode"].get<std::string>().empty()) {
      answer = AccountAnswer::failure(WebApiError::Code001);
      return;
    }
    work = request["WorkCode"].get<std::string>();
    const std::string desc = request.contains("WorkDesc") ? request["WorkDesc"].get<std::string>() : "";
    const auto member = [&](Member_DataInfo& out) {
      std::vector<std::string> errors;
      const auto outcome = JsonReader::read(desc, out, errors);
      return outcome.record && errors.empty();
    };
    Member_DataInfo m;
    if (work == "1" || work == "2" || work == "5" || work == "8" || work == "9") {
      if (!member(m)) {
        answer = AccountAnswer::failure(WebApiError::M001);
        return;
      }
    }
    switch (work.size() == 1 ? work[0] - '0' : 0) {
      case static_cast<int>(WorkCode::MemberCreate): answer = accounts_.create(m); break;
      case static_cast<int>(WorkCode::MemberLogin): answer = accounts_.login(m); break;
      case static_cast<int>(WorkCode::MemberSysImg): answer = accounts_.setSysImg(m); break;
      case static_cast<int>(WorkCode::CheckMemberType): answer = accounts_.checkType(m); break;
      case static_cast<int>(WorkCode::CheckMemberAlias): answer = accounts_.checkAlias(m); break;
      case static_cast<int>(WorkCode::MemberAuthCode): answer = accounts_.authCode(desc); break;
      case static_cast<int>(WorkCode::MemberGameCode): {
        const auto comma = desc.rfind(',');
        if (comma == std::string::npos) {
          answer = AccountAnswer::failure(WebApiError::GCode001);
          break;
        }
        answer = accounts_.gameCode(desc.substr(0, comma), desc.substr(comma + 1), config_.hiddenSwitchCode,
                                    config_.accessCodeAttempts, config_.accessCodeWindowMs, steadyMs());
        break;
      }
      default: answer = AccountAnswer::failure(WebApiError::Code002);
    }
  }();

  const std::string outcome = answer.ok ? "ok" : answer.desc.substr(0, answer.desc.find(':'));
  const bool plain = work.size() <= 2 && work.find_first_not_of("0123456789") == std::string::npos;
  const std::string line = "web interface: work code " + (plain ? work : std::string("?")) + " -> " + outcome;
  if (config_.log) config_.log(line);
  else engine::Log::debug(line);

  nlohmann::ordered_json reply;
  reply["result"] = answer.ok ? "ok" : "error";
  reply["time"] = now.toString();
  reply["desc"] = answer.desc;
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace server
