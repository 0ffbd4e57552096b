/*
 * Carries the bytes of one connection, polling the socket before it receives or sends. Reads pass
 * through a small buffer and share one deadline, while each write has its own wait. The first
 * write of the real answer fires the callback, through which WebInterface tells WebWorkers that
 * the connection may no longer be cut.
 */
#include "server/WebStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace server {
namespace {

// Waits until the socket can be read (or written) or the time is up; false when it is up.
bool waitFor(int socket, short events, int timeoutMs) {
    pollfd p{socket, events, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, std::max(timeoutMs, 0));
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) return false;
    }
}

void nameOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    // Numeric forms need no name lookup, which could hold up the worker; on failure ip and port
    // keep the caller's values.
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host;
    port = std::atoi(service);
}

}  // namespace

WebStream::WebStream(int socket, Clock::time_point deadline, std::chrono::milliseconds writeWait,
                     std::function<void()> answering)
    : socket_(socket), deadline_(deadline), writeWait_(writeWait), answering_(std::move(answering)) {}

bool WebStream::is_readable() const {
    // Bytes already received stay readable after the deadline, which limits only the wait for new
    // ones.
    if (taken_ < buffered_) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    return left > 0 && waitFor(socket_, POLLIN, static_cast<int>(left));
}

bool WebStream::is_writable() const { return waitFor(socket_, POLLOUT, static_cast<int>(writeWait_.count())); }

ssize_t WebStream::read(char* ptr, size_t size) {
    // One recv serves many small reads: if 100 bytes arrive and 1 is asked for, the other 99 are
    // handed out later without touching the socket.
    if (taken_ == buffered_) {
        if (!is_readable()) return -1;
        ssize_t got;
        do {
            got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
        } while (got < 0 && errno == EINTR);
        // 0 means the peer closed or the socket was shut down, as a cut does; the buffer stays
        // empty.
        if (got <= 0) return got;
        buffered_ = static_cast<std::size_t>(got);
        taken_ = 0;
    }
    const std::size_t n = std::min(size, buffered_ - taken_);
    std::memcpy(ptr, buffer_.data() + taken_, n);
    taken_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t WebStream::write(const char* ptr, size_t size) {
    // A request that asked whether to go on is told so before its body: that is no answer yet.
    constexpr std::string_view goOn = "HTTP/1.1 100";
    if (answering_ && std::string_view(ptr, std::min(size, goOn.size())) != goOn) {
        // Told before the wait for writing, so that a slow reader's answer is not cut, and once
        // only, as later writes belong to the same answer.
        answering_();
        answering_ = nullptr;
    }
    if (!is_writable()) return -1;
    ssize_t sent;
    do {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which ends
        // the process by default.
        sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void WebStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) nameOf(address, length, ip, port);
}

void WebStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) nameOf(address, length, ip, port);
}

}  // namespace server
