/*
 * Converts a GUID between its sixteen bytes and the hyphenated text, keeping the bytes in the
 * left-to-right order of the digits.
 */
#include "model/Guid.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isHyphenPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

bool Guid::parse(std::string_view text, Guid& out) {
    if (text.size() != 36) return false;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHyphenPosition(i)) {
            if (text[i] != '-') return false;
            continue;
        }
        int v = hexValue(text[i]);
        if (v < 0) return false;
        // Two digits fill one byte, high half first: for "3f" the byte is 3 after the first digit
        // and 0x3F after the second.
        bytes[nibble / 2] = static_cast<std::uint8_t>((bytes[nibble / 2] << 4) | v);
        ++nibble;
    }
    // Written only here, so a refused text leaves the caller's value as it was.
    out = Guid(bytes);
    return true;
}

std::string Guid::toString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
        s.push_back(digits[bytes_[i] >> 4]);
        s.push_back(digits[bytes_[i] & 0xF]);
    }
    return s;
}
