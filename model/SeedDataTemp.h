#pragma once

#include <cstdint>
#include <string>

// One row of the fruit market.
struct SeedDataTemp {
    std::string code;
    std::string name;
    std::int32_t Count = 0;
    float Price = 0;
    float Cost = 0;
    float odds = 0;
    float old_odds = 0;
};
