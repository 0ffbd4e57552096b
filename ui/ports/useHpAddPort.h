#pragma once
#include <cstdint>
#include <string>

#include "model/Sys_Tool.h"

namespace engine {
class Text;
}

// The battle's life-water panel "useHpAdd(Clone)", as its yes/no box pays and buys for it.
class useHpAddPort {
public:
    virtual ~useHpAddPort() = default;
    // Bottles to use (a whole number) and bottles owned ("Ｘ" + the total).
    virtual engine::Text* usecountText() = 0;
    virtual engine::Text* countText() = 0;
    virtual std::int32_t& ownedCount() = 0;
    // The life-water prop: its GUID text and its catalogue row.
    virtual const std::string& lifeWater() const = 0;
    virtual const Sys_Tool& lifeWaterRow() const = 0;
    // The price of the bottles the box asks about.
    virtual std::int32_t bottlePrice() const = 0;
    // Drinks that many bottles.
    virtual void useHpSuss(int useX) = 0;
};
