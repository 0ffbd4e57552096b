#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Guid.h"

struct Member_DataInfo;
struct Member_Seed;
struct Member_Tool;

// Buying seeds and props: the price is checked against the coins of its currency before
// anything changes, and the coins and the goods then change together.
class Shop {
public:
    enum class Outcome { Bought, NoSuchItem, NotForSale, NotEnoughCoins };

    // `priceUnit` 1 gold coins, 2 farm coins; `cost` the total of the purchase.
    static Outcome charge(Member_DataInfo& member, std::int32_t priceUnit, std::int32_t cost, bool apply);

    // Adds `count` seeds to the first stock record of the seed, or a new record.
    static void addSeeds(std::vector<Member_Seed>& stock, const Guid& seed, std::int32_t count, const Guid& owner);
    // Adds `count` to the first stock record of the prop from that source, or a new record.
    static void addProps(std::vector<Member_Tool>& stock, const Guid& prop, std::int32_t count, std::int32_t source,
                         const Guid& owner);
};
