#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/Guid.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Seed.h"
#include "model/Member_Success.h"
#include "model/Member_Tool.h"
#include "server/Catalogue.h"
#include "server/MemberAccounts.h"
#include "server/ServerStore.h"

namespace server {

// The item counts a member's stock uploads raise: skins, seeds, props, fruit, keys and the
// creature's experience and belly capacity. The game adds them on the device, so each item's
// raise is held to what the server allowed for that item (a mail it let the member claim; what
// earlier uploads or deletions lowered), and what an upload raises beyond that to the most that
// one event of the game's rules gives there, worked out from the catalogue and the member's
// balances as the server keeps them. An upload beyond that is not stored: the server keeps its
// records, and the game takes them from the answer.
class StockRaises {
public:
    enum class Stock {
        FarmSkins,
        Seeds,
        Props,
        CreatureSkins,
        Fruit,
        Keys,
        CreatureExperience,
        CreatureCapacity,
    };

    // A farm's plots: the most a player harvests before one upload carries the harvest.
    static constexpr std::int64_t kPlots = 9;
    // The tutorial's gift of orange seeds, added on the device.
    static constexpr std::int64_t kSeedGift = 50;
    // Keys come one a panel, at the seven player levels 5, 10, 20 … 60.
    static constexpr std::int32_t kMostKeys = 7;
    // The belly grows by this much for each gold coin spent on it.
    static constexpr std::int64_t kCapacityPerGold = 100;

    StockRaises(ServerStore& store, MemberAccounts& accounts, const Catalogue& catalogue);

    // Lets later uploads raise the stock of one item (a seed's, prop's or farm skin's catalogue
    // GUID, a creature skin's or fruit's code; none for the keys and the creature) by `by`
    // beyond one event's bound (negative takes from it, never below none); within the caller's
    // transaction when it has one.
    bool allow(const Guid& member, Stock stock, const std::string& item, std::int64_t by, std::string& error);
    // The claim of a mail's attachment: its kind ("seed", "tool" or "farm_skin"), its item's
    // catalogue code and its count; coins are not stock.
    bool allowAttachment(const Guid& member, const std::string& kind, const std::string& code, std::int64_t count,
                         std::string& error);

    // A gift's attachment leaves the sender's stock as the server keeps it: `count` of the
    // catalogue item of this kind and code, taken across its rows; an error when it holds fewer.
    // Coins and items the catalogue does not hold take nothing. Within the caller's transaction.
    bool takeAttachment(const Guid& member, const std::string& kind, const std::string& code, std::int64_t count,
                        std::string& error);

    // Deletes the member's fruit rows of these GUIDs; what they held may come back with a later
    // upload (the revival of a dead creature's fruit deletes them before it uploads them living).
    bool eraseFruit(const Guid& member, const std::vector<Guid>& ids, std::string& error);

    // The records whose uploads are held to these rules.
    template <class T> static constexpr bool kCounted =
        std::is_same_v<T, Member_Farm_Skin> || std::is_same_v<T, Member_Seed> || std::is_same_v<T, Member_Tool> ||
        std::is_same_v<T, Member_Mascot_Skin> || std::is_same_v<T, Member_Harvest> ||
        std::is_same_v<T, Member_Success> || std::is_same_v<T, Member_Mascot>;

    enum class Verdict { Taken, Kept, Failed };
    // Stores the member's upload when its raise is within what it may be; Kept leaves the
    // stored records as they were and `kept` holds them; `notes` names every raise the server
    // could not check and every one it did not take, with its amount.
    template <class T> Verdict store(const Guid& member, const std::vector<T>& upload, std::vector<T>& kept,
                                     std::vector<std::string>& notes, std::string& error);

private:
    // Each stock's count by item.
    using Counts = std::map<std::pair<Stock, std::string>, std::int64_t>;
    std::int64_t allowance(const Guid& member, Stock stock, const std::string& item, std::string& error);
    // The catalogue row of a mail attachment's kind ("seed", "tool" or "farm_skin") and code.
    std::optional<Guid> catalogueRow(const std::string& kind, const std::string& code) const;
    template <class T> bool takeRows(const Guid& member, Guid T::*item, std::int32_t T::*held, const Guid& of,
                                     std::int64_t count, std::string& error);
    // The largest raise of one device-side event, given the member's records as stored.
    std::int64_t bound(const Guid& member, Stock stock, const std::vector<Member_Mascot>& creatures);
    // Judges an upload without writing: `used` gets what each item takes of its allowance.
    bool settle(const Guid& member, const Counts& before, const Counts& after,
                const std::vector<Member_Mascot>& creatures, std::vector<std::string>& notes, std::string& error,
                bool& beyond, Counts& used);

    ServerStore& store_;
    MemberAccounts& accounts_;
    const Catalogue& catalogue_;
    std::int64_t mostYield_ = 0;
    std::int64_t mostOutingSeeds_ = 0;
    std::int64_t mostOutingProps_ = 0;
    std::int64_t mostCapacity_ = 0;
};

}  // namespace server
