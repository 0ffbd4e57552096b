/*
 * Runs a messaging host and its clients inside one test and keeps what they report for later
 * checks. `Testbed` creates the host with a key, registers a recording plug-in and hands out
 * clients that pin that key. Host and clients advance when `pump` services them, and it is then
 * that callbacks fill the `Recorder` and `TestPlugin` lists. A test therefore makes a request,
 * pumps until a condition on those lists holds, and then inspects them. As all of this happens on
 * one thread, the lists need no locking.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/messaging/MessagingClient.h"
#include "server/MessagingHost.h"

// A host on a free loopback port and clients, all serviced from the test's thread.
namespace testbed {

inline constexpr const char* kAppId = "nurufarm-test";

// `order` gives the sequence across kinds of callback, the other lists the details of each kind.
// Events, remote calls and destroyed objects are kept only in their own lists, so `count` finds
// none of them.
struct Recorder : platform::MessagingCallbacks {
    struct Event {
        std::uint8_t code;
        platform::EventPayload payload;
        int sender;
    };
    struct Call {
        int object;
        std::string method;
        std::vector<platform::RemoteCallArgument> arguments;
        int sender;
    };

    std::vector<std::string> order;  // the callbacks by name, in the order they came
    std::vector<std::pair<platform::RefusalCode, std::string>> joinFailures, createFailures;
    std::vector<platform::Player> entered, left;
    std::vector<platform::DisconnectCause> disconnects;
    std::vector<Event> events;
    std::vector<platform::NetworkedObject> created;
    std::vector<int> destroyed;
    std::vector<Call> calls;

    // Counts over the client's whole life, since `order` is never cleared: after a second join
    // `count("joined")` is 2. This client's own leaving is "left", another player's is
    // "playerLeft".
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& entry : order) n += entry == name ? 1 : 0;
        return n;
    }

    void onConnectedToMaster() override { order.push_back("master"); }
    void onJoinedLobby() override { order.push_back("lobby"); }
    void onJoinedRoom() override { order.push_back("joined"); }
    void onCreateRoomFailed(platform::RefusalCode code, const std::string& message) override {
        order.push_back("createFailed");
        createFailures.emplace_back(code, message);
    }
    void onJoinRoomFailed(platform::RefusalCode code, const std::string& message) override {
        order.push_back("joinFailed");
        joinFailures.emplace_back(code, message);
    }
    void onLeftRoom() override { order.push_back("left"); }
    void onPlayerEnteredRoom(const platform::Player& player) override {
        order.push_back("entered");
        entered.push_back(player);
    }
    void onPlayerLeftRoom(const platform::Player& player) override {
        order.push_back("playerLeft");
        left.push_back(player);
    }
    void onDisconnected(platform::DisconnectCause cause) override {
        order.push_back("disconnected");
        disconnects.push_back(cause);
    }
    void onEvent(std::uint8_t code, const platform::EventPayload& payload, int sender) override {
        events.push_back({code, payload, sender});
    }
    void onObjectCreated(const platform::NetworkedObject& object) override {
        order.push_back("objectCreated");
        created.push_back(object);
    }
    void onObjectDestroyed(int id) override { destroyed.push_back(id); }
    void onRemoteCall(int object, const std::string& method, const std::vector<platform::RemoteCallArgument>& arguments,
                      int sender) override {
        calls.push_back({object, method, arguments, sender});
    }
};

// Records what a room's plug-in is told; answers every event to its sender unless told otherwise.
struct TestPlugin : server::RoomPlugin {
    struct Received {
        std::string room;
        server::SessionInfo sender;
        int actor;
        std::uint8_t code;
        platform::EventPayload payload;
    };
    std::vector<Received> received;
    std::vector<std::string> notes;
    // Replace it to script other replies, or set it to `nullptr` to keep the plug-in silent;
    // `onEvent` tests for that before calling.
    std::function<void(server::MessagingHost&, const Received&)> answer = [](server::MessagingHost& host,
                                                                             const Received& event) {
        host.sendToSession(event.sender.id, event.code, event.payload);
    };

    void onEvent(server::MessagingHost& host, const std::string& room, const server::SessionInfo& sender, int actor,
                 std::uint8_t code, const platform::EventPayload& payload) override {
        // Stored before answering, so the answer works on the kept copy. That reference holds only
        // until the next event is appended, which may move the list.
        received.push_back({room, sender, actor, code, payload});
        if (answer) answer(host, received.back());
    }
    void onRoomCreated(server::MessagingHost&, const std::string& room) override { notes.push_back("created " + room); }
    void onPlayerJoined(server::MessagingHost&, const std::string& room, const server::SessionInfo&,
                        const platform::Player& player) override {
        notes.push_back("joined " + room + " " + std::to_string(player.actorNumber));
    }
    void onPlayerLeft(server::MessagingHost&, const std::string& room, const server::SessionInfo&,
                      const platform::Player& player) override {
        // Reads for example "left NuTribe 1 inactive"; without the suffix the player was not
        // marked inactive.
        notes.push_back("left " + room + " " + std::to_string(player.actorNumber) +
                        (player.inactive ? " inactive" : ""));
    }
    void onRoomClosed(server::MessagingHost&, const std::string& room) override { notes.push_back("closed " + room); }
};

// A client pinning `hostKey` (the host's public key in hex).
struct TestClient {
    // The log callback captures `this`, so a `TestClient` must stay at the address where it was
    // built; `Testbed` holds each one through a `unique_ptr` for that.
    TestClient(std::uint16_t port, std::string hostKey, std::uint32_t timeoutMs = 3000, std::string appId = kAppId,
               std::map<std::string, std::string> properties = {})
        : client(settingsFor(port, std::move(hostKey), timeoutMs, std::move(appId), std::move(properties)),
                 [this](const std::string& line) { logLines.push_back(line); }) {
        client.addCallbacks(recorder);
    }

    // Static because it runs in the constructor's initializer list, before `client` exists.
    static platform::MessagingSettings settingsFor(std::uint16_t port, std::string hostKey, std::uint32_t timeoutMs,
                                                   std::string appId, std::map<std::string, std::string> properties) {
        platform::MessagingSettings settings;
        settings.serverPort = port;
        settings.hostPublicKey = std::move(hostKey);
        settings.applicationId = std::move(appId);
        settings.appVersion = "1.0.0";
        settings.timeoutMs = timeoutMs;
        settings.playerProperties = std::move(properties);
        return settings;
    }

    std::vector<std::string> logLines;
    // Declared before `client`, like `logLines`, so that both exist when the client is built and
    // are still there while it is destroyed.
    Recorder recorder;
    platform::MessagingClient client;
};

class Testbed {
public:
    // The application id is always overwritten, while a key or log function already in `config` is
    // kept. Passing a key lets a test give a later host the same identity, which clients that
    // pinned it still accept.
    explicit Testbed(server::HostConfig config = {}) {
        config.applicationId = kAppId;
        if (!config.key) config.key = platform::HostKey::generate();
        // Has to be copied out before `config` is moved into the host, as `publicKey` reads it
        // from here.
        key = *config.key;
        if (!config.log) config.log = [this](const std::string& line) { hostLog.push_back(line); };
        host = std::make_unique<server::MessagingHost>(std::move(config));
        plugin = std::make_shared<TestPlugin>();
        host->registerPlugin("CustomRaiseEventPlugin", plugin);
        // A failure to open does not throw; a test can check `opened`.
        opened = host->open();
    }

    // The client is not connected yet. The returned reference stays valid when more clients are
    // added, because the vector moves only the pointers.
    TestClient& addClient(std::uint32_t timeoutMs = 3000, std::map<std::string, std::string> properties = {}) {
        clients.push_back(
            std::make_unique<TestClient>(host->port(), publicKey(), timeoutMs, kAppId, std::move(properties)));
        return *clients.back();
    }

    // Services host and clients until `done` holds or the time runs out.
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        // The condition is tested after servicing, so even a zero limit or a condition that
        // already holds gets one full round.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            // With `serviceHost` off the clients run on against a host that has gone quiet.
            if (serviceHost) host->service(0);
            // A callback must not call `addClient`, since growing the vector would break this
            // loop.
            for (auto& client : clients) client->client.service();
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // Services for a while so that anything still in flight arrives.
    void settle(std::chrono::milliseconds period = std::chrono::milliseconds(100)) {
        // The condition never holds, so the whole period is used and the result says nothing.
        pump([] { return false; }, period);
    }

    // Connected and in a room of its own name (with the test plug-in).
    TestClient& clientInRoom(const std::string& room, std::map<std::string, std::string> properties = {}) {
        TestClient& client = addClient(3000, std::move(properties));
        client.client.connectUsingSettings();
        // Goes straight from the master to the room, without joining the lobby.
        pump([&] { return client.recorder.count("master") == 1; });
        const int joined = client.recorder.count("joined");
        client.client.joinOrCreateRoom(room, roomOptions());
        pump([&] { return client.recorder.count("joined") == joined + 1; });
        return client;
    }

    static platform::RoomOptions roomOptions(std::uint32_t maxPlayers = 0) {
        platform::RoomOptions options;
        options.maxPlayers = maxPlayers;
        // Must match the name the constructor registers, which is how a room comes to report to
        // `plugin`.
        options.plugins = {"CustomRaiseEventPlugin"};
        return options;
    }

    // The public key that clients pin.
    std::string publicKey() const { return key->publicHex(); }

    std::vector<std::string> hostLog;
    std::optional<platform::HostKey> key;
    std::unique_ptr<server::MessagingHost> host;
    std::shared_ptr<TestPlugin> plugin;
    // Declared after `host`, so the clients are destroyed first, while the host still exists;
    // `hostLog` comes before both because the host's log function writes to it.
    std::vector<std::unique_ptr<TestClient>> clients;
    bool opened = false;
    bool serviceHost = true;
};

}  // namespace testbed
