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
    virtual engine::Text* usecount() = 0;
    virtual engine::Text* count() = 0;
    virtual std::int32_t& totalCount() = 0;
    // The life-water prop: its GUID text and its catalogue row.
    virtual const std::string& hpgu() const = 0;
    virtual const Sys_Tool& HpWater() const = 0;
    // The price of the bottles the box asks about.
    virtual std::int32_t TotalCoin() const = 0;
    // Drinks that many bottles.
    virtual void useHpSuss(int useX) = 0;
};
