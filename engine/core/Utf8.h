#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, one per byte, so a
// broken string from outside still lays out and counts predictably.
#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
