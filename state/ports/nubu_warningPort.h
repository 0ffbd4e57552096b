#pragma once

#include <cstdint>

// The creature's no-water and no-fertiliser sign on the object "nubu_wearing".
class nubu_warningPort {
public:
    virtual ~nubu_warningPort() = default;
    virtual void setWater(std::int32_t carried) = 0;
    virtual void setMuck(std::int32_t carried) = 0;
};
