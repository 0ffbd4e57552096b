#pragma once
#include <cstdint>

namespace engine {
class GameObject;
}

// The grocery shop panel: the template of one shop item (children by index: 0 picture,
// 1 name, 2 duration, 3 price, 4 currency mark, 5 the shop card, 8 count).
class ui_shop_managerPort {
public:
    virtual ~ui_shop_managerPort() = default;
    virtual engine::GameObject* show_item() const = 0;
    // Completes the purchase the panel prepared.
    virtual void buy_seed() = 0;
    virtual void buy_prop() = 0;
    // The currency of the selected item (1 gold, 2 farm coins) and hiding the item strip
    // before the coin exchange opens over the panel.
    virtual std::int32_t price_unit_of() const = 0;
    virtual void itiem_pos_dispear() = 0;
};
