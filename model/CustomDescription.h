#pragma once

#include <string>
#include <string_view>

// The description of an enumeration member whose text holds comma-separated parts:
// desc is the whole text, desc1 … desc5 the first five parts (empty where missing).
struct CustomDescription {
    CustomDescription() = default;
    explicit CustomDescription(std::string_view descs);
    void InitDefault();

    std::string desc;
    std::string desc1;
    std::string desc2;
    std::string desc3;
    std::string desc4;
    std::string desc5;

    friend bool operator==(const CustomDescription&, const CustomDescription&) = default;
};
