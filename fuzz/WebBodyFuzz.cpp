// Feeds arbitrary request bodies to the web interface's handling (the HTTP layer only carries
// them), with a store of its own: sign-up, log-in and the account checks run against it. Besides
// crashes, leaks and sanitizer reports it checks that every body gets an answer that reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "model/ApiBack_ResultInfo.h"
#include "model/JsonReader.h"
#include "model/Member_DataInfo.h"
#include "server/GameServerConfig.h"
#include "server/MemberAccounts.h"
#include "server/ServerStore.h"
#include "server/WebInterface.h"

namespace {

struct Interface {
    Interface() {
        const auto file =
            std::filesystem::temp_directory_path() / ("nurufarm-fuzz-web-" + std::to_string(::getpid())) / "server.db";
        std::string error;
        store = server::ServerStore::open(file, "", error);
        if (!store || !store->declare<Member_DataInfo>(error)) std::abort();
        config.webApiSecretKey = "0f0e0d0c-0b0a-4999-8888-777766665555";
        config.hiddenSwitchCode = "abcd";
        config.clock = [] { return DateTime(2026, 12, 20, 10, 0, 0); };
        config.log = [](const std::string&) {};
        accounts = std::make_unique<server::MemberAccounts>(
            *store, server::PasswordHasher(server::PasswordHasher::Strength::Minimum), config.clock);
        web = std::make_unique<server::WebInterface>(config, *accounts);
    }
    server::GameServerConfig config;
    std::unique_ptr<server::ServerStore> store;
    std::unique_ptr<server::MemberAccounts> accounts;
    std::unique_ptr<server::WebInterface> web;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Interface interface;
    const std::string answer = interface.web->handle(std::string(reinterpret_cast<const char*>(data), size));
    ApiBack_ResultInfo reply;
    std::vector<std::string> errors;
    if (!JsonReader::read(answer, reply, errors).record || !errors.empty()) std::abort();
    return 0;
}
