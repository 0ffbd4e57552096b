/*
 * Connects a real client link to a messaging host in the same process and lets tests look at both
 * ends of the traffic. An upload goes from the link through the host to ScriptedPlugin, which
 * stores it and may answer, and the link's reports are gathered in a list. Time moves only when a
 * test steps or pumps the engine, and pumping also services the host, so waiting for network
 * traffic has to go through pump. The constructor finishes the connection before a test body
 * starts, and receive can hand the link an event without the network.
 */
#pragma once
// A player of the social panels: the engine headless on the game's own assets with every
// component registered and the layers linked, the server link connected to a messaging host
// whose plug-in records what arrives and answers as a test scripts it, and the member record
// of the player "1001".
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "net/QelPhoton_Manager.h"
#include "platform/messaging/HostKey.h"
#include "platform/services/Services.h"
#include "server/MessagingHost.h"
#include "server/RoomPlugin.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/RealTimePump.h"
#include "tests/support/ShippedSettings.h"
#include "tests/support/TempFolder.h"

namespace socialtest {

using E = Enum_QelEvent;
using S = Enum_EventStatus;

// One callback of the link, kept in order of arrival so that a test can look for a result after
// the fact.
struct Report {
    E event;
    S status;
    std::string text;
};

// A room plug-in that records every event and answers those a test scripted.
struct ScriptedPlugin : server::RoomPlugin {
    using Answer = std::function<platform::EventPayload(const platform::EventPayload&)>;
    // Keyed by event number. An event without an entry is recorded and gets no reply.
    std::map<int, Answer> answers;
    std::vector<std::pair<int, platform::EventPayload>> received;

    void onEvent(server::MessagingHost& host, const std::string&, const server::SessionInfo& sender, int,
                 std::uint8_t code, const platform::EventPayload& payload) override {
        // Recorded before the answer is looked up, so events without a scripted answer are counted
        // too. A reply goes back under the same event number and to the sending session only.
        received.emplace_back(code, payload);
        auto it = answers.find(code);
        if (it != answers.end()) host.sendToSession(sender.id, code, it->second(payload));
    }
    int count(E event) const {
        int n = 0;
        for (const auto& r : received) n += r.first == static_cast<int>(event);
        return n;
    }
};

// The result of the parse is not checked, so the text must be a well-formed GUID.
inline Guid guidOf(const char* text) {
    Guid g;
    Guid::parse(text, g);
    return g;
}

class SocialTest : public testsupport::CleanWorld {
protected:
    // The order matters: the key must exist before its public half enters the settings, the host
    // must be open before its port is known, and the settings must be complete before the services
    // are built from them. Only then can the link connect.
    SocialTest() {
        platform::Settings settings = testsupport::shippedSettings(temp.path() / "data");
        server::HostConfig config;
        config.applicationId = settings.messagingAppId();
        config.key = platform::HostKey::generate();
        settings.set("game_server_public_key", config.key->publicHex());
        host = std::make_unique<server::MessagingHost>(config);
        plugin = std::make_shared<ScriptedPlugin>();
        host->registerPlugin(QelPhoton_Manager::kPluginName, plugin);
        if (!host->open()) throw std::runtime_error("host did not open");
        const std::string address = "127.0.0.1:" + std::to_string(host->port());
        // Each of the three server roles gets the local address, so the connection reaches this
        // host whichever role is chosen.
        for (const char* role : {"production", "review", "development"})
            settings.set(std::string("game_server_") + role, address);
        platform::Services::install(std::make_unique<platform::Services>(settings));
        app::registerAllComponents(engine.registry());
        app::linkLayers();
        engine::GameObject::createRect("main_canvas");
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        // Subscribed before InitConnect, so the report of the connection itself cannot be missed.
        link->QelEventCallBack.add([this](E e, S s, const std::string& t) { reports.push_back({e, s, t}); });
        link->InitConnect();
        EXPECT_TRUE(pump([&] { return reported(E::QelConnect, S::Success); }));
        earth_sql_link::photonLink();
        Member_DataInfo& me = HubContext::member();
        me.gu_id = guidOf("aaaaaaaa-0000-0000-0000-000000001001");
        me.mbr_id = "1001";
        me.mbr_alias = "小農";
        me.mbr_sys_img = "A1";
    }
    // The scene objects, the link among them, go while the host is still open, and the host is
    // closed after them.
    ~SocialTest() override {
        for (engine::GameObject* root : engine.rootObjects()) engine.destroyImmediate(root);
        host->close();
    }

    // Gives up after maxFrames and returns whether the condition was met. The host is serviced
    // from the same loop, so no second thread is needed.
    bool pump(const std::function<bool()>& done, int maxFrames = 600) {
        return testsupport::pumpInRealTime(engine, done, maxFrames, 0, [this] { host->service(1); });
    }
    bool reported(E e, S s) const {
        for (const Report& r : reports)
            if (r.event == e && r.status == s) return true;
        return false;
    }
    // A reply or push from the server, as the link takes it.
    void receive(E e, platform::EventPayload payload) {
        link->onEvent(static_cast<std::uint8_t>(e), payload, platform::kPluginActor);
    }
    // The payloads of the events of this number that reached the plug-in, once `n` have.
    std::vector<platform::EventPayload> sent(E event, int n = 1) {
        // The result of the wait is ignored: after 300 frames the caller gets whatever has
        // arrived, which may be fewer than n or none.
        pump([&] { return plugin->count(event) >= n; }, 300);
        std::vector<platform::EventPayload> out;
        for (const auto& [code, payload] : plugin->received)
            if (code == static_cast<int>(event)) out.push_back(payload);
        return out;
    }
    // The rows of the last upload of this number.
    template <class T> std::vector<T> rowsOf(E event, int n = 1) {
        std::vector<T> rows;
        auto all = sent(event, n);
        if (all.empty()) return rows;
        // Only the newest payload is read, and it must be a list of strings with one JSON record
        // in each. Another payload type makes std::get throw.
        for (const std::string& text : std::get<std::vector<std::string>>(all.back())) {
            JsonSettings settings;
            T row;
            EXPECT_TRUE(settings.readRecord(text, row)) << text;
            rows.push_back(row);
        }
        return rows;
    }

    engine::GameObject* open(const std::string& resource) {
        engine::GameObject* panel = earth_sql::InsUI(resource, true);
        engine.step(2);
        return panel;
    }
    // An empty path means the root itself. A missing object or text gives a message with the path
    // instead of null, so a failed comparison shows where it looked.
    static std::string textAt(engine::GameObject& root, const std::string& path) {
        engine::Transform* t = path.empty() ? root.transform() : root.transform()->find(path);
        auto* text = t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("<no text at " + path + ">");
    }
    // The shown children of a parent, by name.
    static std::vector<std::string> childNames(engine::GameObject* parent) {
        std::vector<std::string> names;
        if (!parent) return names;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            engine::GameObject* g = parent->transform()->child(i)->gameObject();
            // An object marked for destruction can still be among the children until the frame
            // ends, so it is left out along with the inactive ones.
            if (!g->isBeingDestroyed() && g->activeSelf()) names.push_back(g->name());
        }
        return names;
    }

    // Members are destroyed in reverse order: the engine goes before the plug-in and the host, and
    // the folder that holds the settings' data goes last.
    TempFolder temp;
    std::unique_ptr<server::MessagingHost> host;
    std::shared_ptr<ScriptedPlugin> plugin;
    // The clock starts at a fixed moment, 2024-03-01 08:30:15, so texts made from the time can be
    // compared exactly.
    engine::Engine engine{testsupport::manualOptions(1, engine::DateTime::fromParts(2024, 3, 1, 8, 30, 15))};
    QelPhoton_Manager* link = nullptr;
    std::vector<Report> reports;
};

}  // namespace socialtest
