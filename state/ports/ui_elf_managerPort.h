#pragma once

namespace engine {
class GameObject;
}

// The first status panel's manager on "UI_elf_manager", as the hub fills its fruit strip and
// the panel's opener and close reach it.
class ui_elf_managerPort {
public:
    virtual ~ui_elf_managerPort() = default;
    // The gauges, belly line and style word from the creature's record.
    virtual void update_elf_info() = 0;
    // The fruit strip back to its first position.
    virtual void pos_initial() = 0;
    // The fruit item copied per belly row, and the strip the copies go under.
    virtual engine::GameObject* fruitItem() = 0;
    virtual engine::GameObject* fruitStrip() = 0;
    // The strip's scroll limits: the first and last item and their x under the strip's mask.
    virtual void stripLimits(float mixX, engine::GameObject* first, float maxX, engine::GameObject* last) = 0;
};
