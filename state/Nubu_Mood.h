#pragma once

#include <cstdint>

// The creature's mood.
enum class Nubu_Mood : std::int32_t { None = 0, Angly = 1, Cry = 2, Sleep = 3 };
