#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A game server as the settings name it: "host:port".
struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;

    // Empty for a text without a host, or without a port from 1 to 65535.
    static std::optional<ServerAddress> parse(std::string_view text);
    std::string text() const { return host + ":" + std::to_string(port); }
};

}  // namespace platform
