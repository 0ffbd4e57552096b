#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

// One value bound to or read from a statement: NULL, integer, floating-point or text.
using SQLiteValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
