#pragma once

// The grocery stall as the animation-event hub reaches it: who opened it.
class GroceriesShopPort {
public:
    virtual ~GroceriesShopPort() = default;
    // The stall was opened from the creature stage's shop shortcut.
    virtual void setCalledByStage() = 0;
};
