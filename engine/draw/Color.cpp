/*
 * Parses hexadecimal colour text two digits at a time into bytes, then into float channels.
 */
#include "engine/draw/Color.h"

#include <cstring>

namespace engine {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::parseHex(const char* text, Color& out) {
    if (*text == '#') ++text;
    std::size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so "#ff8000" gives 255, 128, 0 and full opacity. The output is written
    // only after every digit has passed.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < n / 2; ++i) {
        int hi = hexDigit(text[2 * i]), lo = hexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    out = fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

}  // namespace engine
