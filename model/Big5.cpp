/*
 * Adds up the Big5 length of a text, one decoded character at a time through iconv.
 */
#include "model/Big5.h"

#include <iconv.h>

#include "engine/core/Utf8.h"

std::size_t big5ByteCount(std::string_view utf8) {
    iconv_t convert = iconv_open("BIG5", "UTF-8");
    std::size_t total = 0;
    for (char32_t c : engine::decodeUtf8(utf8)) {
        // Without a converter each character beyond ASCII counts as two bytes.
        if (c < 0x80 || convert == reinterpret_cast<iconv_t>(-1)) {
            total += c < 0x80 ? 1 : 2;
            continue;
        }
        std::string one = engine::encodeUtf8(std::u32string_view(&c, 1));
        char out[8];
        char* in = one.data();
        char* to = out;
        std::size_t inLeft = one.size(), outLeft = sizeof out;
        // Clears any state left by the previous character, including a failed one.
        iconv(convert, nullptr, nullptr, nullptr, nullptr);
        // Bytes written are the buffer size less what is left: 8 - 6 gives 2.
        total += iconv(convert, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) ? 1 : sizeof out - outLeft;
    }
    if (convert != reinterpret_cast<iconv_t>(-1)) iconv_close(convert);
    return total;
}
