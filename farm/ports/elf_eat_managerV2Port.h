#pragma once
#include "engine/core/Ref.h"

class fruit_touch;

// The creature's feeding tab as its belly-fruit entries reach it.
class elf_eat_managerV2Port {
public:
    virtual ~elf_eat_managerV2Port() = default;
    // Takes the entry's name, feed value, count and code as the selected fruit.
    virtual void fruitTouch(fruit_touch& entry) = 0;
    // Scrolls the feeding strip by the current touch.
    virtual void PropUIDrag() = 0;
    // Set while an entry is pressed; the strip springs back only while it is clear.
    virtual void setTouch(bool pressed) = 0;
    // The two highlight slots (the last tapped entry is the highlighted one).
    virtual engine::Ref<fruit_touch>& fruit_1() = 0;
    virtual engine::Ref<fruit_touch>& fruit_2() = 0;
};
