// Feeds arbitrary event payloads to the game server's plug-in, as a client in a room raises them:
// the first byte is the event number, the second the payload's form (a text, a list of texts cut
// at newlines, or nothing) and whether the session is bound to a member, the rest its content, in
// which "$ME" stands for the member's GUID.
// The plug-in answers on its own worker with a store, a member and the shipped catalogue of its
// own. Besides crashes, leaks and sanitizer reports it checks that no request fails by throwing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/Member_DataInfo.h"
#include "server/Catalogue.h"
#include "server/GamePlugin.h"
#include "server/GameServer.h"
#include "server/GameServerConfig.h"
#include "server/MemberAccounts.h"
#include "server/MessagingHost.h"
#include "server/ServerStore.h"

namespace {

struct Server {
    Server() {
        const auto file = std::filesystem::temp_directory_path() /
                          ("nurufarm-fuzz-events-" + std::to_string(::getpid())) / "server.db";
        std::string error;
        store = server::ServerStore::open(file, "", error);
        if (!store || !server::GameServer::declareTables(*store, error)) std::abort();
        std::vector<std::string> problems;
        if (!catalogue.load(std::filesystem::path(NURUFARM_SOURCE_DIR) / "assets" / "data", problems)) std::abort();
        config.clock = [] { return DateTime(2026, 12, 20, 10, 0, 0); };
        // A request that throws is answered by the worker's catch, which says so here.
        config.log = [](const std::string& line) {
            if (line.rfind("game plug-in: event ", 0) == 0 && line.find(" failed") != std::string::npos) std::abort();
        };
        accounts = std::make_unique<server::MemberAccounts>(
            *store, server::PasswordHasher(server::PasswordHasher::Strength::Minimum), config.clock);
        Member_DataInfo guest;
        guest.mbr_alias = "測試";
        guest.mbr_sys_img = "A0";
        guest.login_method = static_cast<std::int32_t>(Member_DataInfo::Enum_LoginMethod::Guest);
        const server::AccountAnswer made = accounts->create(guest);
        if (!made.ok) std::abort();
        token = made.desc;
        const auto me = accounts->byToken(token);
        if (!me) std::abort();
        member = me->gu_id.toString();
        host = std::make_unique<server::MessagingHost>(server::HostConfig{});
    }
    server::GameServerConfig config;
    std::unique_ptr<server::ServerStore> store;
    server::Catalogue catalogue;
    std::unique_ptr<server::MemberAccounts> accounts;
    std::unique_ptr<server::MessagingHost> host;
    std::string token;
    std::string member;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server s;
    if (size < 2) return 0;
    std::string content(reinterpret_cast<const char*>(data) + 2, size - 2);
    for (std::size_t at; (at = content.find("$ME")) != std::string::npos;) content.replace(at, 3, s.member);
    platform::EventPayload payload;
    switch (data[1] % 3) {
        case 0:
            payload = content;
            break;
        case 1: {
            std::vector<std::string> texts;
            std::size_t from = 0;
            for (std::size_t at; (at = content.find('\n', from)) != std::string::npos; from = at + 1)
                texts.push_back(content.substr(from, at - from));
            texts.push_back(content.substr(from));
            payload = std::move(texts);
            break;
        }
        default:
            break;
    }
    // A plug-in of its own for each input, so that its worker has answered everything when it
    // stops; the store and the member stay.
    server::GamePlugin plugin(s.config, *s.store, *s.accounts, s.catalogue);
    server::SessionInfo session;
    session.id = 1;
    plugin.onSessionOpened(*s.host, session, (data[1] & 0x80) ? std::string() : s.token);
    plugin.onEvent(*s.host, "努嚕", session, 1, data[0], payload);
    plugin.stop();
    plugin.tick(*s.host, 0);
    return 0;
}
