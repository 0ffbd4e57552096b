/*
 * Sets up a QelPhoton_Manager with its services and neighbours, and records what it reports. A
 * test can feed the link directly through receive(), or start a host and let pump() carry real
 * traffic. With a host, an event goes from the link to ScriptedPlugin, whose answer returns to the
 * sender's session and reaches the link while frames are pumped. Reports end up in `reports`, and
 * data for other subsystems lands in Holders. The set-up order matters: the host is opened before
 * its port is written to the settings, and the settings are complete before the services are built
 * from them.
 */
#pragma once
// The server link in a headless world: manual clocks, a fresh data folder, a recording
// subscriber on the status callback, recording holders for the later subsystems, and (for
// the tests that need a room) a messaging host on a free loopback port whose plug-in is
// scripted by the test.
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "model/AppRecord.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/ChatBoxPort.h"
#include "net/ports/MoldingShopPort.h"
#include "net/ports/NuTripeGetPlayerDataPort.h"
#include "net/ports/PlayCountCheckPort.h"
#include "net/ports/ScanCameraPort.h"
#include "net/ports/UI_FriendChatPort.h"
#include "net/ports/UI_FriendListPort.h"
#include "platform/services/Services.h"
#include "server/MessagingHost.h"
#include "server/RoomPlugin.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/RealTimePump.h"
#include "tests/support/ShippedSettings.h"

namespace linktest {

// Memberwise equality lets a test compare event, status and text in a single expectation.
struct Report {
    Enum_QelEvent event;
    Enum_EventStatus status;
    std::string text;
    bool operator==(const Report&) const = default;
};

// The last reports, for failure messages.
inline std::string tail(const std::vector<Report>& reports, std::size_t n = 6);

// GoogleTest finds this operator through the namespace and uses it to print a Report when a
// comparison fails. Event and status appear as their numbers.
inline std::ostream& operator<<(std::ostream& out, const Report& r) {
    return out << "(" << static_cast<int>(r.event) << ", " << static_cast<int>(r.status) << ", " << r.text << ")";
}

// The size is compared before subtracting because the type is unsigned: 8 reports with n = 6 start
// at index 2, while 4 reports start at 0 instead of wrapping round to a huge index.
inline std::string tail(const std::vector<Report>& reports, std::size_t n) {
    std::ostringstream out;
    for (std::size_t i = reports.size() > n ? reports.size() - n : 0; i < reports.size(); ++i) out << reports[i] << " ";
    return out.str();
}

// One object plays all seven neighbours. The accessors return references to the fields, so
// whatever the link writes through a port can be read here directly by the test.
struct Holders : UI_FriendListPort,
                 UI_FriendChatPort,
                 ChatBoxPort,
                 MoldingShopPort,
                 ScanCameraPort,
                 NuTripeGetPlayerDataPort,
                 PlayCountCheckPort {
    std::vector<std::string> players;
    std::vector<Member_FriendInfo> friends;
    Member_DataInfo searched;
    std::vector<Chat_PrivateInfo> chats;
    std::vector<Chat_PublicInfo> publicChats;
    std::vector<Sys_Mascot_Skin> skins;
    Sys_Work_Event workEvent;
    // These three start without a value, so a test can tell "nothing arrived" from "an empty list
    // arrived".
    std::optional<Member_Item> item;
    std::optional<std::vector<Member_HouseSkin>> houseSkins;
    std::optional<std::vector<Member_House_Item>> houseItems;
    Member_Play_Count playCount;

    std::vector<std::string>& PlayerList() override { return players; }
    std::vector<Member_FriendInfo>& GetFriends() override { return friends; }
    Member_DataInfo& _SearchFriend() override { return searched; }
    std::vector<Chat_PrivateInfo>& friendChats() override { return chats; }
    std::vector<Chat_PublicInfo>& chatInfos() override { return publicChats; }
    std::vector<Sys_Mascot_Skin>& Mascot_Skins() override { return skins; }
    Sys_Work_Event& GetEvent() override { return workEvent; }
    std::optional<Member_Item>& M_Item() override { return item; }
    std::optional<std::vector<Member_HouseSkin>>& M_HouseSkin() override { return houseSkins; }
    std::optional<std::vector<Member_House_Item>>& M_House_Items() override { return houseItems; }
    Member_Play_Count& GetPlay_Count() override { return playCount; }

    // Each `this` converts to the port type its slot asks for. The slots keep pointers to this
    // object, so it has to live as long as the link may use them.
    void install() { QelPhoton_Manager::neighbours = {this, this, this, this, this, this, this}; }
};

// A room plug-in that answers by event number; events without an answer are only recorded.
struct ScriptedPlugin : server::RoomPlugin {
    using Answer =
        std::function<void(server::MessagingHost&, const server::SessionInfo&, const platform::EventPayload&)>;
    std::map<int, Answer> answers;
    // Kept in order of arrival with the payload, so a test can check what was sent and in which
    // sequence.
    std::vector<std::pair<int, platform::EventPayload>> received;

    void onEvent(server::MessagingHost& host, const std::string&, const server::SessionInfo& sender, int,
                 std::uint8_t code, const platform::EventPayload& payload) override {
        // Recorded before the lookup, so an event counts even if it has no answer or its answer
        // does something unexpected.
        received.emplace_back(code, payload);
        auto it = answers.find(code);
        if (it != answers.end()) it->second(host, sender, payload);
    }
    // Answers `code` with a fixed payload.
    void reply(int code, platform::EventPayload payload) {
        // The payload is captured by value, so each event with this code gets the same answer,
        // sent to the asking session under the same code. A second reply() for a code replaces the
        // first. Incoming codes are one byte, so a key above 255 would never be looked up.
        answers[code] = [code, payload](server::MessagingHost& host, const server::SessionInfo& s,
                                        const platform::EventPayload&) {
            host.sendToSession(s.id, static_cast<std::uint8_t>(code), payload);
        };
    }
    // Each comparison adds 0 or 1, which gives the number of events received with this code.
    int count(int code) const {
        int n = 0;
        for (const auto& r : received) n += r.first == code;
        return n;
    }
};

// The engine clock starts at the same moment that envelope() in FakeGameServer.h writes as the
// server's time, so the two agree at the start.
inline engine::EngineOptions options() {
    return testsupport::manualOptions(1, engine::DateTime::fromParts(2024, 3, 1, 8, 30, 15), NURUFARM_TEST_DATA);
}

class LinkTest : public testsupport::CleanWorld {
protected:
    // Without a host, `host` and `plugin` stay null and the test drives the link through receive()
    // or post(). `configure` runs after the defaults and the host's addresses, so it can override
    // any of them.
    explicit LinkTest(bool withHost = false, const std::function<void(platform::Settings&)>& configure = {}) {
        // The configured key: the packaged database in the asset folder is encrypted under it.
        platform::Settings settings = testsupport::shippedSettings(temp.path() / "data");
        settings.set("request_timeout_seconds", "30");
        if (withHost) {
            server::HostConfig config;
            config.applicationId = settings.messagingAppId();
            config.key = platform::HostKey::generate();
            // The key is generated anew for each host, so its public half has to be handed to the
            // link through the settings.
            settings.set("game_server_public_key", config.key->publicHex());
            host = std::make_unique<server::MessagingHost>(config);
            plugin = std::make_shared<ScriptedPlugin>();
            host->registerPlugin(QelPhoton_Manager::kPluginName, plugin);
            // A constructor cannot use ASSERT_ macros because they return from the function. The
            // exception makes GoogleTest fail this test instead.
            if (!host->open()) throw std::runtime_error("host did not open");
            const std::string address = "127.0.0.1:" + std::to_string(host->port());
            // All three addresses lead to the same host, so the test works whichever one the link
            // picks.
            settings.set("game_server_production", address);
            settings.set("game_server_review", address);
            settings.set("game_server_development", address);
        }
        if (configure) configure(settings);
        platform::Services::install(std::make_unique<platform::Services>(settings));
        holders.install();
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        subscription = link->QelEventCallBack.add([this](Enum_QelEvent e, Enum_EventStatus s, const std::string& t) {
            reports.push_back({e, s, t});
        });
    }
    ~LinkTest() override {
        // The link goes first, while everything it refers to still exists. Members are destroyed
        // in reverse order, so `reports` and `holders` would otherwise be gone before the engine,
        // and a late report from the link would write into a dead vector.
        engine.destroyImmediate(link->gameObject());
        if (host) host->close();
    }

    // Frames of the engine, with the host serviced between them, until `done` or a bound. Each
    // frame advances the engine clock by the real time it took, so that request time-outs mean
    // what they say however slow the machine is.
    bool pump(const std::function<bool()>& done, int maxFrames = 600) {
        return testsupport::pumpInRealTime(engine, done, maxFrames, 0, [this] {
            if (host) host->service(1);
        });
    }
    // Order and number of the reports are ignored; a test that cares about them reads `reports`
    // itself.
    bool reported(Enum_QelEvent e, Enum_EventStatus s) const {
        for (const Report& r : reports)
            if (r.event == e && r.status == s) return true;
        return false;
    }
    // Calls the link's handler at once, without host or frames. The sender defaults to the
    // plug-in; pass another actor number to imitate a message from a player.
    void receive(Enum_QelEvent e, platform::EventPayload payload, int sender = platform::kPluginActor) {
        link->onEvent(static_cast<std::uint8_t>(e), payload, sender);
    }
    // Writes through the installed services, so call it once the fixture is constructed and before
    // the link is made to read the record.
    void saveAppRecord(const std::string& token, const std::string& version = "1.0") {
        AppRecordClass record;
        record.QELtoken = token;
        record.SQLiteVersion = version;
        AppRecord(platform::Services::current().saveStore).setAppRecord(record);
    }

    // Declared first and so destroyed last, after the host and the engine that may still use files
    // in it.
    TempFolder temp;
    std::unique_ptr<server::MessagingHost> host;
    std::shared_ptr<ScriptedPlugin> plugin;
    engine::Engine engine{options()};
    Holders holders;
    QelPhoton_Manager* link = nullptr;
    QelEventCallBack::Subscription subscription = 0;
    std::vector<Report> reports;
};

}  // namespace linktest
