#include "server/StockRaises.h"

#include <algorithm>
#include <set>
#include <type_traits>

namespace server {
namespace {

using Stock = StockRaises::Stock;

const char* nameOf(Stock stock) {
    switch (stock) {
        case Stock::FarmSkins:
            return "farm skins";
        case Stock::Seeds:
            return "seeds";
        case Stock::Props:
            return "props";
        case Stock::CreatureSkins:
            return "creature skins";
        case Stock::Fruit:
            return "fruit";
        case Stock::Keys:
            return "keys";
        case Stock::CreatureExperience:
            return "creature experience";
        case Stock::CreatureCapacity:
            return "belly capacity";
    }
    return "stock";
}

// What one record adds to each stock it counts in.
template <class Add> void countsOf(const Member_Farm_Skin& r, Add add) { add(Stock::FarmSkins, r.mfs_count); }
template <class Add> void countsOf(const Member_Seed& r, Add add) { add(Stock::Seeds, r.ms_count); }
template <class Add> void countsOf(const Member_Tool& r, Add add) { add(Stock::Props, r.mt_count); }
template <class Add> void countsOf(const Member_Mascot_Skin& r, Add add) { add(Stock::CreatureSkins, r.mms_count); }
template <class Add> void countsOf(const Member_Harvest& r, Add add) { add(Stock::Fruit, r.mh_count); }
// The keys a player may still use: spending one lowers it, a key earned raises it.
template <class Add> void countsOf(const Member_Success& r, Add add) {
    add(Stock::Keys, static_cast<std::int64_t>(r.ms_key) - r.ms_use_key);
}
template <class Add> void countsOf(const Member_Mascot& r, Add add) {
    add(Stock::CreatureExperience, r.mm_exe);
    add(Stock::CreatureCapacity, r.mm_capacity);
}

}  // namespace

StockRaises::StockRaises(ServerStore& store, MemberAccounts& accounts, const Catalogue& catalogue)
    : store_(store), accounts_(accounts), catalogue_(catalogue) {
    for (const Sys_Seed& seed : catalogue.seeds())
        mostYield_ = std::max<std::int64_t>(mostYield_, seed.ss_harvest_count);
    for (const Sys_Out& find : catalogue.outings()) {
        if (find.so_event == 1) mostOutingProps_ = std::max<std::int64_t>(mostOutingProps_, find.so_count);
        if (find.so_event == 2) mostOutingSeeds_ = std::max<std::int64_t>(mostOutingSeeds_, find.so_count);
    }
    for (const Sys_Mascot& kind : catalogue.mascots())
        mostCapacity_ = std::max<std::int64_t>(mostCapacity_, kind.sm_capacity);
}

bool StockRaises::allow(const Guid& member, Stock stock, std::int64_t by, std::string& error) {
    if (by == 0) return true;
    const std::string owner = member.toString();
    const auto code = static_cast<std::int64_t>(stock);
    return store_.atomically(
        [&](std::string& err) {
            return store_.execute("INSERT OR IGNORE INTO stock_allowances (owner, stock, count) VALUES (?, ?, 0)",
                                  {owner, code}, err) &&
                   store_.execute("UPDATE stock_allowances SET count = MAX(0, count + ?) WHERE owner = ? AND stock = ?",
                                  {by, owner, code}, err);
        },
        error);
}

bool StockRaises::allowAttachment(const Guid& member, const std::string& item, std::int64_t count, std::string& error) {
    if (count <= 0) return true;
    if (item == "seed") return allow(member, Stock::Seeds, count, error);
    if (item == "tool") return allow(member, Stock::Props, count, error);
    if (item == "farm_skin") return allow(member, Stock::FarmSkins, count, error);
    return true;
}

std::int64_t StockRaises::allowance(const Guid& member, Stock stock, std::string& error) {
    const SQLiteValue v = store_.scalar("SELECT count FROM stock_allowances WHERE owner = ? AND stock = ?",
                                        {member.toString(), static_cast<std::int64_t>(stock)}, error);
    const auto* n = std::get_if<std::int64_t>(&v);
    return n ? *n : 0;
}

std::int64_t StockRaises::bound(const Guid& member, Stock stock, const std::vector<Member_Mascot>& creatures) {
    switch (stock) {
        case Stock::FarmSkins:
        case Stock::CreatureSkins:
        case Stock::Keys:
            // The skin shop sells one at a time; a key panel gives one key.
            return 1;
        case Stock::Seeds:
            return std::max(kSeedGift, mostOutingSeeds_);
        case Stock::Fruit:
            return kPlots * mostYield_;
        case Stock::CreatureExperience: {
            // A field planted (1 each) and harvested (its yield each), and the experience of the
            // previous creature that the inheritance prop hands on.
            std::int64_t inherited = 0;
            for (const Member_Mascot& m : creatures) inherited += std::max(0, m.mm_last_exe);
            return kPlots * (1 + mostYield_) + inherited;
        }
        default:
            break;
    }
    // Props: a find of an outing, or the life water the game sells on the device, as many as
    // the member's coins pay for at the catalogue's price. Capacity: a new creature's, or the
    // belly grown with every gold coin the member holds or spent in the upload before.
    auto kept = accounts_.byGuid(member);
    std::string error;
    const MemberAccounts::Balances allowed = accounts_.allowance(member, error);
    const std::int64_t gold = (kept ? std::max(0, kept->mbr_gold_coin) : 0) + allowed.gold;
    const std::int64_t farm = (kept ? std::max(0, kept->mbr_farm_coin) : 0) + allowed.farm;
    if (stock == Stock::CreatureCapacity) return std::max(mostCapacity_, kCapacityPerGold * gold);
    std::int64_t bought = 0;
    for (const Sys_Tool& tool : catalogue_.tools())
        if (tool.st_price > 0 && (tool.price_unit == 1 || tool.price_unit == 2))
            bought = std::max(bought, (tool.price_unit == 1 ? gold : farm) / tool.st_price);
    return std::max(mostOutingProps_, bought);
}

bool StockRaises::settle(const Guid& member, const std::vector<Count>& before, const std::vector<Count>& after,
                         const std::vector<Member_Mascot>& creatures, std::vector<std::string>& notes,
                         std::string& error, bool& beyond) {
    std::vector<Count> changes;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Stock stock = before[i].stock;
        const std::int64_t raise = after[i].amount - before[i].amount;
        if (raise == 0) continue;
        const std::int64_t may = allowance(member, stock, error);
        if (!error.empty()) return false;
        if (raise <= may) {
            changes.push_back({stock, -raise});
            continue;
        }
        const std::int64_t most = may + bound(member, stock, creatures);
        if (raise <= most) {
            changes.push_back({stock, -may});
            notes.push_back("raised " + std::string(nameOf(stock)) + " by " + std::to_string(raise) + ", " +
                            std::to_string(raise - may) + " of it unchecked");
            continue;
        }
        notes.push_back("raised " + std::string(nameOf(stock)) + " by " + std::to_string(raise) + ", beyond the " +
                        std::to_string(most) + " it may: the server's records kept");
        beyond = true;
    }
    if (beyond) return true;
    for (const Count& c : changes)
        if (!allow(member, c.stock, c.amount, error)) return false;
    return true;
}

bool StockRaises::eraseFruit(const Guid& member, const std::vector<Guid>& ids, std::string& error) {
    const std::string owner = member.toString();
    std::int64_t lowered = 0;
    const std::set<Guid> gone(ids.begin(), ids.end());
    for (const Member_Harvest& r : store_.ofOwner<Member_Harvest>(owner, error))
        if (gone.count(r.gu_id)) lowered += std::max(0, r.mh_count);
    if (!error.empty()) return false;
    return store_.atomically(
        [&](std::string& err) {
            return store_.erase<Member_Harvest>(owner, ids, err) && allow(member, Stock::Fruit, lowered, err);
        },
        error);
}

template <class T> StockRaises::Verdict StockRaises::store(const Guid& member, const std::vector<T>& upload,
                                                           std::vector<T>& kept, std::vector<std::string>& notes,
                                                           std::string& error) {
    auto guard = store_.hold();
    const std::string owner = member.toString();
    kept = store_.ofOwner<T>(owner, error);
    if (!error.empty()) return Verdict::Failed;
    std::set<Guid> replaced;
    for (const T& r : upload) replaced.insert(r.gu_id);
    std::vector<Count> before, after;
    const auto into = [](std::vector<Count>& counts) {
        return [&counts](Stock stock, std::int64_t amount) {
            for (Count& c : counts)
                if (c.stock == stock) return void(c.amount += amount);
            counts.push_back({stock, amount});
        };
    };
    // Every stock the records count in, from none.
    countsOf(T{}, into(before));
    after = before;
    for (const T& r : kept) {
        countsOf(r, into(before));
        if (!replaced.count(r.gu_id)) countsOf(r, into(after));
    }
    for (const T& r : upload) countsOf(r, into(after));
    bool beyond = false;
    if constexpr (std::is_same_v<T, Member_Success>) {
        for (const T& r : upload)
            if (r.ms_key > kMostKeys || r.ms_use_key < 0) {
                notes.push_back("keys earned " + std::to_string(r.ms_key) + " and spent " +
                                std::to_string(r.ms_use_key) + ": the server's records kept");
                beyond = true;
            }
        if (beyond) return Verdict::Kept;
    }
    std::vector<Member_Mascot> creatures;
    if constexpr (std::is_same_v<T, Member_Mascot>) creatures = kept;
    const bool ok = store_.atomically(
        [&](std::string& err) {
            return settle(member, before, after, creatures, notes, err, beyond) &&
                   (beyond || store_.save(owner, upload, err));
        },
        error);
    if (!ok) return Verdict::Failed;
    return beyond ? Verdict::Kept : Verdict::Taken;
}

template StockRaises::Verdict StockRaises::store(const Guid&, const std::vector<Member_Farm_Skin>&,
                                                 std::vector<Member_Farm_Skin>&, std::vector<std::string>&,
                                                 std::string&);
template StockRaises::Verdict StockRaises::store(const Guid&, const std::vector<Member_Seed>&,
                                                 std::vector<Member_Seed>&, std::vector<std::string>&, std::string&);
template StockRaises::Verdict StockRaises::store(const Guid&, const std::vector<Member_Tool>&,
                                                 std::vector<Member_Tool>&, std::vector<std::string>&, std::string&);
template StockRaises::Verdict StockRaises::store(const Guid&, const std::vector<Member_Mascot_Skin>&,
                                                 std::vector<Member_Mascot_Skin>&, std::vector<std::string>&,
                                                 std::string&);
template StockRaises::Verdict StockRaises::store(const Guid&, const std::vector<Member_Harvest>&,
                                                 std::vector<Member_Harvest>&, std::vector<std::string>&, std::string&);
template StockRaises::Verdict StockRaises::store(const Guid&, const std::vector<Member_Success>&,
                                                 std::vector<Member_Success>&, std::vector<std::string>&, std::string&);
template StockRaises::Verdict StockRaises::store(const Guid&, const std::vector<Member_Mascot>&,
                                                 std::vector<Member_Mascot>&, std::vector<std::string>&, std::string&);

}  // namespace server
