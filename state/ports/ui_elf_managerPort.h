#pragma once

namespace engine {
class GameObject;
}

// The first status panel's manager on "UI_elf_manager", as the hub fills its fruit strip.
class ui_elf_managerPort {
public:
    virtual ~ui_elf_managerPort() = default;
    // The fruit item copied per belly row, and the strip the copies go under.
    virtual engine::GameObject* fruitItem() = 0;
    virtual engine::GameObject* fruitStrip() = 0;
};
