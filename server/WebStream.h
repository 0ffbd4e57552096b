#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>

namespace server {

// One connection of the web interface as the HTTP layer reads and writes it. The request must
// arrive whole (its headers and body) by the deadline: a read past it fails as a closed
// connection does, however slowly the bytes trickle in, since a wait per read alone would let
// a byte every few seconds hold the connection for ever. Writing the answer is bounded per wait.
// `answering` is told when the answer starts, that is once the request has arrived.
class WebStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    WebStream(int socket, Clock::time_point deadline, std::chrono::milliseconds writeWait,
              std::function<void()> answering);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

private:
    int socket_;
    Clock::time_point deadline_;
    std::chrono::milliseconds writeWait_;
    std::function<void()> answering_;
    // The HTTP layer reads the request line and headers a byte at a time.
    std::array<char, 4096> buffer_{};
    std::size_t buffered_ = 0;
    std::size_t taken_ = 0;
};

}  // namespace server
