#pragma once

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

// The shop card of one item: what a press on it buys and in which currency.
class seed_commodityPort {
public:
    virtual ~seed_commodityPort() = default;
    virtual void setPriceUnit(std::int32_t unit) = 0;
    virtual void setShopManager(engine::GameObject* panel) = 0;
    virtual void setFruitCode(const std::string& code) = 0;
};
