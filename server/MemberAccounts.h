#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/Guid.h"
#include "model/Member_DataInfo.h"
#include "server/PasswordHasher.h"
#include "server/ServerStore.h"
#include "model/Enum_ApiError.h"
#include "model/QelShare.h"

namespace server {

// The outcome of an account operation: on success `desc` is the operation's answer (a token,
// a code, "pass" or "repeat"), otherwise the error's text.
struct AccountAnswer {
    bool ok = false;
    std::string desc;

    static AccountAnswer success(std::string desc) { return {true, std::move(desc)}; }
    // "M005:重複註冊。": the code's name and its message.
    static AccountAnswer failure(Enum_ApiError error) {
        const auto* member = findEnumMember(error);
        return {false, std::string(member ? member->name : "None") + ":" + QelShare::GetCustomDesc(error).desc4};
    }
};

// The players' accounts: sign-up, log-in by account and password or by a platform id, tokens,
// public ids, and the member record's server-owned fields. Passwords are kept only as salted
// slow hashes and tokens only as hashes in the accounts table; neither is ever logged, and a
// member record carries its token only when it was asked for by that token.
class MemberAccounts {
public:
    MemberAccounts(ServerStore& store, PasswordHasher hasher, std::function<DateTime()> clock);

    AccountAnswer create(const Member_DataInfo& request);
    AccountAnswer login(const Member_DataInfo& request);
    AccountAnswer setSysImg(const Member_DataInfo& request);
    // "pass" when no other member holds the request's account or platform id, else "repeat".
    AccountAnswer checkType(const Member_DataInfo& request);
    // "pass" when no other member carries the alias, else "repeat".
    AccountAnswer checkAlias(const Member_DataInfo& request);
    AccountAnswer authCode(const std::string& token);
    // `nowMs` is a steady clock: wrong codes are counted per token within `windowMs`.
    AccountAnswer gameCode(const std::string& token, const std::string& code, const std::string& expected, int attempts,
                           std::int64_t windowMs, std::int64_t nowMs);

    // The member record as the game reads it: the token filled in, the password left out.
    std::optional<Member_DataInfo> byToken(const std::string& token);
    // Only whose token it is, without reading the member record.
    std::optional<Guid> guidOfToken(const std::string& token);
    // Without the token, which the server does not keep.
    std::optional<Member_DataInfo> byGuid(const Guid& id);
    std::optional<Member_DataInfo> byMemberId(const std::string& memberId);
    // The member's public id, given at the first request: decimal digits, never reused.
    std::string assignMemberId(const Guid& id);
    // The balances a member upload carries: gold coins, farm coins (the beans) and experience.
    struct Balances {
        std::int64_t gold = 0;
        std::int64_t farm = 0;
        std::int64_t exp = 0;
    };
    // The largest raise of each balance that one event of the game's rules gives on the device,
    // where the server cannot check it, before the game uploads the member record: four battle
    // prizes of 1,500 beans at most each, and the 100 experience of a gift exchange; every gold
    // coin the game adds comes from the server's word. An upload may also raise a balance by
    // what the server allowed (see allowRaise()) and back up by what earlier uploads lowered it.
    static constexpr Balances kDeviceRaise{0, 6000, 100};
    // Adds to what later member uploads may raise the balances by beyond kDeviceRaise, for a
    // grant that the game adds to its own record on the server's word: a mail's coins as it is
    // claimed, a slot machine's payout as its play record is taken. A negative figure takes
    // from it, never below none: coins the server itself took (a purchase) are not given back
    // by an upload that still carries them.
    bool allowRaise(const Guid& id, const Balances& by, std::string& error);
    // What later member uploads may raise the balances by beyond kDeviceRaise.
    Balances allowance(const Guid& id, std::string& error);
    enum class Upload { Taken, BalancesKept, Refused };
    // A member upload: everything but the server's own fields; with `account` (45) also the
    // account and password. A taken account or platform id leaves the record unchanged
    // (Refused). A balance raised beyond what it may be (see kDeviceRaise) keeps the server's
    // figure (BalancesKept); `kept` is then the member's balances as the server keeps them.
    // `notes` names each raise the server could not check and each it did not take.
    Upload applyUpload(const Guid& id, const Member_DataInfo& upload, bool account, Member_DataInfo& kept,
                       std::vector<std::string>& notes, std::string& reason);
    // The token's member record, as byToken(), with the log-in recorded. The first one on a
    // later day than the last counts the day's free gold coin into the kept record (the game
    // offers a video for it and uploads the give-up); the returned record then says
    // IsFirstTime. Empty for an unknown token; a log-in that cannot be kept still logs in.
    std::optional<Member_DataInfo> logIn(const std::string& token);
    enum class Spent { Done, TooFewCoins, Failed };
    // Takes `cost` coins of the currency `unit` (1 gold, 2 farm coins) from the member's kept
    // balance in one transaction with `alongside`; `after` is the member record as kept then.
    Spent spend(const Guid& id, std::int32_t unit, std::int32_t cost,
                const std::function<bool(std::string&)>& alongside, Member_DataInfo& after, std::string& reason);

    // Adds `amount` coins of the currency `unit` (1 gold, 2 farm coins) to the member's kept
    // balance in one transaction with `alongside`; Failed when the balance would pass 32 bits, the
    // unit is neither or the store fails.
    Spent credit(const Guid& id, std::int32_t unit, std::int32_t amount,
                 const std::function<bool(std::string&)>& alongside, Member_DataInfo& after, std::string& reason);

    // Gold for farm coins at `farmPerGold` a coin, in one transaction on the kept balances:
    // TooFewCoins when `gold` is not between 1 and the gold kept, Failed when the farm coins
    // would pass 32 bits or the store fails.
    Spent exchange(const Guid& id, std::int32_t gold, std::int32_t farmPerGold, Member_DataInfo& after,
                   std::string& reason);

    // A record holding only the member's id and its kept gold and farm coins, as answers carry
    // them; zero balances when there is no such member.
    Member_DataInfo balancesOf(const Guid& id);
    // The reward of an invitation code: `gold` gold coins and the code marked used, in one
    // transaction with `alongside`; refused when the member has used a code already.
    bool grantInvitation(const Guid& id, std::int32_t gold, const std::function<bool(std::string&)>& alongside,
                         Member_DataInfo& after, std::string& reason);
    // The hidden features switched on in the kept record (the next member download brings it).
    bool openHiddenFeatures(const std::string& token, std::string& reason);

private:
    // A change of the member's kept record under the store's hold: `edit` makes it in `after` or
    // refuses (then `after` is the record as kept), and the saved record and `alongside` share
    // one transaction.
    Spent change(const Guid& id, Member_DataInfo& after, std::string& reason,
                 const std::function<Spent(Member_DataInfo&)>& edit,
                 const std::function<bool(std::string&)>& alongside);
    std::optional<Member_DataInfo> findBy(const char* column, const std::string& value);
    bool heldByOther(const char* column, const std::string& value, const Guid& self);
    bool save(const Member_DataInfo& member, std::string& error);

    ServerStore& store_;
    PasswordHasher hasher_;
    std::function<DateTime()> clock_;
    // The highest public id given, read from the store once: finding it took a pass over
    // every member (the store's engine cannot use an index for it), a tenth of a millisecond
    // for a thousand of them, for each new one. Under the store's lock, as every id is given.
    std::optional<std::int64_t> highestMemberId_;
    std::mutex attemptsMutex_;
    struct Attempts {
        int failures = 0;
        std::int64_t since = 0;
    };
    std::map<std::string, Attempts> attempts_;
};

}  // namespace server
