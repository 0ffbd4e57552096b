#pragma once
// The length of a text in the Big5 code page, which bounds aliases (the game's forms and the
// server keep the same limit): one byte for ASCII and for a character Big5 cannot hold
// (written as "?"), two for the rest.
#include <cstddef>
#include <string_view>

std::size_t big5ByteCount(std::string_view utf8);
