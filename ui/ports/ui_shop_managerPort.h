#pragma once
// The grocery shop panel: completes the purchase it prepared.
class ui_shop_managerPort {
public:
    virtual ~ui_shop_managerPort() = default;
    virtual void buy_seed() = 0;
    virtual void buy_prop() = 0;
};
