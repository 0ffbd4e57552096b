#pragma once

namespace engine {
class GameObject;
}

// The planting bar on the object "ui_seed_manager": the template of one seed bag
// (children: 0 count text, 1 name text).
class ui_seed_managerPort {
public:
    virtual ~ui_seed_managerPort() = default;
    virtual engine::GameObject* seed_bag() const = 0;
};
