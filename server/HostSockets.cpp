#include "server/HostSockets.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/messaging/EnetLibrary.h"
#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/SecureSession.h"

namespace server {

namespace {

constexpr int kSocketBufferBytes = 8 << 20;

}  // namespace

HostSockets::Socket::Socket() {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
}

HostSockets::Socket::~Socket() {
    if (wakeRead >= 0) ::close(wakeRead);
    if (wakeWrite >= 0) ::close(wakeWrite);
}

void HostSockets::Socket::wake() const {
    const char byte = 1;
    // A full pipe already wakes the pass.
    if (wakeWrite >= 0 && ::write(wakeWrite, &byte, 1) < 0) return;
}

HostSockets::HostSockets(const HostConfig& config) : config_(config) {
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

bool HostSockets::open() {
    // ENet sets its clock's origin at the first reading: here, before several threads read it.
    enet_time_get();
    const bool shared = sockets_.size() > config_.listeners.size();
    for (std::size_t index = 0; index < sockets_.size(); ++index) {
        Socket& socket = *sockets_[index];
        const ListenerConfig& listener = config_.listeners[socket.listener];
        ENetAddress address{};
        address.port = listener.port;
        if (enet_address_set_host(&address, listener.address.c_str()) != 0) {
            config_.logLine("cannot resolve the listener address " + listener.address);
            close();
            return false;
        }
        // The sockets of one listener share its port; the system gives each of them the
        // datagrams of its own clients, which the socket's thread serves.
        const bool first = index == 0 || sockets_[index - 1]->listener != socket.listener;
        if (!first) address.port = port(socket.listener);
        if (first && shared && !claimPort(address)) {
            config_.logLine("cannot listen on " + listener.address + ":" + std::to_string(listener.port) +
                            ": the port is in use");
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
            config_.logLine("cannot listen on " + listener.address + ":" + std::to_string(listener.port));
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

bool HostSockets::claimPort(ENetAddress& address) {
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

std::uint16_t HostSockets::port(std::size_t listener) const {
    for (const auto& socket : sockets_) {
        if (socket->listener != listener || socket->host == nullptr) continue;
        ENetAddress bound{};
        if (enet_socket_get_address(socket->host->socket, &bound) != 0) return 0;
        return bound.port;
    }
    return 0;
}

void HostSockets::close() {
    for (auto& socket : sockets_) {
        if (socket->host != nullptr) enet_host_destroy(socket->host);
        socket->host = nullptr;
        std::lock_guard lock(socket->outboxMutex);
        socket->outbox.clear();
    }
}

void HostSockets::waitForTraffic(std::size_t first, std::size_t end, int timeoutMs) {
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

bool HostSockets::receive(std::size_t socket, ENetEvent& event) {
    return enet_host_service(sockets_[socket]->host, &event, 0) > 0;
}

void HostSockets::queue(std::size_t index, Outgoing out) {
    Socket& socket = *sockets_[index];
    {
        std::lock_guard lock(socket.outboxMutex);
        socket.outbox.push_back(std::move(out));
    }
    touched_[index] = true;
}

std::vector<bool> HostSockets::takeTouched() {
    return std::exchange(touched_, std::vector<bool>(sockets_.size(), false));
}

void HostSockets::drain(std::size_t index) {
    Socket& socket = *sockets_[index];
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

void HostSockets::flush(std::size_t index) {
    drain(index);
    enet_host_flush(sockets_[index]->host);
}

}  // namespace server
