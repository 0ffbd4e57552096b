#pragma once
#include <cstdint>
#include <functional>

// The grocery's memory of the creature stage's need (kept while no stall is open): the action
// that shows a need's items and the need it showed, run when a stall opened from the stage
// closes.
class GroceriesShopStagePort {
public:
    virtual ~GroceriesShopStagePort() = default;
    virtual void setStageNeed(std::function<void(std::int32_t)> show, std::int32_t but) = 0;
};
