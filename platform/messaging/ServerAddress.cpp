/*
 * Splits a host:port text at its last colon and checks the port.
 */
#include "platform/messaging/ServerAddress.h"

#include <charconv>

namespace platform {

std::optional<ServerAddress> ServerAddress::parse(std::string_view text) {
    // Searching from the end lets the host hold colons: [::1]:80 gives the host [::1].
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view digits = text.substr(colon + 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Comparing end refuses trailing characters: 80x parses as 80, but end stops at the x.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535) {
        return std::nullopt;
    }
    return ServerAddress{std::string(text.substr(0, colon)), static_cast<std::uint16_t>(value)};
}

}  // namespace platform
