/*
 * Takes coins from a member and merges goods into stock lists, all in objects the caller owns;
 * sending them to a database or server stays with the caller. A charge with `apply` false tests a
 * purchase without paying, so the coins can be checked first and taken when the goods are added.
 */
#include "state/Shop.h"

#include "model/Member_DataInfo.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "state/NewGuid.h"

Shop::Outcome Shop::charge(Member_DataInfo& member, std::int32_t priceUnit, std::int32_t cost, bool apply) {
    std::int32_t* coins = priceUnit == 1 ? &member.mbr_gold_coin : priceUnit == 2 ? &member.mbr_farm_coin : nullptr;
    // A negative cost is refused because subtracting it would add coins: 10 minus -5 leaves 15.
    if (!coins || cost < 0) return Outcome::NotForSale;
    if (*coins < cost) return Outcome::NotEnoughCoins;
    if (apply) *coins -= cost;
    return Outcome::Bought;
}

void Shop::addSeeds(std::vector<Member_Seed>& stock, const Guid& seed, std::int32_t count, const Guid& owner) {
    for (Member_Seed& record : stock) {
        if (record.ss_gu_id == seed) {
            record.ms_count += count;
            return;
        }
    }
    Member_Seed record;
    record.gu_id = NewGuid::make();
    record.mbr_gu_id = owner;
    record.ss_gu_id = seed;
    record.ms_count = count;
    stock.push_back(std::move(record));
}

void Shop::addProps(std::vector<Member_Tool>& stock, const Guid& prop, std::int32_t count, std::int32_t source,
                    const Guid& owner) {
    for (Member_Tool& record : stock) {
        // The source is part of the match, so one prop from two sources keeps two counts.
        if (record.st_gu_id == prop && record.mt_source == source) {
            record.mt_count += count;
            return;
        }
    }
    Member_Tool record;
    record.gu_id = NewGuid::make();
    record.mbr_gu_id = owner;
    record.st_gu_id = prop;
    record.mt_count = count;
    record.mt_source = source;
    stock.push_back(std::move(record));
}
