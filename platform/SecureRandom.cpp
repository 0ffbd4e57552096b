/*
 * Draws bytes from the kernel with getrandom and shapes them into bounded numbers and GUID text.
 * Both uniform and guid go through fill, which returns only when the whole span is written and
 * otherwise ends the process, so neither needs an error path.
 */
#include "platform/SecureRandom.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/random.h>

namespace platform {

void SecureRandom::fill(std::span<std::byte> out) {
    while (!out.empty()) {
        // One call may deliver fewer bytes than asked, so n is cut off the front and the loop asks
        // for the rest.
        ssize_t n = ::getrandom(out.data(), out.size(), 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Without the system's randomness no safe token can be made at all.
            std::abort();
        }
        out = out.subspan(static_cast<size_t>(n));
    }
}

std::uint32_t SecureRandom::uniform(std::uint32_t bound) {
    // Checked first because the remainder below would divide by zero.
    if (bound == 0) return 0;
    // Rejects the top remainder so every value is equally likely.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    // For bound 10 the limit is 4294967290, so the six values from there up are drawn again. At
    // least half of the draws pass for any bound, which keeps the loop short.
    for (;;) {
        std::uint32_t value = 0;
        fill(std::as_writable_bytes(std::span(&value, 1)));
        if (value < limit) return value % bound;
    }
}

std::string SecureRandom::guid() {
    std::array<std::uint8_t, 16> b{};
    fill(std::as_writable_bytes(std::span(b)));
    // Bytes 6 and 8 carry the version and variant bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in
    // byte 8 becomes 0xBF.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    // 32 hex digits, four dashes and the closing NUL that snprintf writes.
    std::array<char, 37> text{};
    std::snprintf(text.data(), text.size(), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text.data();
}

}  // namespace platform
