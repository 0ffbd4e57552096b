/*
 * Serves the clients in passes: takeEvents() takes a socket's events and handles each under
 * logic_, then endPass() applies timeouts and queues what is left to send. A received packet goes
 * through onPacket(), which opens its seal, onFrame(), which checks each frame's size, and
 * route(), which picks the handshake or the rooms. A part that refuses returns a refusal, which
 * ends in drop(). Answers are queued with the lock held and sent after it is released. The send
 * methods and lookups take no lock themselves, so they belong inside a pass.
 */
#include "server/MessagingHost.h"

#include <optional>
#include <utility>

#include "platform/messaging/EnetLibrary.h"
#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/SecureSession.h"
#include "platform/messaging/WireReader.h"
#include "platform/messaging/WireWriter.h"

namespace server {

using platform::RefusalCode;
using platform::protocol::Kind;
using Phase = HostSessions::Phase;

// The parts are built in the order the header declares them, so config_ comes first, and they take
// it rather than the moved-from parameter. plugins_ gets the host before the sessions and rooms
// exist, so it must not call back while being built.
MessagingHost::MessagingHost(HostConfig config)
    : config_(std::move(config)),
      sockets_(config_),
      plugins_(config_, *this),
      sessions_(config_, sockets_),
      handshake_(config_, sessions_, plugins_),
      rooms_(config_, sessions_, plugins_) {}

MessagingHost::~MessagingHost() { close(); }

void MessagingHost::wake() {
    if (sockets_.count() > 0) sockets_.wake(0);
}

void MessagingHost::registerPlugin(const std::string& name, std::shared_ptr<RoomPlugin> plugin) {
    plugins_.add(name, std::move(plugin));
}

bool MessagingHost::open() {
    if (isOpen()) return true;
    if (!config_.plaintext && !config_.key) {
        config_.logLine("no host key: the host does not open without one");
        return false;
    }
    return sockets_.open();
}

// The sessions go first, while the sockets can still carry the notice to the clients. logic_ is
// not taken here, so no pass may be running in another thread.
void MessagingHost::close() {
    sessions_.shutDown();
    rooms_.clear();
    sockets_.close();
}

bool MessagingHost::takeEvents(std::size_t socket) {
    ENetEvent event;
    int taken = 0;
    // The count is tested first, so that after 64 events no further one is taken off the socket
    // and lost. Exactly 64 waiting events also give true, at the cost of a next pass that may find
    // nothing.
    for (; taken < kEventsPerPass && sockets_.receive(socket, event); ++taken) {
        // Worked out before the lock is taken; used only if its session is still waiting for one.
        std::optional<HostHandshake::KeyAnswer> keyAnswer;
        if (event.type == ENET_EVENT_TYPE_RECEIVE)
            keyAnswer = handshake_.answerAhead(event.packet->data, event.packet->dataLength);
        {
            std::lock_guard lock(logic_);
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    sessions_.connect(event.peer, socket);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    onDisconnect(event.peer);
                    break;
                case ENET_EVENT_TYPE_RECEIVE: {
                    Session* session = sessions_.of(event.peer);
                    if (session != nullptr && session->phase != Phase::Closing) {
                        onPacket(*session, event.channelID, event.packet->data, event.packet->dataLength,
                                 keyAnswer ? &*keyAnswer : nullptr);
                    }
                    // Queued within the lock, so that the drain() below finds the answers. What a
                    // connect or disconnect gathers waits for the next packet or for endPass().
                    sessions_.sendAllGathered();
                    break;
                }
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
        }
        // ENet leaves a received packet to its receiver, so it is freed here even when no session
        // took it, and only after onPacket(), which reads from its buffer.
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        // Before ENet's next call, which sends what is queued first: the answers leave at once.
        // Their requests' acknowledgements have gone already; ENet sends them in the call that
        // receives the requests, before it hands them over.
        sockets_.drain(socket);
    }
    return taken == kEventsPerPass;
}

bool MessagingHost::service(int timeoutMs) {
    if (!isOpen()) return false;
    if (timeoutMs > 0) sockets_.waitForTraffic(0, sockets_.count(), timeoutMs);
    bool left = false;
    // takeEvents() stands before the || so that it runs for every socket; the other way round, one
    // socket with work left would keep those after it from being served.
    for (std::size_t socket = 0; socket < sockets_.count(); ++socket) left = takeEvents(socket) || left;
    endPass({}, left);
    for (std::size_t socket = 0; socket < sockets_.count(); ++socket) sockets_.flush(socket);
    return left;
}

bool MessagingHost::serviceSocket(std::size_t socket, int timeoutMs, const std::function<bool()>& afterPass) {
    if (!isOpen() || socket >= sockets_.count()) return false;
    if (timeoutMs > 0) sockets_.waitForTraffic(socket, socket + 1, timeoutMs);
    bool left = takeEvents(socket);
    const std::vector<bool> touched = endPass(afterPass, left);
    // Frames for the clients of other sockets go out from those sockets' threads, which start
    // on them while this one sends its own.
    for (std::size_t other = 0; other < touched.size(); ++other)
        if (touched[other] && other != socket) sockets_.wake(other);
    sockets_.flush(socket);
    return left;
}

// Sending follows expiry and afterPass so that frames from both leave in this pass, and
// takeTouched() follows the sending so that the sockets those frames were queued on are in its
// list.
std::vector<bool> MessagingHost::endPass(const std::function<bool()>& afterPass, bool& left) {
    std::lock_guard lock(logic_);
    const std::int64_t current = config_.nowMs();
    sessions_.expire(current);
    rooms_.expire(current);
    if (afterPass) left = afterPass() || left;
    sessions_.sendAllGathered();
    return sockets_.takeTouched();
}

void MessagingHost::onDisconnect(ENetPeer* peer) {
    Session* session = sessions_.of(peer);
    peer->data = nullptr;
    if (session == nullptr) return;
    sessions_.settle(*session);
    // A copy, because erase() ends the session while the plug-ins are still to be told. They hear
    // of it last, when the session is out of its room and findSession() no longer finds it.
    const SessionInfo closed = session->info;
    session->peer = nullptr;
    rooms_.purge(closed.id);
    sessions_.erase(closed.id);
    if (!closed.userId.empty()) plugins_.sessionClosed(closed);  // it said hello
}

// The session must outlive this call, as onPacket() still reads its phase after a frame had it
// dropped; so it is closed here, and not erased as in onDisconnect().
void MessagingHost::drop(Session& session, const HostSessions::Refusal& refusal) {
    config_.logLine("dropping session " + std::to_string(session.info.id) + " (" + platform::refusalName(refusal.code) +
                    "): " + refusal.reason);
    rooms_.purge(session.info.id);
    sessions_.close(session, refusal.code);
}

void MessagingHost::onPacket(Session& session, std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                             HostHandshake::KeyAnswer* ready) {
    if (config_.plaintext) return onFrame(session, channel, data, size);
    if (!session.secure) {
        if (const auto refused = handshake_.onKeyOffer(session, data, size, ready)) drop(session, *refused);
        return;
    }
    // Tested before opening, so that an oversized packet costs no decryption. This limit is for
    // the whole sealed packet; onFrame() holds each frame inside to maxFrameBytes.
    if (size > platform::SecureSession::sealedLimit(config_.maxFrameBytes)) {
        return drop(session, {RefusalCode::ProtocolError, "frame of " + std::to_string(size) + " bytes"});
    }
    std::vector<std::uint8_t> plain;
    const auto failure = session.secure->open(channel, data, size, plain);
    if (failure == platform::SecureSession::Failure::DoesNotOpen && session.phase == Phase::Handshake) {
        return drop(session, handshake_.unopenedHello(session));
    }
    if (failure != platform::SecureSession::Failure::None) {
        return drop(session, {RefusalCode::BadSeal, platform::SecureSession::describe(failure)});
    }
    // One sealed packet may carry several frames. Any of them may get the session dropped, so the
    // callback answers false once it is closing, to keep the frames behind it from being served.
    const bool read = platform::SecureSession::frames(plain, [&](const std::uint8_t* frame, std::size_t length) {
        onFrame(session, channel, frame, length);
        return session.phase != Phase::Closing;
    });
    if (!read) drop(session, {RefusalCode::ProtocolError, "a sealed packet that is no sequence of frames"});
}

void MessagingHost::onFrame(Session& session, std::uint8_t channel, const std::uint8_t* data, std::size_t size) {
    // Must come first: the kind is read from data[0], and for an empty frame size - 1 would wrap
    // round to a huge length. A frame of 1 byte passes and leaves the reader 0 bytes.
    if (size == 0) return drop(session, {RefusalCode::ProtocolError, "empty frame"});
    if (size > config_.maxFrameBytes) {
        return drop(session, {RefusalCode::ProtocolError, "frame of " + std::to_string(size) + " bytes"});
    }
    platform::WireReader in(data + 1, size - 1);
    if (const auto refused = route(session, channel, static_cast<Kind>(data[0]), in)) drop(session, *refused);
}

std::optional<HostSessions::Refusal> MessagingHost::route(Session& session, std::uint8_t channel, Kind kind,
                                                          platform::WireReader& in) {
    if (session.phase == Phase::Handshake) {
        if (kind != Kind::Hello) return HostSessions::Refusal{RefusalCode::ProtocolError, "no hello"};
        return handshake_.onHello(session, in);
    }
    // Hello has no case here, so a second one after the handshake is refused as an unknown kind,
    // like a byte that is no Kind at all.
    switch (kind) {
        case Kind::JoinLobby:
            return rooms_.onJoinLobby(session, in);
        case Kind::CreateRoom:
        case Kind::JoinRoom:
        case Kind::JoinOrCreateRoom:
            return rooms_.onRoomRequest(session, kind, in);
        case Kind::LeaveRoom:
            return rooms_.onLeave(session, in);
        case Kind::RaiseEvent:
            return rooms_.onRaise(session, in, channel != platform::protocol::kUnreliableChannel);
        case Kind::Instantiate:
            return rooms_.onInstantiate(session, in);
        case Kind::RemoteCall:
            return rooms_.onRemoteCall(session, in);
        default:
            return HostSessions::Refusal{RefusalCode::ProtocolError,
                                         "unknown frame kind " + std::to_string(static_cast<int>(kind))};
    }
}

bool MessagingHost::sendToSession(SessionId session, std::uint8_t code, const platform::EventPayload& payload) {
    return sessions_.sendEvent({session}, code, platform::kPluginActor, payload) == 1;
}

// Writes the event frame itself, as code, actor and the payload packed beforehand, where the
// overload above leaves that to sendEvent().
bool MessagingHost::sendToSession(SessionId session, std::uint8_t code, const platform::PackedPayload& packed) {
    platform::WireWriter out(Kind::Event);
    out.u8(code).i32(platform::kPluginActor).packed(packed);
    return sessions_.send({session}, out.bytes(), platform::protocol::kReliableChannel, true) == 1;
}

std::size_t MessagingHost::sendToKey(const std::string& key, std::uint8_t code, const platform::EventPayload& payload) {
    std::vector<SessionId> matching;
    for (const auto& [id, session] : sessions_.all()) {
        // An empty key matches nobody; otherwise it would reach every session whose own key is
        // empty.
        if (!key.empty() && session.info.key == key) matching.push_back(id);
    }
    return sessions_.sendEvent(matching, code, platform::kPluginActor, payload);
}

std::size_t MessagingHost::sendToActors(const std::string& roomName, const std::vector<int>& actors, std::uint8_t code,
                                        const platform::EventPayload& payload) {
    Room* room = rooms_.find(roomName);
    if (room == nullptr) return 0;
    std::vector<SessionId> recipients;
    for (int number : actors) {
        Room::Actor* actor = room->find(number);
        // Numbers not in the room and inactive actors are passed over, so the result can be
        // smaller than the list.
        if (actor != nullptr && !actor->player.inactive) recipients.push_back(actor->session);
    }
    return sessions_.sendEvent(recipients, code, platform::kPluginActor, payload);
}

std::size_t MessagingHost::sendToRoom(const std::string& roomName, std::uint8_t code,
                                      const platform::EventPayload& payload) {
    const Room* room = rooms_.find(roomName);
    if (room == nullptr) return 0;
    return sessions_.sendEvent(room->activeSessions(), code, platform::kPluginActor, payload);
}

std::size_t MessagingHost::sendToAll(std::uint8_t code, const platform::EventPayload& payload) {
    std::vector<SessionId> everyone;
    for (const auto& [id, session] : sessions_.all()) {
        if (session.phase != Phase::Handshake) everyone.push_back(id);
    }
    return sessions_.sendEvent(everyone, code, platform::kPluginActor, payload);
}

// Replaces any earlier key; an empty one takes the session out of sendToKey()'s reach.
bool MessagingHost::setSessionKey(SessionId id, std::string key) {
    Session* session = sessions_.find(id);
    if (session == nullptr) return false;
    session->info.key = std::move(key);
    return true;
}

// The pointer leads into the host's own session, which onDisconnect() erases, so a caller that
// needs the details beyond the pass copies them.
const SessionInfo* MessagingHost::findSession(SessionId id) const {
    const Session* session = sessions_.find(id);
    return session == nullptr ? nullptr : &session->info;
}

std::vector<SessionInfo> MessagingHost::sessions() const {
    std::vector<SessionInfo> all;
    for (const auto& [id, session] : sessions_.all()) {
        if (session.phase != Phase::Handshake && session.phase != Phase::Closing) all.push_back(session.info);
    }
    return all;
}

std::vector<platform::Player> MessagingHost::roomPlayers(const std::string& roomName) const {
    std::vector<platform::Player> players;
    const Room* room = rooms_.find(roomName);
    if (room == nullptr) return players;
    // Inactive actors are included, unlike in sendToActors(). An unknown room and one without
    // actors both give an empty list.
    for (const auto& [number, actor] : room->actors()) players.push_back(actor.player);
    return players;
}

}  // namespace server
