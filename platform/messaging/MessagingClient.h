#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/messaging/HostKey.h"
#include "platform/messaging/MessagingCallbacks.h"
#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/MessagingTypes.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform {

class ClientHandshake;
class SecureSession;

struct MessagingSettings {
    std::string serverAddress = "127.0.0.1";
    std::uint16_t serverPort = 0;
    std::string applicationId;
    std::string appVersion;
    std::map<std::string, std::string> playerProperties;
    // The server's long-term public key (64 hex digits) that the session keys are agreed
    // against; a server that does not hold its secret half never gets past the handshake.
    std::string hostPublicKey;
    // A silent server is given up after this long; also bounds a connection attempt and, once
    // connected, the handshake.
    std::uint32_t timeoutMs = 10000;
    std::size_t maxFrameBytes = protocol::kDefaultMaxFrameBytes;
    // Frames unsealed, with no key exchange: only for measuring what the sealing costs, against
    // a host configured the same way. The game never sets it.
    bool plaintext = false;
};

using MessagingLog = std::function<void(const std::string&)>;

enum class ClientState { Disconnected, Connecting, ConnectedToMaster, InLobby, JoiningRoom, InRoom, LeavingRoom };

// The game's end of the messaging service: one connection to a master server, the lobby,
// one room at a time, events and networked objects. Nothing runs in the background: the game
// calls `service()` once per frame, and every callback is made inside it. Requests return
// false when the client is not in a state to send them; their outcome arrives as callbacks.
class MessagingClient {
public:
    explicit MessagingClient(MessagingSettings settings, MessagingLog log = {});
    ~MessagingClient();
    MessagingClient(const MessagingClient&) = delete;
    MessagingClient& operator=(const MessagingClient&) = delete;

    void addCallbacks(MessagingCallbacks& callbacks);
    void removeCallbacks(MessagingCallbacks& callbacks);

    // Connects to the master server of the settings.
    bool connectUsingSettings();
    // Connects to another master server (the review and development servers) with the same
    // application id and version.
    bool connectToMaster(const std::string& address, std::uint16_t port);
    // Drops the connection at once; `onDisconnected(ClientDisconnect)` follows in `service()`,
    // and a new connection may be started right away.
    void disconnect();
    void service();
    // The socket of the connection, -1 with none: a caller that serves many clients waits for
    // their traffic on it and services only those with something to read.
    int socketHandle() const;

    ClientState state() const { return state_; }
    bool isConnected() const { return state_ != ClientState::Disconnected && state_ != ClientState::Connecting; }
    DisconnectCause disconnectCause() const { return cause_; }
    // "address:port" of the master server connected to last.
    std::string masterAddress() const;
    const std::string& userId() const { return userId_; }
    // The access token the next hellos carry (protocol::kTokenProperty); "" carries none.
    void setToken(std::string token) { token_ = std::move(token); }

    bool joinLobby();
    bool createRoom(const std::string& name, const RoomOptions& options);
    bool joinRoom(const std::string& name);
    bool joinOrCreateRoom(const std::string& name, const RoomOptions& options);
    // By default the player stays known to the room and gets its actor number back on a
    // later join; its networked objects are removed either way.
    bool leaveRoom(bool becomeInactive = true);

    const std::string& roomName() const { return roomName_; }
    int localActor() const { return localActor_; }
    // Everyone in the room, this client included, by actor number.
    const std::map<int, Player>& players() const { return players_; }

    void setSceneSync(bool enabled) { sceneSync_ = enabled; }
    bool sceneSync() const { return sceneSync_; }

    bool raiseEvent(std::uint8_t code, const EventPayload& payload, const RaiseOptions& options);

    // Creates an object for everyone in the room, owned by this client. The caller builds
    // its own copy from the returned record; the others are told by `onObjectCreated`.
    std::optional<NetworkedObject> instantiate(const std::string& resourcePath, const std::array<float, 3>& position,
                                               const std::array<float, 4>& rotation = {0.0f, 0.0f, 0.0f, 1.0f});
    bool remoteCall(int objectId, const std::string& method, RemoteCallTarget target,
                    const std::vector<RemoteCallArgument>& arguments);
    const NetworkedObject* findObject(int objectId) const;
    const std::map<int, NetworkedObject>& objects() const { return objects_; }

private:
    bool connectTo(const std::string& address, std::uint16_t port);
    void teardown();
    void handleConnect();
    void handleDisconnect(std::uint32_t data);
    void handleSealed(std::uint8_t channel, const std::uint8_t* data, std::size_t size);
    void handleFrame(const std::uint8_t* data, std::size_t size);
    void sendHello();
    // Seals and queues the frames gathered since the last pass.
    void sendGathered();
    void protocolFailure(const std::string& what);
    void dropConnection(RefusalCode code, DisconnectCause cause, const std::string& why);
    bool send(const std::vector<std::uint8_t>& bytes, std::uint8_t channel, bool reliable);
    bool requestRoom(protocol::Kind kind, const std::string& name, const RoomOptions* options);
    void clearRoom();
    void notify(const std::function<void(MessagingCallbacks&)>& call);

    MessagingSettings settings_;
    MessagingLog log_;
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    bool transportUp_ = false;
    HostKey::Bytes pinnedKey_{};
    std::unique_ptr<ClientHandshake> handshake_;
    std::unique_ptr<SecureSession> secure_;
    std::chrono::steady_clock::time_point handshakeDeadline_;
    ClientState state_ = ClientState::Disconnected;
    ClientState stateBeforeJoin_ = ClientState::ConnectedToMaster;
    DisconnectCause cause_ = DisconnectCause::None;
    std::string masterHost_;
    std::uint16_t masterPort_ = 0;
    std::string userId_;
    std::string token_;
    std::string roomName_;
    int localActor_ = 0;
    int nextObjectNumber_ = 1;
    std::map<int, Player> players_;
    std::map<int, NetworkedObject> objects_;
    bool sceneSync_ = false;
    std::vector<MessagingCallbacks*> callbacks_;
    std::vector<DisconnectCause> pendingDisconnects_;
};

}  // namespace platform
