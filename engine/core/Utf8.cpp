/*
 * Converts UTF-8 text to code points and back. The decoder reads the sequence length from the lead
 * byte, gathers the continuation bytes and then checks the value; the encoder picks the length
 * from the size of the code point.
 */
#include "engine/core/Utf8.h"

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The count of leading one bits gives the number of continuation bytes; -1 marks a byte
        // that cannot start a sequence.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        if (ok) {
            for (int k = 1; k <= extra; ++k) {
                unsigned char n = static_cast<unsigned char>(text[i + k]);
                if ((n >> 6) != 2) {
                    ok = false;
                    break;
                }
                // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and
                // ends as 0x20AC.
                c = (c << 6) | (n & 0x3F);
            }
        }
        if (ok && extra > 0) {
            // The smallest value that needs each length. Overlong forms, surrogates and values
            // above 0x10FFFF are refused, so C0 80 gives two replacement characters instead of a
            // zero.
            static constexpr char32_t least[4] = {0, 0x80, 0x800, 0x10000};
            if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ok = false;
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Moves on by one byte only, so a valid character right after a broken lead byte is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
