#pragma once

#include <cstdint>

// The use button of one prop in the prop bar: 1 acts on the farm, 2 on the creature.
class use_propPort {
public:
    virtual ~use_propPort() = default;
    virtual void setUseTarget(std::int32_t target) = 0;
    // The bar lays its tabs out by it.
    virtual std::int32_t useTarget() const = 0;
};
