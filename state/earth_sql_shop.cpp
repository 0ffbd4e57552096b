/*
 * Keeps the two coin balances and turns purchases into a change in memory plus a request to the
 * server. buy_seed and buy_prop take the same path: find the catalogue row, test the charge, apply
 * it, add the stock, then send a Member_Purchase that names the stock record. exchange_coin sends
 * the same kind of request, while reduce_coin and updata_coin overwrite balances and send the
 * member data. The remaining lookups find a catalogue row by its displayed name.
 */
#include "state/earth_sql_shop.h"

#include <vector>

#include "model/Member_DataInfo.h"
#include "model/Member_Purchase.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "state/HubContext.h"
#include "state/Shop.h"
#include "state/earth_sql.h"
#include "state/ports/Message_PubPort.h"
#include "state/ports/QelPhoton_ManagerPort.h"

namespace {

// The player's guid parsed from its text form; newly bought stock is recorded under it.
Guid owner() {
    Guid g;
    Guid::parse(earth_sql::mbr_gu_id, g);
    return g;
}

// The stock source of props bought in the grocery.
constexpr std::int32_t kBought = 5;

// The server charges and grants the purchase itself, from its own catalogue and balance.
Member_Purchase request(std::int32_t kind, const std::string& code, const Guid& item, std::int32_t unit,
                        std::int32_t count, std::int32_t cost) {
    // mp_stock is left alone here; the buy methods fill it in once the stock record exists.
    Member_Purchase p;
    p.mp_kind = kind;
    p.mp_code = code;
    p.mp_item = item;
    p.mp_unit = unit;
    p.mp_count = count;
    p.mp_cost = cost;
    return p;
}

}  // namespace

void earth_sql_shop::get_coin(std::int32_t& gold, std::int32_t& farmCoin) {
    gold = HubContext::member().mbr_gold_coin;
    farmCoin = HubContext::member().mbr_farm_coin;
}

// The arguments are the new balances, not amounts to subtract: reduce_coin(90, 500) leaves 90 gold
// and 500 farm coins.
void earth_sql_shop::reduce_coin(std::int32_t gold, std::int32_t farmCoin) {
    HubContext::member().mbr_gold_coin = gold;
    HubContext::member().mbr_farm_coin = farmCoin;
    HubContext::link().WriteMemberData();
}

// A `which` of 1 sets the gold balance and 2 the farm coins; another value changes neither, though
// the member data is still sent.
void earth_sql_shop::updata_coin(std::int32_t coin, std::int32_t which) {
    if (which == 1) HubContext::member().mbr_gold_coin = coin;
    if (which == 2) HubContext::member().mbr_farm_coin = coin;
    HubContext::link().WriteMemberData();
}

earth_sql_shop::Exchanged earth_sql_shop::exchange_coin(std::int32_t gold) {
    Member_DataInfo& member = HubContext::member();
    if (gold <= 0) return Exchanged::NoCount;
    if (gold > member.mbr_gold_coin) return Exchanged::TooFewGold;
    std::int32_t gained = 0, farmAfter = 0;
    // Product and sum are both checked before a balance changes. 200,000,000 gold times 13 is
    // 2,600,000,000, above the 32-bit limit of 2,147,483,647, so it is refused with both balances
    // as they were.
    if (__builtin_mul_overflow(gold, kFarmCoinsPerGold, &gained) ||
        __builtin_add_overflow(member.mbr_farm_coin, gained, &farmAfter))
        return Exchanged::TooManyFarmCoins;
    // For example, 10 gold give 130 farm coins: balances of 25 and 400 become 15 and 530.
    member.mbr_gold_coin -= gold;
    member.mbr_farm_coin = farmAfter;
    // The purchase fields are reused for the exchange: the count carries the farm coins gained and
    // the cost the gold given.
    HubContext::link().WriteMemberPurchase(request(Member_Purchase::Exchange, "", Guid(), 1, gained, gold));
    return Exchanged::Done;
}

void earth_sql_shop::refuse() {
    if (engine::GameObject* panel = earth_sql::InsUI("Message/Message_Pub")) {
        if (auto* message = panel->getComponent<Message_PubPort>()) message->setMessage_(kRefusal);
    }
}

bool earth_sql_shop::buy_seed(const std::string& seedName, std::int32_t count, std::int32_t cost) {
    std::vector<Sys_Seed> catalogue, named;
    if (HubContext::sysSeeds(catalogue)) {
        for (const Sys_Seed& seed : catalogue) {
            // Every row with the name is collected, because the purchase goes ahead only if there
            // is exactly one; an unknown or ambiguous name is refused.
            if (seed.ss_name == seedName) named.push_back(seed);
        }
    }
    Member_DataInfo& member = HubContext::member();
    // The order matters: the size is tested before named[0] is read. With false as its last
    // argument, charge only tests the price; the call below with true takes the coins.
    if (named.size() != 1 || count <= 0 ||
        Shop::charge(member, named[0].price_unit, cost, false) != Shop::Outcome::Bought) {
        refuse();
        return false;
    }
    Shop::charge(member, named[0].price_unit, cost, true);
    // A player without seed stock may have no list yet, and addSeeds needs one.
    if (!earth_sql::pubMemberSeeds) earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
    Shop::addSeeds(*earth_sql::pubMemberSeeds, named[0].gu_id, count, owner());
    Member_Purchase purchase =
        request(Member_Purchase::Seed, named[0].ss_code, named[0].gu_id, named[0].price_unit, count, cost);
    // Runs after addSeeds, so that a record created by this very purchase is found too. Its guid
    // goes to the server as the stock record concerned.
    for (const Member_Seed& s : *earth_sql::pubMemberSeeds)
        if (s.ss_gu_id == named[0].gu_id) {
            purchase.mp_stock = s.gu_id;
            break;
        }
    HubContext::link().WriteMemberPurchase(purchase);
    return true;
}

bool earth_sql_shop::buy_prop(const std::string& propName, std::int32_t count, std::int32_t cost) {
    std::string propGuid;
    // st_name and st_gu are parallel lists; the loop stops at the shorter one, and the first match
    // wins.
    for (std::size_t i = 0; i < earth_sql::st_name.size() && i < earth_sql::st_gu.size(); ++i) {
        if (earth_sql::st_name[i] == propName) {
            propGuid = earth_sql::st_gu[i];
            break;
        }
    }
    std::vector<Sys_Tool> catalogue;
    const Sys_Tool* row = nullptr;
    if (!propGuid.empty() && HubContext::sysTools(catalogue)) {
        for (const Sys_Tool& tool : catalogue) {
            if (tool.gu_id.toString() == propGuid) {
                // Points into the catalogue, which therefore must stay alive and unchanged until
                // the request is built.
                row = &tool;
                break;
            }
        }
    }
    Member_DataInfo& member = HubContext::member();
    // The null test comes first, since the charge reads the row's currency. As with seeds, false
    // only tests and the next call takes the coins.
    if (!row || count <= 0 || Shop::charge(member, row->price_unit, cost, false) != Shop::Outcome::Bought) {
        refuse();
        return false;
    }
    Shop::charge(member, row->price_unit, cost, true);
    Shop::addProps(earth_sql::pubMemberTool, row->gu_id, count, kBought, owner());
    Member_Purchase purchase = request(Member_Purchase::Prop, row->st_code, row->gu_id, row->price_unit, count, cost);
    // One prop can have several stock records that differ in source, so the source must match as
    // well to find the one addProps filled.
    for (const Member_Tool& t : earth_sql::pubMemberTool)
        if (t.st_gu_id == row->gu_id && t.mt_source == kBought) {
            purchase.mp_stock = t.gu_id;
            break;
        }
    HubContext::link().WriteMemberPurchase(purchase);
    return true;
}

// Returns false when the catalogue cannot be read or has no such name; the outputs then keep the
// caller's values.
bool earth_sql_shop::output_seed_info(const std::string& seedName, std::int32_t& grow, std::int32_t& harvest,
                                      std::int32_t& wither, std::int32_t& harvestCount) {
    std::vector<Sys_Seed> catalogue;
    if (!HubContext::sysSeeds(catalogue)) return false;
    for (const Sys_Seed& seed : catalogue) {
        if (seed.ss_name != seedName) continue;
        grow = seed.ss_grow_length;
        harvest = seed.ss_harvest_length;
        wither = seed.ss_wither_length;
        harvestCount = seed.ss_harvest_count;
        return true;
    }
    return false;
}

// An empty result stands for both an unknown name and an unreadable catalogue.
std::string earth_sql_shop::name_get_code(const std::string& seedName) {
    std::vector<Sys_Seed> catalogue;
    if (!HubContext::sysSeeds(catalogue)) return {};
    for (const Sys_Seed& seed : catalogue) {
        if (seed.ss_name == seedName) return seed.ss_code;
    }
    return {};
}

bool earth_sql_shop::prop_description(const std::string& propName, std::string& text) {
    std::vector<Sys_Tool> catalogue;
    if (!HubContext::sysTools(catalogue)) return false;
    for (const Sys_Tool& tool : catalogue) {
        if (tool.st_name != propName) continue;
        text = tool.st_desc;
        return true;
    }
    return false;
}
