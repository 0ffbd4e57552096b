#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "server/HostConfig.h"
#include "server/RoomPlugin.h"

struct _ENetAddress;
struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace platform {
class SecureSession;
}  // namespace platform

namespace server {

// The host's sockets, each listener's in a row: the sockets of one listener share its port, and
// the system gives each of them the datagrams of its own clients. Each socket is served by one
// thread, which alone receives and sends on it; what the logic has for the socket's clients
// waits in its outbox until that thread drains it, and a pipe beside the socket ends its wait.
class HostSockets {
public:
    // A frame (or, with `disconnect`, a disconnection with `data`) for a session's peer.
    struct Outgoing {
        SessionId session = 0;
        _ENetPeer* peer = nullptr;
        std::uint8_t channel = 0;
        bool reliable = true;
        bool disconnect = false;
        std::uint32_t data = 0;
        std::vector<std::uint8_t> bytes;
        // When set, `bytes` are plain and sealed by drain(), on the socket's thread and outside
        // the logic lock; the socket's outbox keeps the order the packets must be sealed in.
        std::shared_ptr<platform::SecureSession> seal;
        // A disconnection that frees the peer at once, without waiting for an acknowledgement.
        bool now = false;
    };

    explicit HostSockets(const HostConfig& config);
    HostSockets(const HostSockets&) = delete;
    HostSockets& operator=(const HostSockets&) = delete;

    // Opens every socket; false (logged, and every socket closed again) when one cannot be opened.
    bool open();
    bool isOpen() const { return !sockets_.empty() && sockets_.front()->host != nullptr; }
    std::size_t count() const { return sockets_.size(); }
    std::size_t listenerOf(std::size_t socket) const { return sockets_[socket]->listener; }
    std::uint16_t port(std::size_t listener) const;
    // Frees the sockets and forgets what their outboxes held.
    void close();

    // Waits up to `timeoutMs` for traffic on the sockets [first, end) or for wake().
    void waitForTraffic(std::size_t first, std::size_t end, int timeoutMs);
    // The socket's next event, without waiting; false when there is none.
    bool receive(std::size_t socket, _ENetEvent& event);
    // Ends the socket's current or next wait early; any thread may call it.
    void wake(std::size_t socket) const { sockets_[socket]->wake(); }

    // Under the logic lock: queues for the socket, whose thread sends it in drain().
    void queue(std::size_t socket, Outgoing out);
    // Under the logic lock: the sockets that have frames queued since the last call.
    std::vector<bool> takeTouched();

    // On the socket's thread: hands what is queued to ENet, which sends it on its next call;
    // flush() sends it at once.
    void drain(std::size_t socket);
    void flush(std::size_t socket);

private:
    struct Socket {
        Socket();
        ~Socket();
        Socket(const Socket&) = delete;
        Socket& operator=(const Socket&) = delete;
        void wake() const;
        _ENetHost* host = nullptr;
        std::size_t listener = 0;
        // A pipe whose read end the socket's pass waits on beside the socket, for wake().
        int wakeRead = -1;
        int wakeWrite = -1;
        std::mutex outboxMutex;
        std::vector<Outgoing> outbox;
    };

    // For the first of a listener's sharing sockets: true, with the port filled in when it asked
    // for any, when no socket holds the address.
    static bool claimPort(_ENetAddress& address);

    const HostConfig& config_;
    // Fixed from construction on.
    std::vector<std::unique_ptr<Socket>> sockets_;
    // The logic's, under its lock.
    std::vector<bool> touched_;
};

}  // namespace server
