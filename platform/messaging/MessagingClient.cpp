/*
 * Drives one client connection over ENet as a state machine. Requests check state_ and hand a
 * frame to send(); the server's frames arrive in service(), which passes them through
 * handleSealed(), or straight on in plaintext, to handleFrame(), where the state changes and
 * callbacks run. Connecting goes in steps: transport, key exchange unless plaintext, Hello,
 * Welcome. A lost connection goes through teardown(), which frees the host and empties the room,
 * before its cause is reported, either at once inside service() or through pendingDisconnects_ on
 * the next call. Nothing moves unless service() is called regularly.
 */
#include "platform/messaging/MessagingClient.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "platform/messaging/EnetLibrary.h"
#include "platform/messaging/SecureHandshake.h"
#include "platform/messaging/SecureSession.h"
#include "platform/messaging/WireReader.h"
#include "platform/messaging/WireWriter.h"

namespace platform {

namespace {

using protocol::Kind;

// The number the server attaches to its disconnect is a RefusalCode. Codes without a case here,
// unknown numbers included, become DisconnectByServer, so a new code needs a case to be told
// apart.
DisconnectCause causeFromServer(std::uint32_t data) {
    switch (static_cast<RefusalCode>(data)) {
        case RefusalCode::WrongProtocolVersion:
            return DisconnectCause::WrongProtocolVersion;
        case RefusalCode::BadApplicationId:
            return DisconnectCause::BadApplicationId;
        case RefusalCode::ProtocolError:
            return DisconnectCause::ProtocolError;
        case RefusalCode::ServerShutdown:
            return DisconnectCause::ServerShutdown;
        case RefusalCode::KeyMismatch:
            return DisconnectCause::KeyMismatch;
        case RefusalCode::BadSeal:
            return DisconnectCause::BadSeal;
        default:
            return DisconnectCause::DisconnectByServer;
    }
}

}  // namespace

MessagingClient::MessagingClient(MessagingSettings settings, MessagingLog log)
    : settings_(std::move(settings)), log_(std::move(log)) {
    if (!log_) log_ = [](const std::string& line) { std::cerr << "[messaging] " << line << '\n'; };
    ensureEnetInitialized();
}

MessagingClient::~MessagingClient() { teardown(); }

void MessagingClient::addCallbacks(MessagingCallbacks& callbacks) {
    // Adding the same object twice has no effect, so it is called once per notification. Only its
    // address is kept: it has to be removed before it is destroyed.
    if (std::find(callbacks_.begin(), callbacks_.end(), &callbacks) == callbacks_.end())
        callbacks_.push_back(&callbacks);
}

void MessagingClient::removeCallbacks(MessagingCallbacks& callbacks) {
    callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), &callbacks), callbacks_.end());
}

void MessagingClient::notify(const std::function<void(MessagingCallbacks&)>& call) {
    // A callback may add or remove callbacks; one removed meanwhile is not called any more.
    const auto snapshot = callbacks_;
    // The snapshot keeps this loop valid while callbacks_ changes. A target added by a callback is
    // not in it and hears from the next notification on.
    for (MessagingCallbacks* target : snapshot) {
        if (std::find(callbacks_.begin(), callbacks_.end(), target) != callbacks_.end()) call(*target);
    }
}

bool MessagingClient::connectUsingSettings() { return connectTo(settings_.serverAddress, settings_.serverPort); }

bool MessagingClient::connectToMaster(const std::string& address, std::uint16_t port) {
    return connectTo(address, port);
}

// Returns true when the attempt has started, not when it has succeeded. A failure here leaves the
// state Disconnected and queues ConnectFailed for the next service(), so no callback runs inside
// this call. A call while a connection exists returns false and queues nothing.
bool MessagingClient::connectTo(const std::string& address, std::uint16_t port) {
    if (state_ != ClientState::Disconnected) return false;
    masterHost_ = address;
    masterPort_ = port;
    cause_ = DisconnectCause::None;
    // The key is parsed before a socket is opened: without a key to pin, a sealed connection is
    // not even attempted.
    if (!settings_.plaintext) {
        const auto pinned = HostKey::publicFromHex(settings_.hostPublicKey);
        if (!pinned) {
            log_("no host key to pin for " + masterAddress() +
                 " (the server's public key, 64 hex digits, from nurufarm-server --print-public-key)");
            pendingDisconnects_.push_back(DisconnectCause::ConnectFailed);
            return false;
        }
        pinnedKey_ = *pinned;
    }
    ENetAddress target{};
    target.port = port;
    if (enet_address_set_host(&target, address.c_str()) != 0) {
        log_("cannot resolve the master address " + masterAddress());
        pendingDisconnects_.push_back(DisconnectCause::ConnectFailed);
        return false;
    }
    // A null address makes a host that accepts no connections; it has room for one peer, and the
    // zeros leave the bandwidth unlimited.
    host_ = enet_host_create(nullptr, 1, protocol::kChannelCount, 0, 0);
    if (host_ == nullptr) {
        log_("cannot open a client socket");
        pendingDisconnects_.push_back(DisconnectCause::ConnectFailed);
        return false;
    }
    // The extra byte lets a packet just one byte over the limit through ENet, so that
    // handleSealed() can refuse it by name; ENet itself rejects larger ones.
    host_->maximumPacketSize = SecureSession::sealedLimit(settings_.maxFrameBytes) + 1;
    // This only queues the connection request. The outcome comes as a CONNECT or DISCONNECT event
    // in service().
    peer_ = enet_host_connect(host_, &target, protocol::kChannelCount, 0);
    if (peer_ == nullptr) {
        teardown();
        pendingDisconnects_.push_back(DisconnectCause::ConnectFailed);
        return false;
    }
    applyPeerTimeout(peer_, settings_.timeoutMs);
    state_ = ClientState::Connecting;
    return true;
}

// Does nothing without a host, so it may be called at any time. It neither sets cause_ nor
// notifies; callers do that afterwards, when the state is already Disconnected. Frames still
// gathered in secure_ are discarded with it.
void MessagingClient::teardown() {
    if (host_ == nullptr) return;
    // The notice has to go out now, since the host that would send it later is destroyed next.
    // Callers that have dealt with the peer themselves set peer_ to null first.
    if (peer_ != nullptr && transportUp_) enet_peer_disconnect_now(peer_, 0);
    enet_host_destroy(host_);
    host_ = nullptr;
    peer_ = nullptr;
    transportUp_ = false;
    handshake_.reset();
    secure_.reset();
    state_ = ClientState::Disconnected;
    clearRoom();
}

// onDisconnected is not called here but by the next service(), which keeps callbacks inside that
// call even when the game disconnects from elsewhere.
void MessagingClient::disconnect() {
    if (state_ == ClientState::Disconnected) return;
    teardown();
    cause_ = DisconnectCause::ClientDisconnect;
    pendingDisconnects_.push_back(cause_);
}

void MessagingClient::service() {
    // The list is emptied before the callbacks run. If one of them calls connectTo() and that
    // fails at once, the new cause waits for the next service() instead of changing the list being
    // walked.
    auto pending = std::exchange(pendingDisconnects_, {});
    for (DisconnectCause cause : pending) notify([cause](MessagingCallbacks& c) { c.onDisconnected(cause); });
    // Frames gathered since the last pass are queued before enet_host_service(), whose first call
    // then sends them.
    sendGathered();
    ENetEvent event;
    // A callback may disconnect (host_ becomes null) or reconnect (a new host_); either way the
    // loop goes on with whatever host is current.
    while (host_ != nullptr) {
        // A time-out of 0 makes this return at once, so service() does not block a frame of the
        // game.
        const int result = enet_host_service(host_, &event, 0);
        if (result < 0) {
            log_("servicing the connection failed");
            // Tearing down before notifying lets a callback call connectTo() straight away, which
            // insists on the Disconnected state.
            teardown();
            cause_ = DisconnectCause::Timeout;
            notify([](MessagingCallbacks& c) { c.onDisconnected(DisconnectCause::Timeout); });
            break;
        }
        if (result == 0) break;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                handleConnect();
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                handleDisconnect(event.data);
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                // Copy out and destroy first: handling may tear the host down.
                std::vector<std::uint8_t> frame(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
                if (settings_.plaintext) {
                    handleFrame(frame.data(), frame.size());
                } else {
                    handleSealed(event.channelID, frame.data(), frame.size());
                    // Before ENet's next call, which sends what is queued first: what the
                    // callbacks sent leaves at once. (The packet's acknowledgement has gone
                    // already, in the call that received it.)
                    sendGathered();
                }
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    // A server that takes the connection but never finishes the handshake is given up too.
    if (host_ != nullptr && transportUp_ && state_ == ClientState::Connecting &&
        std::chrono::steady_clock::now() >= handshakeDeadline_) {
        dropConnection(RefusalCode::HandshakeTimeout, DisconnectCause::Timeout,
                       "the server did not finish the handshake in time");
    }
    sendGathered();
    // Sends what the callbacks and the last sendGathered() queued, rather than leaving it until
    // the next service().
    if (host_ != nullptr) enet_host_flush(host_);
}

// The handle changes with each connection, because connectTo() opens a new host; -1 means there is
// none.
int MessagingClient::socketHandle() const { return host_ != nullptr ? static_cast<int>(host_->socket) : -1; }

// The transport is up but the state remains Connecting. In plaintext Hello goes out at once;
// otherwise the key offer goes first and Hello waits until handleSealed() has the session keys.
void MessagingClient::handleConnect() {
    transportUp_ = true;
    handshakeDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings_.timeoutMs);
    if (settings_.plaintext) return sendHello();
    handshake_ = std::make_unique<ClientHandshake>();
    // Goes past send(), which refuses frames as long as there is no secure_ session.
    sendFrame(peer_, protocol::kSystemChannel, handshake_->offer(pinnedKey_), true);
}

void MessagingClient::handleSealed(std::uint8_t channel, const std::uint8_t* data, std::size_t size) {
    if (!secure_) {  // the host's first frame: its challenge to the offer sent on connecting
        std::string why;
        const auto keys = handshake_->accept(data, size, pinnedKey_, why);
        // A handshake is good for one answer only, so it is dropped whether or not the challenge
        // was accepted.
        handshake_.reset();
        if (!keys) return protocolFailure(why);
        // The session must exist before sendHello(), because send() would otherwise refuse the
        // Hello. The frame is gathered and leaves with the sendGathered() that service() makes
        // right after this.
        secure_ = std::make_unique<SecureSession>(*keys);
        return sendHello();
    }
    // Checked before opening, so that an oversized packet costs no decryption.
    if (size > SecureSession::sealedLimit(settings_.maxFrameBytes)) return protocolFailure("bad frame size");
    std::vector<std::uint8_t> plain;
    const SecureSession::Failure failure = secure_->open(channel, data, size, plain);
    if (failure != SecureSession::Failure::None) {
        return dropConnection(RefusalCode::BadSeal, DisconnectCause::BadSeal,
                              std::string("refused a frame from the server (") + SecureSession::describe(failure) +
                                  "); dropping the connection");
    }
    // A callback may drop the connection or start another: the rest of the packet is then not
    // this connection's any more.
    const SecureSession* connection = secure_.get();
    const bool read = SecureSession::frames(plain, [&](const std::uint8_t* frame, std::size_t length) {
        handleFrame(frame, length);
        return secure_.get() == connection;
    });
    if (!read) protocolFailure("a sealed packet that is no sequence of frames");
}

// Does nothing in plaintext or before the key exchange is complete. Whether a packet is sent
// reliably follows from its channel, as the frames gathered in it no longer carry their own flag.
void MessagingClient::sendGathered() {
    if (!secure_ || peer_ == nullptr) return;
    for (auto& [channel, packet] : secure_->flush())
        sendFrame(peer_, channel, packet, protocol::isReliableChannel(channel));
}

void MessagingClient::sendHello() {
    WireWriter hello(Kind::Hello);
    // Works on a copy, so the token does not end up in settings_. It replaces a property of the
    // same name that the settings may hold.
    std::map<std::string, std::string> properties = settings_.playerProperties;
    if (!token_.empty()) properties[protocol::kTokenProperty] = token_;
    hello.u16(protocol::kVersion).text(settings_.applicationId).text(settings_.appVersion).properties(properties);
    send(hello.bytes(), protocol::kSystemChannel, true);
}

// A nonzero number is the server's reason. With 0, the cause depends on how far the connection
// got: Timeout if the transport had come up, ConnectFailed if it never did.
void MessagingClient::handleDisconnect(std::uint32_t data) {
    DisconnectCause cause = DisconnectCause::Timeout;
    if (data != 0) {
        cause = causeFromServer(data);
    } else if (!transportUp_) {
        cause = DisconnectCause::ConnectFailed;
    }
    peer_ = nullptr;  // ENet has reset it; nothing more is sent to it
    teardown();
    cause_ = cause;
    log_(std::string("disconnected from ") + masterAddress() + ": " + disconnectCauseName(cause) +
         (cause == DisconnectCause::KeyMismatch ? " (the server is not the one whose key is pinned)" : ""));
    notify([cause](MessagingCallbacks& c) { c.onDisconnected(cause); });
}

// By the time this returns, the connection is gone and callbacks have run, perhaps starting a new
// one. Callers therefore return at once and touch nothing more.
void MessagingClient::protocolFailure(const std::string& what) {
    dropConnection(RefusalCode::ProtocolError, DisconnectCause::ProtocolError,
                   "refused a frame from the server (" + what + "); dropping the connection");
}

// Tells the server the reason, then frees everything, then notifies. The reason is sent
// immediately, because the host does not live long enough to send it later.
void MessagingClient::dropConnection(RefusalCode code, DisconnectCause cause, const std::string& why) {
    log_(why);
    if (peer_ != nullptr) enet_peer_disconnect_now(peer_, static_cast<std::uint32_t>(code));
    // With peer_ null, teardown() does not disconnect a second time with 0 in place of the code.
    peer_ = nullptr;
    teardown();
    cause_ = cause;
    notify([cause](MessagingCallbacks& c) { c.onDisconnected(cause); });
}

// nextObjectNumber_ is left alone, so object numbers carry on in the next room from where they
// stood.
void MessagingClient::clearRoom() {
    roomName_.clear();
    localActor_ = 0;
    players_.clear();
    objects_.clear();
}

// The first byte is the kind, the rest its body. The cases keep one order: read the whole body
// into locals, check finish(), change the members, notify last. A malformed frame thus changes
// nothing before the connection is dropped, and callbacks, which may disconnect or start a
// request, see the new state.
void MessagingClient::handleFrame(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > settings_.maxFrameBytes) return protocolFailure("bad frame size");
    WireReader in(data + 1, size - 1);
    switch (static_cast<Kind>(data[0])) {
        case Kind::Welcome: {
            std::string user = in.text();
            if (!in.finish()) return protocolFailure("welcome");
            userId_ = std::move(user);
            state_ = ClientState::ConnectedToMaster;
            notify([](MessagingCallbacks& c) { c.onConnectedToMaster(); });
            return;
        }
        case Kind::LobbyJoined:
            if (!in.finish()) return protocolFailure("lobby");
            state_ = ClientState::InLobby;
            notify([](MessagingCallbacks& c) { c.onJoinedLobby(); });
            return;
        case Kind::RoomJoined: {
            std::string name = in.text();
            const int actor = in.i32();
            std::map<int, Player> players;
            // in.ok() ends the loop once the reader fails, so a count far larger than the frame
            // can hold does not keep it running. The count itself is read just once.
            for (std::uint32_t k = 0, n = in.u32(); k < n && in.ok(); ++k) {
                Player player = in.player();
                players[player.actorNumber] = std::move(player);
            }
            std::vector<NetworkedObject> present;
            for (std::uint32_t k = 0, n = in.u32(); k < n && in.ok(); ++k) present.push_back(in.object());
            if (!in.finish()) return protocolFailure("room joined");
            roomName_ = std::move(name);
            localActor_ = actor;
            players_ = std::move(players);
            objects_.clear();
            for (const auto& object : present) objects_[object.id] = object;
            state_ = ClientState::InRoom;
            notify([](MessagingCallbacks& c) { c.onJoinedRoom(); });
            // Walks the local list, because a callback may change objects_. If one disconnects,
            // teardown() empties objects_ and the remaining objects are skipped by the check
            // below.
            for (const auto& object : present) {
                if (objects_.count(object.id) == 0) continue;  // gone again inside a callback
                notify([&object](MessagingCallbacks& c) { c.onObjectCreated(object); });
            }
            return;
        }
        case Kind::RoomFailed: {
            const auto operation = static_cast<protocol::RoomOperation>(in.u8());
            const auto code = static_cast<RefusalCode>(in.u8());
            std::string message = in.text();
            if (!in.finish()) return protocolFailure("room failed");
            // Undoes requestRoom(): a refused request made from the lobby returns to InLobby, one
            // made outside it to ConnectedToMaster.
            state_ = stateBeforeJoin_;
            log_(std::string("room request refused: ") + refusalName(code) + " " + message);
            if (operation == protocol::RoomOperation::Create) {
                notify([&](MessagingCallbacks& c) { c.onCreateRoomFailed(code, message); });
            } else {
                notify([&](MessagingCallbacks& c) { c.onJoinRoomFailed(code, message); });
            }
            return;
        }
        case Kind::RoomLeft:
            if (!in.finish()) return protocolFailure("room left");
            // Emptied before the callbacks, so onLeftRoom() already sees no room, players or
            // objects.
            clearRoom();
            state_ = ClientState::ConnectedToMaster;
            notify([](MessagingCallbacks& c) { c.onLeftRoom(); });
            // If onLeftRoom() has requested another room or disconnected, the state has moved on
            // and onConnectedToMaster() would be untrue. A joinLobby() there does not change the
            // state yet, so the call is still made.
            if (state_ == ClientState::ConnectedToMaster)
                notify([](MessagingCallbacks& c) { c.onConnectedToMaster(); });
            return;
        case Kind::PlayerEntered: {
            Player player = in.player();
            if (!in.finish()) return protocolFailure("player entered");
            // After leaveRoom() the state is LeavingRoom while room frames may still be on their
            // way. They are checked for form but otherwise ignored.
            if (state_ != ClientState::InRoom) return;
            players_[player.actorNumber] = player;
            notify([&player](MessagingCallbacks& c) { c.onPlayerEnteredRoom(player); });
            return;
        }
        case Kind::PlayerLeft: {
            const int actor = in.i32();
            const bool inactive = in.u8() != 0;
            if (!in.finish()) return protocolFailure("player left");
            const auto found = players_.find(actor);
            if (state_ != ClientState::InRoom || found == players_.end()) return;
            // A copy, because the entry may be erased before the callbacks get the player. An
            // inactive player stays in players_ with the flag set; one who is gone is removed.
            Player player = found->second;
            player.inactive = inactive;
            if (inactive) {
                found->second.inactive = true;
            } else {
                players_.erase(found);
            }
            notify([&player](MessagingCallbacks& c) { c.onPlayerLeftRoom(player); });
            return;
        }
        case Kind::ObjectCreated: {
            NetworkedObject object = in.object();
            if (!in.finish()) return protocolFailure("object created");
            if (state_ != ClientState::InRoom) return;
            objects_[object.id] = object;
            notify([&object](MessagingCallbacks& c) { c.onObjectCreated(object); });
            return;
        }
        case Kind::ObjectDestroyed: {
            const int id = in.i32();
            if (!in.finish()) return protocolFailure("object destroyed");
            // An unknown id passes without a callback. Objects are kept until RoomLeft, so
            // destructions are still reported while leaving.
            if (objects_.erase(id) == 0) return;
            notify([id](MessagingCallbacks& c) { c.onObjectDestroyed(id); });
            return;
        }
        case Kind::Event: {
            const std::uint8_t code = in.u8();
            const int sender = in.i32();
            EventPayload payload = in.payload();
            if (!in.finish()) return protocolFailure("event");
            notify([&](MessagingCallbacks& c) { c.onEvent(code, payload, sender); });
            return;
        }
        case Kind::RemoteCallDelivery: {
            const int objectId = in.i32();
            std::string method = in.text();
            const int sender = in.i32();
            std::vector<RemoteCallArgument> arguments = in.arguments();
            if (!in.finish()) return protocolFailure("remote call");
            // objectId is passed on without a lookup, so a callback that calls findObject() with
            // it must be ready for null.
            if (state_ != ClientState::InRoom) return;
            notify([&](MessagingCallbacks& c) { c.onRemoteCall(objectId, method, arguments, sender); });
            return;
        }
        // An unknown kind ends the connection, so a new kind needs its case here before a server
        // may send it.
        default:
            return protocolFailure("unknown kind " + std::to_string(data[0]));
    }
}

std::string MessagingClient::masterAddress() const { return masterHost_ + ":" + std::to_string(masterPort_); }

// True means the frame was taken, not that it arrived. In plaintext it goes to ENet at once; in a
// sealed session it is usually gathered in secure_ until sendGathered().
bool MessagingClient::send(const std::vector<std::uint8_t>& bytes, std::uint8_t channel, bool reliable) {
    if (peer_ == nullptr || !transportUp_) return false;
    if (bytes.size() > settings_.maxFrameBytes) {
        log_("frame of " + std::to_string(bytes.size()) + " bytes is over the limit; not sent");
        return false;
    }
    if (settings_.plaintext) return sendFrame(peer_, channel, bytes, reliable);
    // Nothing but the key offer ever leaves unsealed; the frames of one pass go out together
    // when the client is next serviced.
    if (!secure_) return false;
    // add() returns a batch when one has to leave now, and that is sealed and sent here. The limit
    // allows for kLengthBytes on top of maxFrameBytes, so a frame of the largest size still fits
    // with its length.
    if (auto full = secure_->add(channel, bytes, settings_.maxFrameBytes + SecureSession::kLengthBytes))
        return sendFrame(peer_, channel, secure_->seal(channel, full->data(), full->size()), reliable);
    return true;
}

// The state changes when LobbyJoined arrives, not here.
bool MessagingClient::joinLobby() {
    if (state_ != ClientState::ConnectedToMaster) return false;
    return send(WireWriter(Kind::JoinLobby).bytes(), protocol::kSystemChannel, true);
}

// The three room requests differ in kind and in whether options follow the name. JoiningRoom
// blocks a second request until the server answers.
bool MessagingClient::requestRoom(Kind kind, const std::string& name, const RoomOptions* options) {
    if (state_ != ClientState::ConnectedToMaster && state_ != ClientState::InLobby) return false;
    WireWriter out(kind);
    out.text(name);
    if (options != nullptr) out.roomOptions(*options);
    if (!send(out.bytes(), protocol::kSystemChannel, true)) return false;
    // Set only after send() has succeeded; otherwise the client would wait in JoiningRoom for an
    // answer to a request that was never made.
    stateBeforeJoin_ = state_;
    state_ = ClientState::JoiningRoom;
    return true;
}

bool MessagingClient::createRoom(const std::string& name, const RoomOptions& options) {
    return requestRoom(Kind::CreateRoom, name, &options);
}

bool MessagingClient::joinRoom(const std::string& name) { return requestRoom(Kind::JoinRoom, name, nullptr); }

bool MessagingClient::joinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return requestRoom(Kind::JoinOrCreateRoom, name, &options);
}

// Room, players and objects remain readable until RoomLeft arrives, but requests that need InRoom
// are refused from here on.
bool MessagingClient::leaveRoom(bool becomeInactive) {
    if (state_ != ClientState::InRoom) return false;
    WireWriter out(Kind::LeaveRoom);
    out.u8(becomeInactive ? 1 : 0);
    if (!send(out.bytes(), protocol::kSystemChannel, true)) return false;
    state_ = ClientState::LeavingRoom;
    return true;
}

bool MessagingClient::raiseEvent(std::uint8_t code, const EventPayload& payload, const RaiseOptions& options) {
    if (state_ != ClientState::InRoom) return false;
    WireWriter out(Kind::RaiseEvent);
    out.u8(code).u8(static_cast<std::uint8_t>(options.receivers));
    // The count is written even when it is 0, since it tells the reader where the payload begins.
    out.u32(static_cast<std::uint32_t>(options.targetActors.size()));
    for (int actor : options.targetActors) out.i32(actor);
    out.payload(payload);
    // Flag and channel must agree: in a sealed session the flag counts only for a batch that
    // leaves at once, while sendGathered() goes by the channel.
    return options.reliable ? send(out.bytes(), protocol::kReliableChannel, true)
                            : send(out.bytes(), protocol::kUnreliableChannel, false);
}

// Creates the object without waiting for the server: the id comes from a range that belongs to
// this actor, so clients with different actor numbers cannot pick the same one.
std::optional<NetworkedObject> MessagingClient::instantiate(const std::string& resourcePath,
                                                            const std::array<float, 3>& position,
                                                            const std::array<float, 4>& rotation) {
    if (state_ != ClientState::InRoom) return std::nullopt;
    NetworkedObject object;
    object.ownerActor = localActor_;
    object.resourcePath = resourcePath;
    object.position = position;
    object.rotation = rotation;
    // Tries each number of the range at most once. If kObjectIdsPerActor were 1000, actor 2 with
    // number 7 would get id 2007, and after 999 the next number would be 999 % 999 + 1 = 1. Number
    // 0 is thus not reached by counting on, and an id still 0 after the loop means that none was
    // free.
    for (int tries = 1; tries < protocol::kObjectIdsPerActor; ++tries) {
        const int candidate = localActor_ * protocol::kObjectIdsPerActor + nextObjectNumber_;
        nextObjectNumber_ = nextObjectNumber_ % (protocol::kObjectIdsPerActor - 1) + 1;
        if (objects_.count(candidate) == 0) {
            object.id = candidate;
            break;
        }
    }
    if (object.id == 0) {
        log_("no free networked-object id left for actor " + std::to_string(localActor_));
        return std::nullopt;
    }
    WireWriter out(Kind::Instantiate);
    out.object(object);
    if (!send(out.bytes(), protocol::kSystemChannel, true)) return std::nullopt;
    // Stored only once the frame was taken, so a refused send leaves no object that others will
    // not hear of.
    objects_[object.id] = object;
    return object;
}

bool MessagingClient::remoteCall(int objectId, const std::string& method, RemoteCallTarget target,
                                 const std::vector<RemoteCallArgument>& arguments) {
    if (state_ != ClientState::InRoom) return false;
    WireWriter out(Kind::RemoteCall);
    out.i32(objectId).text(method).u8(static_cast<std::uint8_t>(target)).arguments(arguments);
    // Uses the same reliable channel as instantiate(), so a call on a new object cannot overtake
    // its creation.
    return send(out.bytes(), protocol::kSystemChannel, true);
}

// The pointer leads into objects_ and ends with its entry; do not keep it across service() or
// disconnect(), which may remove that.
const NetworkedObject* MessagingClient::findObject(int objectId) const {
    const auto found = objects_.find(objectId);
    return found == objects_.end() ? nullptr : &found->second;
}

}  // namespace platform
