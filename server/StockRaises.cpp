/*
 * Compares a member's uploaded stock with the stored rows, then either saves the upload or leaves
 * the store as it was. store() sums both sides through the countsOf overloads, settle() judges
 * each difference against the item_allowances table and bound(), and the final write charges what
 * was used. A count that falls is credited to the same table, so what one upload loses a later one
 * may raise again. allowAttachment() and eraseFruit() add to that table outside an upload, while
 * takeAttachment() lowers the stored rows and leaves the allowances alone.
 */
#include "server/StockRaises.h"

#include <algorithm>
#include <map>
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
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "stock";
}

// What one record adds to each stock it counts in, by the item it holds.
template <class Add> void countsOf(const Member_Farm_Skin& r, Add add) {
    // The item text is also the key in item_allowances, so it has to match what allow() is given:
    // allowAttachment() passes the same GUID text for farm skins, seeds and props, and
    // eraseFruit() passes mh_code for fruit.
    add(Stock::FarmSkins, r.sfs_gu_id.toString(), r.mfs_count);
}
template <class Add> void countsOf(const Member_Seed& r, Add add) {
    add(Stock::Seeds, r.ss_gu_id.toString(), r.ms_count);
}
template <class Add> void countsOf(const Member_Tool& r, Add add) {
    add(Stock::Props, r.st_gu_id.toString(), r.mt_count);
}
template <class Add> void countsOf(const Member_Mascot_Skin& r, Add add) {
    add(Stock::CreatureSkins, r.mms_code, r.mms_count);
}
template <class Add> void countsOf(const Member_Harvest& r, Add add) { add(Stock::Fruit, r.mh_code, r.mh_count); }
// The keys a player may still use: spending one lowers it, a key earned raises it.
template <class Add> void countsOf(const Member_Success& r, Add add) {
    // Widened before the subtraction, so the difference is taken in 64 bits. Keys have no item of
    // their own, so all of a member's records add up in one count.
    add(Stock::Keys, std::string(), static_cast<std::int64_t>(r.ms_key) - r.ms_use_key);
}
// One record counts in two stocks that are judged apart; if either goes beyond its bound, the
// whole upload is refused.
template <class Add> void countsOf(const Member_Mascot& r, Add add) {
    add(Stock::CreatureExperience, std::string(), r.mm_exe);
    add(Stock::CreatureCapacity, std::string(), r.mm_capacity);
}

}  // namespace

// The maxima are taken once here and stay fixed for the object's life, while the three references
// are used by later calls and must outlive it. A maximum stays 0 when the catalogue has no
// matching row.
StockRaises::StockRaises(ServerStore& store, MemberAccounts& accounts, const Catalogue& catalogue)
    : store_(store), accounts_(accounts), catalogue_(catalogue) {
    for (const Sys_Seed& seed : catalogue.seeds())
        mostYield_ = std::max<std::int64_t>(mostYield_, seed.ss_harvest_count);
    // Event 1 finds feed the bound for props and event 2 finds the bound for seeds; other events
    // count for neither.
    for (const Sys_Out& find : catalogue.outings()) {
        if (find.so_event == 1) mostOutingProps_ = std::max<std::int64_t>(mostOutingProps_, find.so_count);
        if (find.so_event == 2) mostOutingSeeds_ = std::max<std::int64_t>(mostOutingSeeds_, find.so_count);
    }
    for (const Sys_Mascot& kind : catalogue.mascots())
        mostCapacity_ = std::max<std::int64_t>(mostCapacity_, kind.sm_capacity);
}

bool StockRaises::allow(const Guid& member, Stock stock, const std::string& item, std::int64_t by, std::string& error) {
    if (by == 0) return true;
    const std::string owner = member.toString();
    // The enumerator's number is what the table stores, so reordering Stock would attach existing
    // rows to other stocks.
    const auto code = static_cast<std::int64_t>(stock);
    return store_.atomically(
        [&](std::string& err) {
            // The insert makes sure there is a row for the update to change; without it a first
            // allowance would update nothing and be lost. With 3 allowed, a `by` of -5 leaves 0,
            // not -2.
            return store_.execute(
                       "INSERT OR IGNORE INTO item_allowances (owner, stock, item, count) VALUES (?, ?, ?, 0)",
                       {owner, code, item}, err) &&
                   store_.execute(
                       "UPDATE item_allowances SET count = MAX(0, count + ?) "
                       "WHERE owner = ? AND stock = ? AND item = ?",
                       {by, owner, code, item}, err);
        },
        error);
}

// Searches the list that belongs to the kind and gives the first row with this code. An unknown
// kind gives nothing, just as an unknown code does, and both attachment methods treat that as
// success with nothing to do.
std::optional<Guid> StockRaises::catalogueRow(const std::string& kind, const std::string& code) const {
    if (kind == "seed") {
        for (const Sys_Seed& seed : catalogue_.seeds())
            if (seed.ss_code == code) return seed.gu_id;
    } else if (kind == "tool") {
        for (const Sys_Tool& tool : catalogue_.tools())
            if (tool.st_code == code) return tool.gu_id;
    } else if (kind == "farm_skin") {
        for (const Sys_Farm_Skin& skin : catalogue_.farmSkins())
            if (skin.sfs_code == code) return skin.gu_id;
    }
    return std::nullopt;
}

bool StockRaises::allowAttachment(const Guid& member, const std::string& kind, const std::string& code,
                                  std::int64_t count, std::string& error) {
    const auto row = catalogueRow(kind, code);
    // Coins, and items the catalogue does not hold, which the game skips.
    if (count <= 0 || !row) return true;
    // A row was found, so the kind is one of the three catalogueRow() knows, and what is neither
    // seed nor tool is a farm skin.
    const Stock stock = kind == "seed" ? Stock::Seeds : kind == "tool" ? Stock::Props : Stock::FarmSkins;
    return allow(member, stock, row->toString(), count, error);
}

// Lowers `held` row by row until `count` is covered, and saves only the rows it touched. With rows
// of 3, 0 and 4 and a count of 5, it takes 3 and then 2, leaving 0, 0 and 2; an emptied row stays
// with a count of 0. The callers pass a count above zero.
template <class T> bool StockRaises::takeRows(const Guid& member, Guid T::*item, std::int32_t T::*held, const Guid& of,
                                              std::int64_t count, std::string& error) {
    std::vector<T> rows = store_.ofOwner<T>(member.toString(), error);
    if (!error.empty()) return false;
    std::vector<T> changed;
    std::int64_t left = count;
    for (T& row : rows) {
        if (left == 0) break;
        if (row.*item != of || row.*held <= 0) continue;
        // Never more than the row holds, so the cast back to 32 bits loses nothing and the row
        // cannot fall below zero.
        const std::int64_t given = std::min<std::int64_t>(row.*held, left);
        row.*held -= static_cast<std::int32_t>(given);
        left -= given;
        changed.push_back(row);
    }
    // Checked before the save, so a gift that cannot be covered changes no row. Here every row has
    // been visited, so count - left is all the sender holds: 10 asked with 3 left over means 7.
    if (left > 0) {
        error = "a gift of " + std::to_string(count) + " where the sender holds " + std::to_string(count - left);
        return false;
    }
    return store_.save(member.toString(), changed, error);
}

bool StockRaises::takeAttachment(const Guid& member, const std::string& kind, const std::string& code,
                                 std::int64_t count, std::string& error) {
    const auto row = catalogueRow(kind, code);
    if (count <= 0 || !row) return true;
    if (kind == "seed") return takeRows(member, &Member_Seed::ss_gu_id, &Member_Seed::ms_count, *row, count, error);
    if (kind == "tool") return takeRows(member, &Member_Tool::st_gu_id, &Member_Tool::mt_count, *row, count, error);
    // Only the farm skin kind can get this far, as catalogueRow() found a row and the other two
    // kinds returned above.
    return takeRows(member, &Member_Farm_Skin::sfs_gu_id, &Member_Farm_Skin::mfs_count, *row, count, error);
}

// A result that is not an integer, as when no row exists, reads as 0. A failed query can give 0 as
// well, so the caller must look at `error` before trusting the number.
std::int64_t StockRaises::allowance(const Guid& member, Stock stock, const std::string& item, std::string& error) {
    const SQLiteValue v = store_.scalar("SELECT count FROM item_allowances WHERE owner = ? AND stock = ? AND item = ?",
                                        {member.toString(), static_cast<std::int64_t>(stock), item}, error);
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
            // The larger of the two gifts, not their sum: with 30 as the best outing find the
            // bound is 50, with 80 it is 80.
            return std::max(kSeedGift, mostOutingSeeds_);
        case Stock::Fruit:
            return kPlots * mostYield_;
        case Stock::CreatureExperience: {
            // A field planted (1 each) and harvested (its yield each), and the experience of the
            // previous creature that the inheritance prop hands on.
            std::int64_t inherited = 0;
            // A negative stored value counts as zero, so one creature cannot reduce what another
            // hands on.
            for (const Member_Mascot& m : creatures) inherited += std::max(0, m.mm_last_exe);
            // With a best yield of 6 and 40 inherited, this is 9 * 7 + 40 = 103.
            return kPlots * (1 + mostYield_) + inherited;
        }
        // Only props and belly capacity go on from here; they alone need the member's balances, so
        // the other stocks skip those lookups.
        default:
            break;
    }
    // Props: a find of an outing, or the life water the game sells on the device, as many as
    // the member's coins pay for at the catalogue's price. Capacity: a new creature's, or the
    // belly grown with every gold coin the member holds or spent in the upload before.
    auto kept = accounts_.byGuid(member);
    std::string error;
    const MemberAccounts::Balances allowed = accounts_.allowance(member, error);
    // A missing account or a negative balance counts as zero coins before the allowance is added.
    const std::int64_t gold = (kept ? std::max(0, kept->mbr_gold_coin) : 0) + allowed.gold;
    const std::int64_t farm = (kept ? std::max(0, kept->mbr_farm_coin) : 0) + allowed.farm;
    // With a largest catalogue capacity of 500, 12 gold coins give 1200 and 3 gold coins give 500.
    if (stock == Stock::CreatureCapacity) return std::max(mostCapacity_, kCapacityPerGold * gold);
    std::int64_t bought = 0;
    // Takes the prop that the coins buy most of, not a sum over props. With 100 gold and 60 farm
    // coins, a prop at 20 gold gives 5 and one at 10 farm coins gives 6, so 6 is kept. The price
    // test also keeps the division away from zero.
    for (const Sys_Tool& tool : catalogue_.tools())
        if (tool.st_price > 0 && (tool.price_unit == 1 || tool.price_unit == 2))
            bought = std::max(bought, (tool.price_unit == 1 ? gold : farm) / tool.st_price);
    return std::max(mostOutingProps_, bought);
}

// False means only that the store failed; an upload that raises too much returns true with
// `beyond` set. The loop runs over `after` alone, so the caller must give it every key of
// `before`, or a vanished item would earn no credit.
bool StockRaises::settle(const Guid& member, const Counts& before, const Counts& after,
                         const std::vector<Member_Mascot>& creatures, std::vector<std::string>& notes,
                         std::string& error, bool& beyond, Counts& used) {
    // Each item's raise is taken first from what was allowed for that item; what the items of a
    // stock raise beyond that together is held to one event's bound.
    std::map<Stock, std::pair<std::int64_t, std::int64_t>> raisedAndUnchecked;
    for (const auto& [key, now] : after) {
        const auto was = before.find(key);
        const std::int64_t raise = now - (was == before.end() ? 0 : was->second);
        if (raise == 0) continue;
        const std::int64_t may = allowance(member, key.first, key.second, error);
        if (!error.empty()) return false;
        // A raise of 10 with 4 allowed uses 4 and leaves 6 unchecked. A fall of 5 with nothing
        // allowed gives min(-5, 0) = -5, a negative use that store() turns into a credit of 5.
        if (const std::int64_t taken = std::min(raise, may); taken != 0) used[key] = taken;
        if (raise <= may) continue;
        // Only items that outrun their allowance are summed, so a raise that is fully covered
        // appears in no note.
        raisedAndUnchecked[key.first].first += raise;
        raisedAndUnchecked[key.first].second += raise - may;
    }
    for (const auto& [stock, amounts] : raisedAndUnchecked) {
        const auto [raise, unchecked] = amounts;
        // The bound covers the stock as a whole: two seeds with 30 unchecked each make 60, which
        // is beyond a bound of 50 although each alone would pass.
        const std::int64_t most = bound(member, stock, creatures);
        if (unchecked <= most) {
            notes.push_back("raised " + std::string(nameOf(stock)) + " by " + std::to_string(raise) + ", " +
                            std::to_string(unchecked) + " of it unchecked");
            continue;
        }
        notes.push_back("raised " + std::string(nameOf(stock)) + " by " + std::to_string(raise) + ", " +
                        std::to_string(unchecked) + " of it beyond the " + std::to_string(most) +
                        " it may: the server's records kept");
        // The loop goes on, so the notes cover the remaining stocks too.
        beyond = true;
    }
    return true;
}

bool StockRaises::eraseFruit(const Guid& member, const std::vector<Guid>& ids, std::string& error) {
    const std::string owner = member.toString();
    // As a set, an id given twice still matches its row once and the credit is not doubled.
    const std::set<Guid> gone(ids.begin(), ids.end());
    std::map<std::string, std::int64_t> lowered;
    // The counts are summed before the erase, since afterwards there is nothing left to read them
    // from. Ids that match none of the member's rows add no credit.
    for (const Member_Harvest& r : store_.ofOwner<Member_Harvest>(owner, error))
        if (gone.count(r.gu_id)) lowered[r.mh_code] += std::max(0, r.mh_count);
    if (!error.empty()) return false;
    return store_.atomically(
        [&](std::string& err) {
            // Erase and credits stand or fall together; otherwise a failure between them would
            // remove the fruit without letting it come back.
            if (!store_.erase<Member_Harvest>(owner, ids, err)) return false;
            for (const auto& [code, count] : lowered)
                if (!allow(member, Stock::Fruit, code, count, err)) return false;
            return true;
        },
        error);
}

template <class T> StockRaises::Verdict StockRaises::store(const Guid& member, const std::vector<T>& upload,
                                                           std::vector<T>& kept, std::vector<std::string>& notes,
                                                           std::string& error) {
    // The guard lives until the function returns, so reading the stored rows, judging the upload
    // and writing it all happen under it.
    auto guard = store_.hold();
    const std::string owner = member.toString();
    kept = store_.ofOwner<T>(owner, error);
    if (!error.empty()) return Verdict::Failed;
    std::set<Guid> replaced;
    for (const T& r : upload) replaced.insert(r.gu_id);
    Counts before, after;
    const auto into = [](Counts& counts) {
        return [&counts](Stock stock, const std::string& item, std::int64_t amount) {
            counts[{stock, item}] += amount;
        };
    };
    // An upload may carry only some of the rows: stored rows it does not name count on both sides,
    // and named ones are replaced by the upload. With stored rows of 5 and 3 of one seed and an
    // upload setting the first to 9, `before` is 8, `after` is 12 and the raise is 4.
    for (const T& r : kept) {
        countsOf(r, into(before));
        if (!replaced.count(r.gu_id)) countsOf(r, into(after));
    }
    for (const T& r : upload) countsOf(r, into(after));
    // An item the upload no longer holds is lowered to none.
    for (const auto& [key, count] : before) after[key];
    bool beyond = false;
    // The count judged later is earned minus spent, which hides the two parts: 9 earned and 8
    // spent looks like a single key. So the parts are checked here first, and a refusal leaves
    // before any allowance is looked up.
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
    // These are the stored creatures, not the uploaded ones, so an upload cannot widen its own
    // experience bound.
    if constexpr (std::is_same_v<T, Member_Mascot>) creatures = kept;
    Counts used;
    if (!settle(member, before, after, creatures, notes, error, beyond, used)) return Verdict::Failed;
    if (beyond) return Verdict::Kept;
    // Most uploads use no allowance: they are saved as one write of the batch, without the
    // savepoint that would copy every page they touch into an encrypted sub-journal.
    if (used.empty()) return store_.save(owner, upload, error) ? Verdict::Taken : Verdict::Failed;
    const bool ok = store_.atomically(
        [&](std::string& err) {
            // The sign turns round here: a use of 4 lowers the allowance by 4, and a use of -5
            // raises it by 5. Sharing a transaction with the save means no allowance is spent on
            // an upload that was not stored.
            for (const auto& [key, taken] : used)
                if (!allow(member, key.first, key.second, -taken, err)) return false;
            return store_.save(owner, upload, err);
        },
        error);
    return ok ? Verdict::Taken : Verdict::Failed;
}

// The body of store() is visible only in this source file, so each record type needs its
// instantiation here for other files to link. A new counted type also needs a countsOf overload
// and a place in kCounted.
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
