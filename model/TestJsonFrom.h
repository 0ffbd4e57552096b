#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The converter of the five coin and count fields: written as a JSON string of the decimal
// number, read from a JSON string or number.
class TestJsonFrom {
public:
    // A signed 32-bit decimal integer: optional surrounding blanks, an optional sign, digits only.
    static bool parse(std::string_view text, std::int32_t& out);
    // The plain decimal text (the writer puts it in quotes).
    static std::string text(std::int32_t value) { return std::to_string(value); }
};
