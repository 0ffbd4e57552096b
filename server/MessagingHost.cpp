#include "server/MessagingHost.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <iostream>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/messaging/EnetLibrary.h"
#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/SecureHandshake.h"
#include "platform/messaging/SecureSession.h"
#include "platform/messaging/WireReader.h"
#include "platform/messaging/WireWriter.h"

namespace server {

namespace {

using platform::RefusalCode;
using platform::WireReader;
using platform::WireWriter;
using platform::protocol::Kind;

constexpr std::size_t kMaxNameBytes = 256;
constexpr int kSocketBufferBytes = 8 << 20;

bool validName(const std::string& name) { return !name.empty() && name.size() <= kMaxNameBytes; }

std::vector<std::uint8_t> eventFrame(std::uint8_t code, int sender, const platform::EventPayload& payload) {
    WireWriter out(Kind::Event);
    out.u8(code).i32(sender).payload(payload);
    return out.bytes();
}

}  // namespace

MessagingHost::Socket::Socket() {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
}

MessagingHost::Socket::~Socket() {
    if (wakeRead >= 0) ::close(wakeRead);
    if (wakeWrite >= 0) ::close(wakeWrite);
}

void MessagingHost::Socket::wake() const {
    const char byte = 1;
    // A full pipe already wakes the pass.
    if (wakeWrite >= 0 && ::write(wakeWrite, &byte, 1) < 0) return;
}

MessagingHost::MessagingHost(HostConfig config) : config_(std::move(config)) {
    platform::ensureEnetInitialized();
    const std::size_t perListener = std::max<std::size_t>(1, config_.socketsPerListener);
    for (std::size_t listener = 0; listener < config_.listeners.size(); ++listener) {
        for (std::size_t k = 0; k < perListener; ++k) {
            sockets_.push_back(std::make_unique<Socket>());
            sockets_.back()->listener = listener;
        }
    }
    touched_.assign(sockets_.size(), false);
}

MessagingHost::~MessagingHost() { close(); }

void MessagingHost::wake() {
    if (!sockets_.empty()) sockets_.front()->wake();
}

std::int64_t MessagingHost::now() const {
    if (config_.clockMs) return config_.clockMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void MessagingHost::log(const std::string& line) const {
    if (config_.log) {
        config_.log(line);
    } else {
        std::cerr << "[host] " << line << '\n';
    }
}

void MessagingHost::registerPlugin(const std::string& name, std::shared_ptr<RoomPlugin> plugin) {
    plugins_[name] = std::move(plugin);
}

bool MessagingHost::open() {
    if (isOpen()) return true;
    if (!config_.plaintext && !config_.key) {
        log("no host key: the host does not open without one");
        return false;
    }
    // ENet sets its clock's origin at the first reading: here, before several threads read it.
    enet_time_get();
    const bool shared = sockets_.size() > config_.listeners.size();
    for (std::size_t index = 0; index < sockets_.size(); ++index) {
        Socket& socket = *sockets_[index];
        const ListenerConfig& listener = config_.listeners[socket.listener];
        ENetAddress address{};
        address.port = listener.port;
        if (enet_address_set_host(&address, listener.address.c_str()) != 0) {
            log("cannot resolve the listener address " + listener.address);
            close();
            return false;
        }
        // The sockets of one listener share its port; the system gives each of them the
        // datagrams of its own clients, which the socket's thread serves.
        const bool first = index == 0 || sockets_[index - 1]->listener != socket.listener;
        if (!first) address.port = port(socket.listener);
        if (first && shared && !claimPort(address)) {
            log("cannot listen on " + listener.address + ":" + std::to_string(listener.port) + ": the port is in use");
            close();
            return false;
        }
        ENetHost* host =
            enet_host_create(nullptr, config_.maxPeersPerListener, platform::protocol::kChannelCount, 0, 0);
        const int one = 1;
        if (host == nullptr || (shared && setsockopt(host->socket, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one) != 0) ||
            enet_socket_bind(host->socket, &address) != 0 ||
            enet_socket_get_address(host->socket, &host->address) != 0) {
            if (host != nullptr) enet_host_destroy(host);
            log("cannot listen on " + listener.address + ":" + std::to_string(listener.port));
            close();
            return false;
        }
        // Frames somewhat over the limit still arrive, to be refused, logged and their sender
        // dropped; ENet itself discards anything past twice the limit.
        host->maximumPacketSize = 2 * platform::SecureSession::sealedLimit(config_.maxFrameBytes);
        // Every client's datagrams arrive at this one socket: with ENet's own buffers, a pass
        // that started late (a busy machine) found them full, and the datagrams dropped then
        // came again only after ENet's retransmission delay, up to seconds later. The system's
        // upper bound applies.
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
        enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
        socket.host = host;
    }
    return true;
}

bool MessagingHost::claimPort(ENetAddress& address) {
    // The system lets any socket of the same user that asks to share a port join sockets that
    // share it, also when it asked for a free port: a second server, or a test's server started
    // beside another, was given a port already served and got half of the other's datagrams.
    // A socket that does not share finds a port nobody has; the listener's sockets take it
    // over at once.
    const ENetSocket probe = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (probe == ENET_SOCKET_NULL) return false;
    ENetAddress bound{};
    const bool free = enet_socket_bind(probe, &address) == 0 && enet_socket_get_address(probe, &bound) == 0;
    enet_socket_destroy(probe);
    if (free) address.port = bound.port;
    return free;
}

std::uint16_t MessagingHost::port(std::size_t listener) const {
    for (const auto& socket : sockets_) {
        if (socket->listener != listener || socket->host == nullptr) continue;
        ENetAddress bound{};
        if (enet_socket_get_address(socket->host->socket, &bound) != 0) return 0;
        return bound.port;
    }
    return 0;
}

void MessagingHost::close() {
    for (auto& [id, session] : sessions_) {
        if (session.peer != nullptr && session.phase != Phase::Closing) {
            enet_peer_disconnect_now(session.peer, static_cast<std::uint32_t>(RefusalCode::ServerShutdown));
        }
    }
    sessions_.clear();
    rooms_.clear();
    for (auto& socket : sockets_) {
        if (socket->host != nullptr) enet_host_destroy(socket->host);
        socket->host = nullptr;
        std::lock_guard lock(socket->outboxMutex);
        socket->outbox.clear();
    }
}

void MessagingHost::waitForTraffic(std::size_t first, std::size_t end, int timeoutMs) {
    ENetSocketSet readable;
    ENET_SOCKETSET_EMPTY(readable);
    int highest = 0;
    for (std::size_t i = first; i < end; ++i) {
        const Socket& socket = *sockets_[i];
        ENET_SOCKETSET_ADD(readable, socket.host->socket);
        highest = std::max(highest, socket.host->socket);
        if (socket.wakeRead >= 0) {
            ENET_SOCKETSET_ADD(readable, socket.wakeRead);
            highest = std::max(highest, socket.wakeRead);
        }
    }
    if (enet_socketset_select(highest, &readable, nullptr, static_cast<enet_uint32>(timeoutMs)) <= 0) return;
    for (std::size_t i = first; i < end; ++i) {
        const Socket& socket = *sockets_[i];
        if (socket.wakeRead < 0 || !ENET_SOCKETSET_CHECK(readable, socket.wakeRead)) continue;
        char drained[64];
        while (::read(socket.wakeRead, drained, sizeof drained) > 0) {}
    }
}

bool MessagingHost::takeEvents(std::size_t index) {
    Socket& socket = *sockets_[index];
    ENetEvent event;
    int taken = 0;
    for (; taken < kEventsPerPass && enet_host_service(socket.host, &event, 0) > 0; ++taken) {
        // The key exchange's curve arithmetic is most of what a connection costs the host and
        // needs nothing shared, so a packet that looks like a key offer is answered before the
        // lock is taken; the answer is used only if its session is still waiting for one.
        std::optional<KeyAnswer> keyAnswer;
        if (event.type == ENET_EVENT_TYPE_RECEIVE && !config_.plaintext &&
            platform::looksLikeKeyOffer(event.packet->data, event.packet->dataLength)) {
            keyAnswer = answerKeyOffer(event.packet->data, event.packet->dataLength);
        }
        {
            std::lock_guard lock(logic_);
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    onConnect(event.peer, index);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    onDisconnect(event.peer);
                    break;
                case ENET_EVENT_TYPE_RECEIVE: {
                    Session* session = sessionOf(event.peer);
                    if (session != nullptr && session->phase != Phase::Closing) {
                        onPacket(*session, event.channelID, event.packet->data, event.packet->dataLength,
                                 keyAnswer ? &*keyAnswer : nullptr);
                    }
                    sendAllGathered();
                    break;
                }
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        // Before ENet's next call, which sends what is queued first: the answers leave at once.
        // Their requests' acknowledgements have gone already; ENet sends them in the call that
        // receives the requests, before it hands them over.
        drain(socket);
    }
    return taken == kEventsPerPass;
}

bool MessagingHost::service(int timeoutMs) {
    if (!isOpen()) return false;
    if (timeoutMs > 0) waitForTraffic(0, sockets_.size(), timeoutMs);
    bool left = false;
    for (std::size_t index = 0; index < sockets_.size(); ++index) left = takeEvents(index) || left;
    endPass({}, left);
    for (auto& socket : sockets_) {
        drain(*socket);
        enet_host_flush(socket->host);
    }
    return left;
}

bool MessagingHost::serviceSocket(std::size_t index, int timeoutMs, const std::function<bool()>& afterPass) {
    if (!isOpen() || index >= sockets_.size()) return false;
    if (timeoutMs > 0) waitForTraffic(index, index + 1, timeoutMs);
    bool left = takeEvents(index);
    const std::vector<bool> touched = endPass(afterPass, left);
    // Frames for the clients of other sockets go out from those sockets' threads, which start
    // on them while this one sends its own.
    for (std::size_t other = 0; other < touched.size(); ++other)
        if (touched[other] && other != index) sockets_[other]->wake();
    Socket& socket = *sockets_[index];
    drain(socket);
    enet_host_flush(socket.host);
    return left;
}

std::vector<bool> MessagingHost::endPass(const std::function<bool()>& afterPass, bool& left) {
    std::lock_guard lock(logic_);
    expire();
    if (afterPass) left = afterPass() || left;
    sendAllGathered();
    return std::exchange(touched_, std::vector<bool>(sockets_.size(), false));
}

void MessagingHost::queue(Session& session, Outgoing out) {
    if (session.peer == nullptr) return;
    out.session = session.info.id;
    out.peer = session.peer;
    Socket& socket = *sockets_[session.socket];
    {
        std::lock_guard lock(socket.outboxMutex);
        socket.outbox.push_back(std::move(out));
    }
    touched_[session.socket] = true;
}

void MessagingHost::drain(Socket& socket) {
    std::vector<Outgoing> out;
    {
        std::lock_guard lock(socket.outboxMutex);
        out.swap(socket.outbox);
    }
    for (Outgoing& o : out) {
        // A session that has gone since leaves its frames unsent: its peer may already be
        // another client's.
        if (o.peer->data != reinterpret_cast<void*>(static_cast<std::uintptr_t>(o.session))) continue;
        if (o.disconnect) {
            if (o.now) {
                enet_peer_disconnect_now(o.peer, o.data);
                o.peer->data = nullptr;
            } else {
                enet_peer_disconnect(o.peer, o.data);
            }
            continue;
        }
        if (o.seal) o.bytes = o.seal->seal(o.channel, o.bytes.data(), o.bytes.size());
        platform::sendFrame(o.peer, o.channel, o.bytes, o.reliable);
    }
}

void MessagingHost::sendAllGathered() {
    for (SessionId id : std::exchange(gathering_, {})) {
        const auto found = sessions_.find(id);
        if (found != sessions_.end()) sendGathered(found->second);
    }
}

void MessagingHost::sendGathered(Session& session) {
    if (!session.secure || session.peer == nullptr) return;
    for (auto& [channel, packet] : session.secure->take())
        queue(session, {.channel = channel,
                        .reliable = platform::protocol::isReliableChannel(channel),
                        .bytes = std::move(packet),
                        .seal = session.secure});
}

void MessagingHost::notifyPlugins(std::vector<std::shared_ptr<RoomPlugin>> plugins, const std::string& what,
                                  const std::function<void(RoomPlugin&)>& call) {
    // A plug-in that fails on one input must not take the host, and every other room, down.
    for (const auto& plugin : plugins) {
        try {
            call(*plugin);
        } catch (const std::exception& error) {
            log("a plug-in failed on " + what + ": " + error.what());
        } catch (...) {
            log("a plug-in failed on " + what);
        }
    }
}

MessagingHost::Session* MessagingHost::sessionOf(ENetPeer* peer) {
    const auto id = static_cast<SessionId>(reinterpret_cast<std::uintptr_t>(peer->data));
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : &found->second;
}

void MessagingHost::onConnect(ENetPeer* peer, std::size_t socket) {
    const SessionId id = nextSession_++;
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    platform::applyPeerTimeout(peer, config_.timeoutMs);
    // ENet narrows a peer's reliable window each time a round trip comes back longer than the
    // last: on a busy host, every round trip does, and within a second the window was one
    // datagram, so a large table took a round trip per datagram (four tenths of a second under a
    // thousand players). The window stays at its full size; it only ever widens again.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    Session& session = sessions_[id];
    session.info.id = id;
    session.info.listener = sockets_[socket]->listener;
    session.socket = socket;
    session.peer = peer;
    session.connectedAtMs = now();
    session.address = peer->address.host;
    nextExpiryMs_ = std::min(nextExpiryMs_, session.connectedAtMs + halfOpenLimitMs());
    if (config_.plaintext) return;
    std::size_t& fromAddress = halfOpenByAddress_[session.address];
    if (fromAddress >= config_.maxHalfOpenPerAddress) {
        char ip[64] = {};
        enet_address_get_host_ip(&peer->address, ip, sizeof ip);
        logRefusal(std::string("too many unfinished handshakes from ") + ip);
        return dropHalfOpen(id, RefusalCode::NotAllowed, "too many unfinished handshakes from its address");
    }
    if (halfOpen_ >= config_.maxHalfOpen) {
        // Sessions are numbered in the order they came: the first half-open one is the oldest.
        const auto oldest =
            std::find_if(sessions_.begin(), sessions_.end(), [](const auto& entry) { return entry.second.halfOpen; });
        if (oldest != sessions_.end()) {
            logRefusal("too many unfinished handshakes in all; the oldest gave way");
            dropHalfOpen(oldest->first, RefusalCode::NotAllowed, "too many unfinished handshakes in all");
        }
    }
    session.halfOpen = true;
    ++halfOpenByAddress_[session.address];
    ++halfOpen_;
}

void MessagingHost::settle(Session& session) {
    if (!session.halfOpen) return;
    session.halfOpen = false;
    --halfOpen_;
    const auto found = halfOpenByAddress_.find(session.address);
    if (found != halfOpenByAddress_.end() && --found->second == 0) halfOpenByAddress_.erase(found);
}

void MessagingHost::dropHalfOpen(SessionId id, RefusalCode code, const std::string& reason) {
    const auto found = sessions_.find(id);
    if (found == sessions_.end()) return;
    Session& session = found->second;
    if (code != RefusalCode::NotAllowed)
        log("dropping session " + std::to_string(id) + " (" + platform::refusalName(code) + "): " + reason);
    settle(session);
    queue(session,
          {.disconnect = true, .data = static_cast<std::uint32_t>(code), .bytes = {}, .seal = nullptr, .now = true});
    sessions_.erase(found);
}

void MessagingHost::logRefusal(const std::string& reason) {
    ++refusalsUnlogged_;
    const std::int64_t current = now();
    if (refusalLoggedAtMs_ != std::numeric_limits<std::int64_t>::min() && current - refusalLoggedAtMs_ < 1000) return;
    log("refused " + std::to_string(refusalsUnlogged_) + " connection(s) since the last report: " + reason);
    refusalsUnlogged_ = 0;
    refusalLoggedAtMs_ = current;
}

void MessagingHost::onDisconnect(ENetPeer* peer) {
    Session* session = sessionOf(peer);
    peer->data = nullptr;
    if (session == nullptr) return;
    settle(*session);
    const SessionInfo closed = session->info;
    session->peer = nullptr;
    purge(closed.id);
    sessions_.erase(closed.id);
    if (!closed.userId.empty()) {  // it said hello
        notifyPlugins(registeredPlugins(), "session closed",
                      [&](RoomPlugin& plugin) { plugin.onSessionClosed(*this, closed); });
    }
}

std::vector<std::shared_ptr<RoomPlugin>> MessagingHost::registeredPlugins() const {
    std::vector<std::shared_ptr<RoomPlugin>> distinct;
    for (const auto& [name, plugin] : plugins_)
        if (std::find(distinct.begin(), distinct.end(), plugin) == distinct.end()) distinct.push_back(plugin);
    return distinct;
}

void MessagingHost::drop(Session& session, RefusalCode code, const std::string& reason) {
    log("dropping session " + std::to_string(session.info.id) + " (" + platform::refusalName(code) + "): " + reason);
    purge(session.info.id);
    sendGathered(session);
    settle(session);
    session.phase = Phase::Closing;
    queue(session, {.disconnect = true, .data = static_cast<std::uint32_t>(code), .bytes = {}, .seal = nullptr});
}

void MessagingHost::onPacket(Session& session, std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                             KeyAnswer* ready) {
    if (config_.plaintext) return onFrame(session, channel, data, size);
    if (!session.secure) {
        const platform::OfferedPin pin = platform::offeredPin(data, size, config_.key->publicKey());
        if (pin == platform::OfferedPin::AnotherHost)
            return drop(session, RefusalCode::KeyMismatch, "the key offer pins another host key");
        session.pinsThisHost = pin == platform::OfferedPin::ThisHost;
        return onKeyOffer(session, ready ? std::move(*ready) : answerKeyOffer(data, size));
    }
    if (size > platform::SecureSession::sealedLimit(config_.maxFrameBytes)) {
        return drop(session, RefusalCode::ProtocolError, "frame of " + std::to_string(size) + " bytes");
    }
    std::vector<std::uint8_t> plain;
    const auto failure = session.secure->open(channel, data, size, plain);
    if (failure == platform::SecureSession::Failure::DoesNotOpen && session.phase == Phase::Handshake) {
        // A client that said it pins this host's key sealed its hello with keys agreed with this
        // host: a hello that does not open was altered on the way or is a replay of another
        // connection's. Without that word, another pinned key is as likely.
        if (session.pinsThisHost)
            return drop(session, RefusalCode::BadSeal, "the hello does not open: it was altered or replayed");
        return drop(session, RefusalCode::KeyMismatch, "the hello does not open: the client pins another host key");
    }
    if (failure != platform::SecureSession::Failure::None) {
        return drop(session, RefusalCode::BadSeal, platform::SecureSession::describe(failure));
    }
    const bool read = platform::SecureSession::frames(plain, [&](const std::uint8_t* frame, std::size_t length) {
        onFrame(session, channel, frame, length);
        return session.phase != Phase::Closing;
    });
    if (!read) drop(session, RefusalCode::ProtocolError, "a sealed packet that is no sequence of frames");
}

MessagingHost::KeyAnswer MessagingHost::answerKeyOffer(const std::uint8_t* data, std::size_t size) const {
    KeyAnswer answer;
    answer.handshake = platform::answerKeyOffer(data, size, *config_.key, answer.code, answer.why);
    return answer;
}

void MessagingHost::onKeyOffer(Session& session, KeyAnswer answer) {
    if (!answer.handshake) return drop(session, answer.code, answer.why);
    session.secure = std::make_shared<platform::SecureSession>(answer.handshake->keys);
    queue(session, {.channel = platform::protocol::kSystemChannel,
                    .bytes = std::move(answer.handshake->challenge),
                    .seal = nullptr});
}

void MessagingHost::onFrame(Session& session, std::uint8_t channel, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return drop(session, RefusalCode::ProtocolError, "empty frame");
    if (size > config_.maxFrameBytes) {
        return drop(session, RefusalCode::ProtocolError, "frame of " + std::to_string(size) + " bytes");
    }
    WireReader in(data + 1, size - 1);
    const auto kind = static_cast<Kind>(data[0]);
    if (session.phase == Phase::Handshake) {
        if (kind != Kind::Hello) return drop(session, RefusalCode::ProtocolError, "no hello");
        return onHello(session, in);
    }
    switch (kind) {
        case Kind::JoinLobby:
            if (!in.finish()) return drop(session, RefusalCode::ProtocolError, "malformed lobby request");
            if (session.phase == Phase::InRoom) {
                log("session " + std::to_string(session.info.id) + " asked for the lobby from a room");
                return;
            }
            session.phase = Phase::Lobby;
            sendFrame({session.info.id}, WireWriter(Kind::LobbyJoined).bytes(), platform::protocol::kSystemChannel,
                      true);
            return;
        case Kind::CreateRoom:
        case Kind::JoinRoom:
        case Kind::JoinOrCreateRoom:
            return onRoomRequest(session, kind, in);
        case Kind::LeaveRoom:
            return onLeave(session, in);
        case Kind::RaiseEvent:
            return onRaise(session, in, channel != platform::protocol::kUnreliableChannel);
        case Kind::Instantiate:
            return onInstantiate(session, in);
        case Kind::RemoteCall:
            return onRemoteCall(session, in);
        default:
            return drop(session, RefusalCode::ProtocolError, "unknown frame kind " + std::to_string(data[0]));
    }
}

void MessagingHost::onHello(Session& session, WireReader& in) {
    const std::uint16_t version = in.u16();
    if (!in.ok()) return drop(session, RefusalCode::ProtocolError, "malformed hello");
    if (version != platform::protocol::kVersion) {
        return drop(session, RefusalCode::WrongProtocolVersion, "protocol version " + std::to_string(version));
    }
    std::string applicationId = in.text();
    std::string appVersion = in.text();
    auto properties = in.properties();
    if (!in.finish()) return drop(session, RefusalCode::ProtocolError, "malformed hello");
    std::size_t propertyBytes = 0;
    for (const auto& [key, value] : properties) propertyBytes += key.size() + value.size();
    if (propertyBytes > config_.maxPropertyBytes) {
        return drop(session, RefusalCode::ProtocolError,
                    "player properties of " + std::to_string(propertyBytes) + " bytes");
    }
    if (applicationId != config_.applicationId) {
        return drop(session, RefusalCode::BadApplicationId, "wrong application id");
    }
    session.info.appVersion = std::move(appVersion);
    // The token goes to the plug-ins alone; it is neither kept nor shown to other players.
    std::string token;
    if (auto held = properties.find(platform::protocol::kTokenProperty); held != properties.end()) {
        token = std::move(held->second);
        properties.erase(held);
    }
    session.info.properties = std::move(properties);
    session.info.userId = "u" + std::to_string(session.info.id);
    settle(session);
    session.phase = Phase::Master;
    const SessionInfo opened = session.info;
    notifyPlugins(registeredPlugins(), "session opened",
                  [&](RoomPlugin& plugin) { plugin.onSessionOpened(*this, opened, token); });
    WireWriter welcome(Kind::Welcome);
    welcome.text(session.info.userId);
    sendFrame({session.info.id}, welcome.bytes(), platform::protocol::kSystemChannel, true);
}

void MessagingHost::refuseRoom(Session& session, bool creating, RefusalCode code, const std::string& message) {
    WireWriter out(Kind::RoomFailed);
    out.u8(static_cast<std::uint8_t>(creating ? platform::protocol::RoomOperation::Create
                                              : platform::protocol::RoomOperation::Join));
    out.u8(static_cast<std::uint8_t>(code)).text(message);
    sendFrame({session.info.id}, out.bytes(), platform::protocol::kSystemChannel, true);
}

void MessagingHost::onRoomRequest(Session& session, Kind kind, WireReader& in) {
    std::string name = in.text();
    platform::RoomOptions options;
    if (kind != Kind::JoinRoom) options = in.roomOptions();
    if (!in.finish()) return drop(session, RefusalCode::ProtocolError, "malformed room request");
    const bool creating = kind == Kind::CreateRoom;
    if (session.phase == Phase::InRoom) {
        return refuseRoom(session, creating, RefusalCode::NotAllowed, "already in a room");
    }
    if (!validName(name)) return refuseRoom(session, creating, RefusalCode::InvalidRoomName, "invalid room name");
    const auto existing = rooms_.find(name);
    if (existing != rooms_.end()) {
        if (kind == Kind::CreateRoom) return refuseRoom(session, true, RefusalCode::RoomExists, "room exists: " + name);
        if (!existing->second->hasRoomFor(session.info.id)) {
            return refuseRoom(session, false, RefusalCode::RoomFull, "room is full: " + name);
        }
        return enter(session, *existing->second);
    }
    if (kind == Kind::JoinRoom) return refuseRoom(session, false, RefusalCode::UnknownRoom, "no such room: " + name);
    std::vector<std::shared_ptr<RoomPlugin>> plugins;
    for (const std::string& pluginName : options.plugins) {
        const auto found = plugins_.find(pluginName);
        if (found == plugins_.end()) {
            return refuseRoom(session, creating, RefusalCode::UnknownPlugin, "no such plug-in: " + pluginName);
        }
        if (std::find(plugins.begin(), plugins.end(), found->second) == plugins.end()) plugins.push_back(found->second);
    }
    auto created = std::make_unique<Room>(name, options, plugins);
    Room& room = *created;
    rooms_[name] = std::move(created);
    notifyPlugins(plugins, "room created", [&](RoomPlugin& plugin) { plugin.onRoomCreated(*this, name); });
    enter(session, room);
}

void MessagingHost::enter(Session& session, Room& room) {
    platform::Player base;
    base.userId = session.info.userId;
    base.properties = session.info.properties;
    Room::Actor& actor = room.admit(session.info.id, base);
    session.phase = Phase::InRoom;
    session.room = room.name();
    session.actor = actor.player.actorNumber;
    const platform::Player player = actor.player;

    WireWriter joined(Kind::RoomJoined);
    joined.text(room.name()).i32(player.actorNumber);
    joined.u32(static_cast<std::uint32_t>(room.actors().size()));
    for (const auto& [number, member] : room.actors()) joined.player(member.player);
    joined.u32(static_cast<std::uint32_t>(room.objects().size()));
    for (const auto& [id, object] : room.objects()) joined.object(object);
    sendFrame({session.info.id}, joined.bytes(), platform::protocol::kSystemChannel, true);

    WireWriter entered(Kind::PlayerEntered);
    entered.player(player);
    sendFrame(room.activeSessions(session.info.id), entered.bytes(), platform::protocol::kSystemChannel, true);
    notifyPlugins(room.plugins(), "player joined",
                  [&](RoomPlugin& plugin) { plugin.onPlayerJoined(*this, room.name(), session.info, player); });
}

void MessagingHost::onLeave(Session& session, WireReader& in) {
    const bool inactive = in.u8() != 0;
    if (!in.finish()) return drop(session, RefusalCode::ProtocolError, "malformed leave request");
    if (session.phase != Phase::InRoom) {
        log("session " + std::to_string(session.info.id) + " asked to leave outside a room");
        return;
    }
    depart(session, inactive);
    sendFrame({session.info.id}, WireWriter(Kind::RoomLeft).bytes(), platform::protocol::kSystemChannel, true);
}

void MessagingHost::depart(Session& session, bool inactive) {
    const std::string name = std::exchange(session.room, {});
    const int actor = std::exchange(session.actor, 0);
    session.phase = Phase::Master;
    const auto found = rooms_.find(name);
    if (found == rooms_.end()) return;
    removeActor(*found->second, actor, inactive);
    closeRoomIfEmpty(name);
}

void MessagingHost::removeActor(Room& room, int actorNumber, bool inactive) {
    Room::Actor* actor = room.find(actorNumber);
    if (actor == nullptr) return;
    const SessionId sessionId = actor->session;
    platform::Player player = actor->player;
    player.inactive = inactive;
    if (inactive) {
        actor->player.inactive = true;
        actor->leftAtMs = now();
        nextExpiryMs_ = std::min(nextExpiryMs_, actor->leftAtMs + config_.inactivePlayerTtlMs);
    } else {
        room.remove(actorNumber);
    }
    const auto others = room.activeSessions();
    for (int id : room.removeObjectsOf(actorNumber)) {
        WireWriter destroyed(Kind::ObjectDestroyed);
        destroyed.i32(id);
        sendFrame(others, destroyed.bytes(), platform::protocol::kSystemChannel, true);
    }
    WireWriter left(Kind::PlayerLeft);
    left.i32(actorNumber).u8(inactive ? 1 : 0);
    sendFrame(others, left.bytes(), platform::protocol::kSystemChannel, true);
    SessionInfo gone;
    gone.id = sessionId;
    const SessionInfo* known = findSession(sessionId);
    notifyPlugins(room.plugins(), "player left", [&](RoomPlugin& plugin) {
        plugin.onPlayerLeft(*this, room.name(), known != nullptr ? *known : gone, player);
    });
}

void MessagingHost::closeRoomIfEmpty(const std::string& name) {
    const auto found = rooms_.find(name);
    if (found == rooms_.end() || !found->second->empty()) return;
    const std::unique_ptr<Room> room = std::move(found->second);
    rooms_.erase(found);
    notifyPlugins(room->plugins(), "room closed", [&](RoomPlugin& plugin) { plugin.onRoomClosed(*this, name); });
}

void MessagingHost::purge(SessionId id) {
    const auto found = sessions_.find(id);
    if (found == sessions_.end()) return;
    Session& session = found->second;
    if (session.phase == Phase::InRoom) depart(session, false);
    // A session that is gone cannot come back, so the places it kept go too.
    std::vector<std::string> names;
    for (const auto& [name, room] : rooms_) {
        if (room->findInactive(id) != nullptr) names.push_back(name);
    }
    for (const std::string& name : names) {
        Room& room = *rooms_[name];
        removeActor(room, room.findInactive(id)->player.actorNumber, false);
        closeRoomIfEmpty(name);
    }
}

void MessagingHost::expire() {
    const std::int64_t current = now();
    if (current < nextExpiryMs_) return;
    nextExpiryMs_ = std::numeric_limits<std::int64_t>::max();
    const auto later = [&](std::int64_t deadline) { nextExpiryMs_ = std::min(nextExpiryMs_, deadline); };
    std::vector<SessionId> silent;
    for (auto& [id, session] : sessions_) {
        if (session.phase != Phase::Handshake) continue;
        if (current - session.connectedAtMs >= halfOpenLimitMs())
            silent.push_back(id);
        else
            later(session.connectedAtMs + halfOpenLimitMs());
    }
    for (SessionId id : silent)
        dropHalfOpen(id, RefusalCode::HandshakeTimeout, "the handshake was not finished in time");

    std::vector<std::pair<std::string, int>> stale;
    for (const auto& [name, room] : rooms_) {
        for (const auto& [number, actor] : room->actors()) {
            if (!actor.player.inactive) continue;
            if (current - actor.leftAtMs >= config_.inactivePlayerTtlMs)
                stale.emplace_back(name, number);
            else
                later(actor.leftAtMs + config_.inactivePlayerTtlMs);
        }
    }
    for (const auto& [name, number] : stale) {
        removeActor(*rooms_[name], number, false);
        closeRoomIfEmpty(name);
    }
}

void MessagingHost::onRaise(Session& session, WireReader& in, bool reliable) {
    const std::uint8_t code = in.u8();
    const std::uint8_t receiverByte = in.u8();
    std::vector<int> targets;
    for (std::uint32_t k = 0, n = in.u32(); k < n && in.ok(); ++k) targets.push_back(in.i32());
    platform::EventPayload payload = in.payload();
    if (!in.finish() || receiverByte > static_cast<std::uint8_t>(platform::Receivers::All)) {
        return drop(session, RefusalCode::ProtocolError, "malformed event");
    }
    const auto receivers = static_cast<platform::Receivers>(receiverByte);
    if (session.phase != Phase::InRoom) {
        log("session " + std::to_string(session.info.id) + " raised event " + std::to_string(code) + " outside a room");
        return;
    }
    Room& room = *rooms_.at(session.room);
    const bool toPlayersAllowed = code >= config_.firstPlayerEventCode;
    std::vector<SessionId> recipients;
    bool toPlugin = false;
    if (!targets.empty()) {
        for (int target : targets) {
            if (target == platform::kPluginActor) {
                toPlugin = true;
                continue;
            }
            Room::Actor* actor = room.find(target);
            if (actor == nullptr || actor->player.inactive) continue;
            if (!toPlayersAllowed) {
                log("refused event " + std::to_string(code) + " from actor " + std::to_string(session.actor) +
                    " to actor " + std::to_string(target) + ": protocol events go to the plug-in only");
                continue;
            }
            if (std::find(recipients.begin(), recipients.end(), actor->session) == recipients.end()) {
                recipients.push_back(actor->session);
            }
        }
    } else if (!toPlayersAllowed) {
        log("refused event " + std::to_string(code) + " from actor " + std::to_string(session.actor) +
            " to the room: protocol events go to the plug-in only");
    } else {
        recipients = room.activeSessions(receivers == platform::Receivers::All ? 0 : session.info.id);
    }
    if (!recipients.empty()) {
        sendFrame(recipients, eventFrame(code, session.actor, payload),
                  reliable ? platform::protocol::kReliableChannel : platform::protocol::kUnreliableChannel, reliable);
    }
    if (toPlugin) {
        if (room.plugins().empty()) {
            log("event " + std::to_string(code) + " to the plug-in of room " + room.name() + ", which has none");
            return;
        }
        const SessionInfo sender = session.info;
        const int actor = session.actor;
        const std::string roomName = room.name();
        notifyPlugins(room.plugins(), "event " + std::to_string(code),
                      [&](RoomPlugin& plugin) { plugin.onEvent(*this, roomName, sender, actor, code, payload); });
    }
}

void MessagingHost::onInstantiate(Session& session, WireReader& in) {
    platform::NetworkedObject object = in.object();
    if (!in.finish()) return drop(session, RefusalCode::ProtocolError, "malformed object");
    if (session.phase != Phase::InRoom) return log("object created outside a room");
    Room& room = *rooms_.at(session.room);
    const int per = platform::protocol::kObjectIdsPerActor;
    const auto owned = std::count_if(room.objects().begin(), room.objects().end(),
                                     [&](const auto& entry) { return entry.second.ownerActor == session.actor; });
    if (object.id <= 0 || object.id / per != session.actor || object.id % per == 0 ||
        room.objects().count(object.id) != 0 || !validName(object.resourcePath) ||
        static_cast<std::size_t>(owned) >= config_.maxObjectsPerActor) {
        log("refused object " + std::to_string(object.id) + " from actor " + std::to_string(session.actor));
        return;
    }
    object.ownerActor = session.actor;
    room.objects()[object.id] = object;
    WireWriter created(Kind::ObjectCreated);
    created.object(object);
    sendFrame(room.activeSessions(session.info.id), created.bytes(), platform::protocol::kSystemChannel, true);
}

void MessagingHost::onRemoteCall(Session& session, WireReader& in) {
    const int objectId = in.i32();
    std::string method = in.text();
    const std::uint8_t targetByte = in.u8();
    std::vector<platform::RemoteCallArgument> arguments = in.arguments();
    if (!in.finish() || method.empty() || targetByte > static_cast<std::uint8_t>(platform::RemoteCallTarget::All)) {
        return drop(session, RefusalCode::ProtocolError, "malformed remote call");
    }
    const auto target = static_cast<platform::RemoteCallTarget>(targetByte);
    if (session.phase != Phase::InRoom) return log("remote call outside a room");
    Room& room = *rooms_.at(session.room);
    const auto found = room.objects().find(objectId);
    auto refuse = [&](const std::string& why) {
        log("refused remote call " + method + " on object " + std::to_string(objectId) + " from actor " +
            std::to_string(session.actor) + ": " + why);
    };
    if (found == room.objects().end()) return refuse("no such object");
    const auto rule = std::find_if(config_.remoteCallRules.begin(), config_.remoteCallRules.end(),
                                   [&](const RemoteCallRule& r) { return r.method == method; });
    const bool owner = found->second.ownerActor == session.actor;
    if (!owner && (rule == config_.remoteCallRules.end() || !rule->acceptFromAnyone)) return refuse("not the owner");
    if (rule != config_.remoteCallRules.end() && rule->speakerArgument) {
        const std::size_t index = *rule->speakerArgument;
        if (index >= arguments.size()) return refuse("no speaker argument");
        int speaker = owner ? objectId : 0;
        if (!owner) {
            for (const auto& [id, object] : room.objects()) {
                if (object.ownerActor == session.actor) {
                    speaker = id;
                    break;
                }
            }
        }
        if (speaker == 0) return refuse("the sender has no object to speak with");
        arguments[index] = static_cast<double>(speaker);
    }
    WireWriter out(Kind::RemoteCallDelivery);
    out.i32(objectId).text(method).i32(session.actor).arguments(arguments);
    sendFrame(room.activeSessions(target == platform::RemoteCallTarget::All ? 0 : session.info.id), out.bytes(),
              platform::protocol::kSystemChannel, true);
}

std::size_t MessagingHost::sendFrame(const std::vector<SessionId>& sessions, const std::vector<std::uint8_t>& bytes,
                                     std::uint8_t channel, bool reliable) {
    if (bytes.size() > config_.maxFrameBytes) {
        log("frame of " + std::to_string(bytes.size()) + " bytes is over the limit; not sent");
        return 0;
    }
    std::size_t queued = 0;
    for (SessionId id : sessions) {
        const auto found = sessions_.find(id);
        if (found == sessions_.end() || found->second.peer == nullptr || found->second.phase == Phase::Closing)
            continue;
        Session& session = found->second;
        if (config_.plaintext) {
            queue(session, {.channel = channel, .reliable = reliable, .bytes = bytes, .seal = nullptr});
            ++queued;
        } else if (session.secure) {  // each peer its own sealing, at the end of the pass; nothing goes out unsealed
            if (!session.secure->pending()) gathering_.push_back(id);
            auto full =
                session.secure->add(channel, bytes, config_.maxFrameBytes + platform::SecureSession::kLengthBytes);
            if (full)
                queue(session,
                      {.channel = channel, .reliable = reliable, .bytes = std::move(*full), .seal = session.secure});
            ++queued;
        }
    }
    return queued;
}

bool MessagingHost::sendToSession(SessionId session, std::uint8_t code, const platform::EventPayload& payload) {
    return sendFrame({session}, eventFrame(code, platform::kPluginActor, payload), platform::protocol::kReliableChannel,
                     true) == 1;
}

bool MessagingHost::sendToSession(SessionId session, std::uint8_t code, const platform::PackedPayload& packed) {
    WireWriter out(Kind::Event);
    out.u8(code).i32(platform::kPluginActor).packed(packed);
    return sendFrame({session}, out.bytes(), platform::protocol::kReliableChannel, true) == 1;
}

std::size_t MessagingHost::sendToKey(const std::string& key, std::uint8_t code, const platform::EventPayload& payload) {
    std::vector<SessionId> matching;
    for (const auto& [id, session] : sessions_) {
        if (!key.empty() && session.info.key == key) matching.push_back(id);
    }
    return sendFrame(matching, eventFrame(code, platform::kPluginActor, payload), platform::protocol::kReliableChannel,
                     true);
}

std::size_t MessagingHost::sendToActors(const std::string& roomName, const std::vector<int>& actors, std::uint8_t code,
                                        const platform::EventPayload& payload) {
    const auto found = rooms_.find(roomName);
    if (found == rooms_.end()) return 0;
    std::vector<SessionId> recipients;
    for (int number : actors) {
        Room::Actor* actor = found->second->find(number);
        if (actor != nullptr && !actor->player.inactive) recipients.push_back(actor->session);
    }
    return sendFrame(recipients, eventFrame(code, platform::kPluginActor, payload),
                     platform::protocol::kReliableChannel, true);
}

std::size_t MessagingHost::sendToRoom(const std::string& roomName, std::uint8_t code,
                                      const platform::EventPayload& payload) {
    const auto found = rooms_.find(roomName);
    if (found == rooms_.end()) return 0;
    return sendFrame(found->second->activeSessions(), eventFrame(code, platform::kPluginActor, payload),
                     platform::protocol::kReliableChannel, true);
}

std::size_t MessagingHost::sendToAll(std::uint8_t code, const platform::EventPayload& payload) {
    std::vector<SessionId> everyone;
    for (const auto& [id, session] : sessions_) {
        if (session.phase != Phase::Handshake) everyone.push_back(id);
    }
    return sendFrame(everyone, eventFrame(code, platform::kPluginActor, payload), platform::protocol::kReliableChannel,
                     true);
}

bool MessagingHost::setSessionKey(SessionId session, std::string key) {
    const auto found = sessions_.find(session);
    if (found == sessions_.end()) return false;
    found->second.info.key = std::move(key);
    return true;
}

const SessionInfo* MessagingHost::findSession(SessionId session) const {
    const auto found = sessions_.find(session);
    return found == sessions_.end() ? nullptr : &found->second.info;
}

std::vector<SessionInfo> MessagingHost::sessions() const {
    std::vector<SessionInfo> all;
    for (const auto& [id, session] : sessions_) {
        if (session.phase != Phase::Handshake && session.phase != Phase::Closing) all.push_back(session.info);
    }
    return all;
}

std::vector<std::string> MessagingHost::roomNames() const {
    std::vector<std::string> names;
    for (const auto& [name, room] : rooms_) names.push_back(name);
    return names;
}

std::vector<platform::Player> MessagingHost::roomPlayers(const std::string& roomName) const {
    std::vector<platform::Player> players;
    const auto found = rooms_.find(roomName);
    if (found == rooms_.end()) return players;
    for (const auto& [number, actor] : found->second->actors()) players.push_back(actor.player);
    return players;
}

}  // namespace server
