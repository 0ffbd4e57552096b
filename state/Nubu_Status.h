#pragma once

#include <cstdint>

// The creature's rest state on the farm.
enum class Nubu_Status : std::int32_t { None = 0, SitDown = 1, Sleep = 2 };
