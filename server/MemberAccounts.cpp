/*
 * Keeps member accounts in the store: sign-up and log-in, tokens, codes, member ids, and the
 * balances that both the server and a player's device change. A member's data is split between the
 * saved Member_DataInfo record and an accounts row with the hashes of token and password and the
 * code of authCode(). The methods that change an existing record hold the store, find it through
 * byToken() or byGuid(), alter a copy and write that with save(). The raise_allowances table links
 * the balance methods: applyUpload() draws on it for what a device may add, while spend() and
 * exchange() shrink it.
 */
#include "server/MemberAccounts.h"

#include <array>
#include <sodium.h>

#include "model/QelShare.h"
#include "platform/SecureRandom.h"
#include "server/AccountFields.h"
#include "server/TokenIssuer.h"

namespace server {
namespace {

using Method = Member_DataInfo::Enum_LoginMethod;
using MemberType = Member_DataInfo::Enum_MemberType;

// The field that identifies an account of a log-in method; null for a guest.
const char* identityColumn(Method method) {
    // findBy() puts these names into SQL text, so they come from this fixed set. The cases must
    // match those of identityOf(), or an identity would be looked up in another method's column.
    switch (method) {
        case Method::Facebook:
            return "fb_id";
        case Method::Official:
            return "mbr_account";
        case Method::AppleID:
            return "apple_id";
        case Method::GoogleID:
            return "google_id";
        default:
            return nullptr;
    }
}

std::string identityOf(const Member_DataInfo& m, Method method) {
    switch (method) {
        case Method::Facebook:
            return m.fb_id;
        case Method::Official:
            return m.mbr_account;
        case Method::AppleID:
            return m.apple_id;
        case Method::GoogleID:
            return m.google_id.value_or("");
        default:
            return {};
    }
}

// NULL and anything else that is not text give an empty string, which authCode() takes as "no code
// stored yet".
std::string textOf(const SQLiteValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

}  // namespace

MemberAccounts::MemberAccounts(ServerStore& store, PasswordHasher hasher, std::function<DateTime()> clock)
    : store_(store), hasher_(hasher), clock_(std::move(clock)) {}

// Only the value is bound as a parameter; the column becomes part of the SQL text, so callers must
// pass a fixed name, never something taken from a request.
std::optional<Member_DataInfo> MemberAccounts::findBy(const char* column, const std::string& value) {
    std::string error;
    // A member's row is its own (owner = its GUID), which the owner key finds without a scan.
    const std::string where = std::string(column) == "gu_id" ? "owner = ?" : std::string("\"") + column + "\" = ?";
    auto rows = store_.select<Member_DataInfo>(where, {value}, error);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// An empty value counts as held by nobody: members without, say, an Apple id would otherwise all
// clash with one another. The owner test leaves out the member's own row, so keeping one's present
// alias or account is no conflict.
bool MemberAccounts::heldByOther(const char* column, const std::string& value, const Guid& self) {
    if (value.empty()) return false;
    std::string error;
    auto rows = store_.select<Member_DataInfo>(std::string("\"") + column + "\" = ? AND owner <> ?",
                                               {value, self.toString()}, error);
    return !rows.empty();
}

// Clears the token and password fields on a copy, so they never reach the record while the
// caller's object keeps them: logIn() hands out the record, token included, after saving it. The
// owner written here is the GUID text that findBy() searches by.
bool MemberAccounts::save(const Member_DataInfo& member, std::string& error) {
    Member_DataInfo row = member;
    row.qeltoken.clear();
    row.mbr_pwd.clear();
    row.fb_token.clear();
    return store_.save(member.gu_id.toString(), std::vector<Member_DataInfo>{row}, error);
}

AccountAnswer MemberAccounts::create(const Member_DataInfo& request) {
    Method method = Method::None;
    if (!QelShare::CheckEnum(request.login_method, method) || method == Method::None)
        return AccountAnswer::failure(Enum_ApiError::M002);
    // A guest has no column, which skips both the identity test here and the duplicate test below:
    // every guest sign-up makes a new member.
    const char* column = identityColumn(method);
    const std::string identity = identityOf(request, method);
    if (column && identity.empty()) return AccountAnswer::failure(Enum_ApiError::M004);
    if (method == Method::Official && request.mbr_pwd.empty()) return AccountAnswer::failure(Enum_ApiError::M004);
    if ((method == Method::Official && !AccountFields::accountFits(identity)) ||
        (!request.mbr_pwd.empty() && !AccountFields::passwordFits(request.mbr_pwd)))
        return AccountAnswer::failure(Enum_ApiError::M004);
    if (!AccountFields::recordFits(request) || !AccountFields::aliasGiven(request.mbr_alias))
        return AccountAnswer::failure(Enum_ApiError::M001);

    // Hashed before the store is held, so a slow hash does not keep other requests waiting. An
    // empty result means that hashing failed; a sign-up without a password leaves the hash empty
    // and stores it so.
    std::string hash;
    if (!request.mbr_pwd.empty()) {
        hash = hasher_.hash(request.mbr_pwd);
        if (hash.empty()) return AccountAnswer::failure(Enum_ApiError::M007);
    }

    // The record starts as a copy of the request, so each field that the server decides must be
    // overwritten here. Otherwise the client could pick its own GUID, member id or member type.
    Member_DataInfo member = request;
    Guid::parse(platform::SecureRandom::guid(), member.gu_id);
    member.mbr_id.clear();
    member.IsStop = false;
    member.mbr_type = static_cast<std::int32_t>(method == Method::Guest ? MemberType::Guest : MemberType::Register);
    member.login_time = clock_();
    member.logout_time = QelShare::DefaultTime;
    member.Non_LoginMethod = Method::None;
    member.Non_LoginMethodTxt.reset();
    member.Non_MemberType = MemberType::Guest;
    member.Non_MemberTypeTxt.reset();
    const std::string token = TokenIssuer::issue(method);

    // The duplicate test and the insert share one hold; if it were released between them, two
    // sign-ups with the same identity could both pass the test.
    auto guard = store_.hold();
    if (column && findBy(column, identity)) return AccountAnswer::failure(Enum_ApiError::M005);
    std::string error;
    // The record and its accounts row are written together or not at all: a record without the row
    // could never be found by a token.
    const bool ok = store_.atomically(
        [&](std::string& err) {
            return save(member, err) &&
                   store_.execute("INSERT INTO accounts (gu_id, token_hash, password_hash) VALUES (?, ?, ?)",
                                  {member.gu_id.toString(), TokenIssuer::hashOf(token), hash}, err);
        },
        error);
    if (!ok) return AccountAnswer::failure(Enum_ApiError::M007);
    // The plain token leaves the server here and is not stored; the accounts row has only its
    // hash, so it cannot be read back later.
    return AccountAnswer::success(token);
}

AccountAnswer MemberAccounts::login(const Member_DataInfo& request) {
    Method method = Method::None;
    if (!QelShare::CheckEnum(request.login_method, method) || method == Method::None)
        return AccountAnswer::failure(Enum_ApiError::M002);
    const char* column = identityColumn(method);
    const std::string identity = identityOf(request, method);
    // A guest has no identity to log in with and is refused here; it goes on with the token from
    // its sign-up, through logIn(). An unknown identity and a wrong password give this same error,
    // so the answer does not tell which it was.
    if (!column || identity.empty()) return AccountAnswer::failure(Enum_ApiError::M006);
    // What no sign-up could have stored is refused before a password is hashed.
    if (method == Method::Official &&
        (!AccountFields::accountFits(identity) || !AccountFields::passwordFits(request.mbr_pwd)))
        return AccountAnswer::failure(Enum_ApiError::M006);

    auto guard = store_.hold();
    auto member = findBy(column, identity);
    if (!member) return AccountAnswer::failure(Enum_ApiError::M006);
    std::string error;
    if (method == Method::Official) {
        const std::string stored = textOf(
            store_.scalar("SELECT password_hash FROM accounts WHERE gu_id = ?", {member->gu_id.toString()}, error));
        if (!hasher_.verify(request.mbr_pwd, stored)) return AccountAnswer::failure(Enum_ApiError::M006);
    }
    // The new hash replaces the old one, so a log-in ends the token given before it: each account
    // has one valid token at a time. The member's record, with its log-in time, is left to
    // logIn().
    const std::string token = TokenIssuer::issue(method);
    if (!store_.execute("UPDATE accounts SET token_hash = ? WHERE gu_id = ?",
                        {TokenIssuer::hashOf(token), member->gu_id.toString()}, error))
        return AccountAnswer::failure(Enum_ApiError::M006);
    return AccountAnswer::success(token);
}

// The whole record is written back, not just the picture, so the hold has to span the read and the
// save. Without it, a change of coins made in between would be overwritten with the older balance.
AccountAnswer MemberAccounts::setSysImg(const Member_DataInfo& request) {
    auto guard = store_.hold();
    auto member = byToken(request.qeltoken);
    if (!member) return AccountAnswer::failure(Enum_ApiError::M003);
    member->mbr_sys_img = request.mbr_sys_img;
    std::string error;
    if (!save(*member, error)) return AccountAnswer::failure(Enum_ApiError::M007);
    return AccountAnswer::success(request.qeltoken);
}

// Both outcomes are a success; the text tells them apart. Empty fields count as free, and the
// request's own GUID is left out of the search, so a member's present ids answer "pass".
AccountAnswer MemberAccounts::checkType(const Member_DataInfo& request) {
    auto guard = store_.hold();
    const bool taken = heldByOther("fb_id", request.fb_id, request.gu_id) ||
                       heldByOther("apple_id", request.apple_id, request.gu_id) ||
                       heldByOther("google_id", request.google_id.value_or(""), request.gu_id) ||
                       heldByOther("mbr_account", request.mbr_account, request.gu_id);
    return AccountAnswer::success(taken ? "repeat" : "pass");
}

AccountAnswer MemberAccounts::checkAlias(const Member_DataInfo& request) {
    // heldByOther() would call an empty alias free, so it is turned down here first.
    if (request.mbr_alias.empty()) return AccountAnswer::success("repeat");
    auto guard = store_.hold();
    return AccountAnswer::success(heldByOther("mbr_alias", request.mbr_alias, request.gu_id) ? "repeat" : "pass");
}

AccountAnswer MemberAccounts::authCode(const std::string& token) {
    auto guard = store_.hold();
    auto member = byToken(token);
    if (!member) return AccountAnswer::failure(Enum_ApiError::M003);
    std::string error;
    std::string code =
        textOf(store_.scalar("SELECT auth_code FROM accounts WHERE gu_id = ?", {member->gu_id.toString()}, error));
    // The code is made on the first request and stored, so later calls return the same one. It is
    // built as text digit by digit, which keeps leading zeros: the digits 0, 0, 4, 2, 1, 9 give
    // "004219".
    if (code.empty()) {
        for (int i = 0; i < 6; ++i) code += static_cast<char>('0' + platform::SecureRandom::uniform(10));
        if (!store_.execute("UPDATE accounts SET auth_code = ? WHERE gu_id = ?", {code, member->gu_id.toString()},
                            error))
            return AccountAnswer::failure(Enum_ApiError::M007);
    }
    return AccountAnswer::success(code);
}

AccountAnswer MemberAccounts::gameCode(const std::string& token, const std::string& code, const std::string& expected,
                                       int attempts, std::int64_t windowMs, std::int64_t nowMs) {
    if (!byToken(token)) return AccountAnswer::failure(Enum_ApiError::M003);
    std::lock_guard lock(attemptsMutex_);
    Attempts& a = attempts_[token];
    // The window is fixed, not sliding: it starts at the attempt that resets the count, and later
    // failures do not extend it. With a window of 60000 ms begun at 1000, the count starts afresh
    // at 61000.
    if (nowMs - a.since >= windowMs) a = Attempts{0, nowMs};
    // Tested before the code is compared, so once the limit is reached even the right code is
    // refused until the window ends. With three attempts, three wrong codes are counted and the
    // fourth call stops here, with the same error as a wrong code.
    if (a.failures >= attempts) return AccountAnswer::failure(Enum_ApiError::GCode001);
    // An empty expected code matches nothing, not even an empty entry. The sizes must agree before
    // sodium_memcmp(), which reads the same length from both sides and takes equally long wherever
    // they differ.
    const bool match = !expected.empty() && code.size() == expected.size() &&
                       sodium_memcmp(code.data(), expected.data(), code.size()) == 0;
    if (!match) {
        ++a.failures;
        return AccountAnswer::failure(Enum_ApiError::GCode001);
    }
    attempts_.erase(token);
    return AccountAnswer::success("pass");
}

// Looks the account up by the token's hash, the only form stored. A GUID that does not parse or is
// empty counts as no account.
std::optional<Guid> MemberAccounts::guidOfToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    std::string error;
    Guid id;
    if (!Guid::parse(textOf(store_.scalar("SELECT gu_id FROM accounts WHERE token_hash = ?",
                                          {TokenIssuer::hashOf(token)}, error)),
                     id) ||
        id.isEmpty())
        return std::nullopt;
    return id;
}

// Takes the hold although callers such as setSysImg() have it already, so the store must let one
// thread hold it more than once. The token is put back into the result because save() never stores
// it.
std::optional<Member_DataInfo> MemberAccounts::byToken(const std::string& token) {
    auto guard = store_.hold();
    const auto id = guidOfToken(token);
    if (!id) return std::nullopt;
    auto member = findBy("gu_id", id->toString());
    if (member) member->qeltoken = token;
    return member;
}

std::optional<Member_DataInfo> MemberAccounts::byGuid(const Guid& id) {
    if (id.isEmpty()) return std::nullopt;
    auto guard = store_.hold();
    return findBy("gu_id", id.toString());
}

std::optional<Member_DataInfo> MemberAccounts::byMemberId(const std::string& memberId) {
    if (memberId.empty()) return std::nullopt;
    auto member = findBy("mbr_id", memberId);
    if (member) member->qeltoken.clear();
    return member;
}

std::string MemberAccounts::assignMemberId(const Guid& id) {
    auto guard = store_.hold();
    auto member = byGuid(id);
    if (!member) return {};
    if (!member->mbr_id.empty()) return member->mbr_id;
    std::string error;
    // The highest id is read from the table once and then counted in memory. That works because
    // ids are given only here: create() clears the field and applyUpload() keeps the stored one. A
    // failed read leaves the value unset, so the next call tries again.
    if (!highestMemberId_) {
        const SQLiteValue top =
            store_.scalar("SELECT MAX(CAST(mbr_id AS INTEGER)) FROM \"Member_DataInfo\" WHERE mbr_id <> ''", {}, error);
        if (!error.empty()) return {};
        // With no ids given yet, MAX yields NULL rather than an integer, which counts as 0.
        const auto* n = std::get_if<std::int64_t>(&top);
        highestMemberId_ = n ? *n : 0;
    }
    // Ids start at 10000001: a highest of 0 gives that number, and a highest of 10000005 gives
    // 10000006.
    const std::int64_t next = *highestMemberId_ >= 10000000 ? *highestMemberId_ + 1 : 10000001;
    member->mbr_id = std::to_string(next);
    if (!save(*member, error)) return {};
    // An id whose batch is not kept after all is simply never given: ids are never reused.
    highestMemberId_ = next;
    return member->mbr_id;
}

// Changes how much a device may still add to each balance; negative amounts shrink it. The result
// stops at 0, so an allowance of 20 lowered by 30 becomes 0 and leaves no debt for later raises to
// work off. The insert gives the member a row first, as the update alone would change nothing.
bool MemberAccounts::allowRaise(const Guid& id, const Balances& by, std::string& error) {
    if (by.gold == 0 && by.farm == 0 && by.exp == 0) return true;
    const std::string owner = id.toString();
    return store_.atomically(
        [&](std::string& err) {
            return store_.execute("INSERT OR IGNORE INTO raise_allowances (owner, gold, farm, exp) VALUES (?, 0, 0, 0)",
                                  {owner}, err) &&
                   store_.execute(
                       "UPDATE raise_allowances SET gold = MAX(0, gold + ?), farm = MAX(0, farm + ?), "
                       "exp = MAX(0, exp + ?) WHERE owner = ?",
                       {by.gold, by.farm, by.exp, owner}, err);
        },
        error);
}

MemberAccounts::Balances MemberAccounts::allowance(const Guid& id, std::string& error) {
    const auto row =
        store_.rows("SELECT gold, farm, exp FROM raise_allowances WHERE owner = ?", {id.toString()}, error);
    // No row means nothing is allowed, the same result as a failed read, so the caller has to look
    // at the error to tell them apart.
    if (row.empty() || row.front().size() != 3) return {};
    const auto number = [](const SQLiteValue& v) {
        const auto* n = std::get_if<std::int64_t>(&v);
        return n ? *n : 0;
    };
    return {number(row.front()[0]), number(row.front()[1]), number(row.front()[2])};
}

MemberAccounts::Upload MemberAccounts::applyUpload(const Guid& id, const Member_DataInfo& upload, bool account,
                                                   Member_DataInfo& kept, std::vector<std::string>& notes,
                                                   std::string& reason) {
    if (!AccountFields::recordFits(upload) ||
        (account && !upload.mbr_account.empty() && !AccountFields::accountFits(upload.mbr_account)) ||
        (account && !upload.mbr_pwd.empty() && !AccountFields::passwordFits(upload.mbr_pwd))) {
        reason = "a field over its limit or out of its form";
        return Upload::Refused;
    }
    // As in create(), the slow hash comes before the hold. When the upload is not for an account,
    // its password is ignored.
    std::string hash;
    if (account && !upload.mbr_pwd.empty()) {
        hash = hasher_.hash(upload.mbr_pwd);
        if (hash.empty()) {
            reason = "password could not be hashed";
            return Upload::Refused;
        }
    }
    auto guard = store_.hold();
    auto current = byGuid(id);
    if (!current) {
        reason = "no such member";
        return Upload::Refused;
    }
    if (heldByOther("fb_id", upload.fb_id, id) || heldByOther("apple_id", upload.apple_id, id) ||
        heldByOther("google_id", upload.google_id.value_or(""), id) ||
        (account && heldByOther("mbr_account", upload.mbr_account, id))) {
        reason = "account or platform id held by another member";
        return Upload::Refused;
    }
    // Starts from the upload, so a field that is not restored below is taken as the device sent
    // it. A new field that only the server may set has to be added to these lines.
    Member_DataInfo next = upload;
    // The server's own fields stay as the server keeps them.
    next.gu_id = current->gu_id;
    next.mbr_id = current->mbr_id;
    next.IsStop = current->IsStop;
    next.login_time = current->login_time;
    next.logout_time = current->logout_time;
    // Granted by the server alone: the invitation's use and switch, and the hidden features.
    next.mbr_invite_use = current->mbr_invite_use;
    next.mbr_invite_switch = current->mbr_invite_switch;
    next.mbr_gift2_order2 = current->mbr_gift2_order2;
    if (!account) next.mbr_account = current->mbr_account;
    // Binding an account or a platform id registers a guest; a test account stays one.
    const bool bound = !next.mbr_account.empty() || !next.fb_id.empty() || !next.apple_id.empty() ||
                       !next.google_id.value_or("").empty();
    next.mbr_type = current->mbr_type == static_cast<std::int32_t>(MemberType::Guest) && bound
                        ? static_cast<std::int32_t>(MemberType::Register)
                        : current->mbr_type;

    // Each balance: lowered as the game spent on the device (which a later upload may raise back
    // again), raised within what the server allowed and one device-side event's bound, or kept.
    std::string error;
    const Balances allowed = allowance(id, error);
    if (!error.empty()) {
        reason = "store: " + error;
        return Upload::Refused;
    }
    Balances change;
    bool keptAny = false;
    // Settles one balance and sets the change to its allowance. Held 100 and sent 70 is a raise of
    // -30: accepted, and the allowance grows by 30. A later upload of 100 is then a raise of 30,
    // which uses those 30 up again.
    const auto settle = [&](const char* name, std::int32_t held, std::int32_t& sent, std::int64_t may,
                            std::int64_t bound, std::int64_t& delta) {
        // Computed in 64 bits, as the difference of two 32-bit balances may not fit in 32.
        const std::int64_t raise = static_cast<std::int64_t>(sent) - held;
        if (raise <= may) {
            delta = -raise;
            return;
        }
        // The part above the allowance is accepted up to the bound, but noted. With 10 allowed and
        // a bound of 50, a raise of 40 takes the whole allowance and reports 30 unchecked; a raise
        // of 61 falls through and is not taken.
        if (raise <= may + bound) {
            delta = -may;
            notes.push_back("raised " + std::string(name) + " by " + std::to_string(raise) + ", " +
                            std::to_string(raise - may) + " of it unchecked");
            return;
        }
        notes.push_back("raised " + std::string(name) + " by " + std::to_string(raise) + ", beyond the " +
                        std::to_string(may + bound) + " it may: the server's " + std::to_string(held) + " kept");
        // Writes the server's balance over the one sent, in the record about to be saved. The
        // change stays at zero, so the allowance is left for a later upload; the other balances
        // and fields of this one are still taken.
        sent = held;
        keptAny = true;
    };
    settle("gold coins", current->mbr_gold_coin, next.mbr_gold_coin, allowed.gold, kDeviceRaise.gold, change.gold);
    settle("farm coins", current->mbr_farm_coin, next.mbr_farm_coin, allowed.farm, kDeviceRaise.farm, change.farm);
    settle("experience", current->mbr_exe, next.mbr_exe, allowed.exp, kDeviceRaise.exp, change.exp);

    // Record, allowance and password succeed or fail as one: a raise saved without its allowance
    // being used up could be claimed twice. allowRaise() calls atomically() itself, so the store
    // must accept such calls nested.
    const bool ok = store_.atomically(
        [&](std::string& err) {
            if (!save(next, err) || !allowRaise(id, change, err)) return false;
            if (hash.empty()) return true;
            return store_.execute("UPDATE accounts SET password_hash = ? WHERE gu_id = ?", {hash, id.toString()}, err);
        },
        error);
    if (!ok) {
        reason = "store: " + error;
        return Upload::Refused;
    }
    // Returns only the GUID and the settled balances, not the full record, so the caller can pass
    // on what the server now holds.
    kept = Member_DataInfo();
    kept.gu_id = id;
    kept.mbr_gold_coin = next.mbr_gold_coin;
    kept.mbr_farm_coin = next.mbr_farm_coin;
    kept.mbr_exe = next.mbr_exe;
    return keptAny ? Upload::BalancesKept : Upload::Taken;
}

// The shared frame of spend(), credit() and exchange(): edits a copy, then saves it in one
// transaction with what goes alongside. Each refusal after the member is found puts the stored
// record back into `after`, so an edit may leave it half changed. The edit sets its own reason,
// since only store errors are worded here.
MemberAccounts::Spent MemberAccounts::change(const Guid& id, Member_DataInfo& after, std::string& reason,
                                             const std::function<Spent(Member_DataInfo&)>& edit,
                                             const std::function<bool(std::string&)>& alongside) {
    auto guard = store_.hold();
    auto current = byGuid(id);
    if (!current) {
        reason = "no such member";
        return Spent::Failed;
    }
    after = *current;
    if (const Spent refused = edit(after); refused != Spent::Done) {
        after = *current;
        return refused;
    }
    std::string error;
    if (!store_.atomically([&](std::string& err) { return save(after, err) && alongside(err); }, error)) {
        reason = "store: " + error;
        after = *current;
        return Spent::Failed;
    }
    return Spent::Done;
}

MemberAccounts::Spent MemberAccounts::spend(const Guid& id, std::int32_t unit, std::int32_t cost,
                                            const std::function<bool(std::string&)>& alongside, Member_DataInfo& after,
                                            std::string& reason) {
    // The allowance falls with the balance. With 100 coins and 40 allowed, spending 30 leaves 70
    // and 10, so a device cannot use its earlier allowance to bring the spent coins back.
    Balances taken;
    (unit == 1 ? taken.gold : taken.farm) = -static_cast<std::int64_t>(cost);
    return change(
        id, after, reason,
        [&](Member_DataInfo& m) {
            // Unit 1 is gold and 2 is farm coins; another unit gives null and is refused. A
            // negative cost is refused too, as subtracting it would add coins.
            std::int32_t* coins = unit == 1 ? &m.mbr_gold_coin : unit == 2 ? &m.mbr_farm_coin : nullptr;
            if (!coins || cost < 0 || *coins < cost) {
                reason = "too few coins";
                return Spent::TooFewCoins;
            }
            *coins -= cost;
            return Spent::Done;
        },
        [&](std::string& err) { return allowRaise(id, taken, err) && alongside(err); });
}

MemberAccounts::Spent MemberAccounts::credit(const Guid& id, std::int32_t unit, std::int32_t amount,
                                             const std::function<bool(std::string&)>& alongside, Member_DataInfo& after,
                                             std::string& reason) {
    return change(
        id, after, reason,
        [&](Member_DataInfo& m) {
            std::int32_t* coins = unit == 1 ? &m.mbr_gold_coin : unit == 2 ? &m.mbr_farm_coin : nullptr;
            // The builtin stores the wrapped sum even when it reports an overflow; that value is
            // dropped when change() restores the record.
            if (!coins || amount < 0 || __builtin_add_overflow(*coins, amount, coins)) {
                reason = "the coins would pass 32 bits";
                return Spent::Failed;
            }
            return Spent::Done;
        },
        alongside);
}

MemberAccounts::Spent MemberAccounts::exchange(const Guid& id, std::int32_t gold, std::int32_t farmPerGold,
                                               Member_DataInfo& after, std::string& reason) {
    return change(
        id, after, reason,
        [&](Member_DataInfo& m) {
            // Zero and negative amounts are refused first, so the exchange runs only from gold to
            // farm coins.
            if (gold <= 0 || m.mbr_gold_coin < gold) {
                reason = "an exchange of " + std::to_string(gold) + " gold with " + std::to_string(m.mbr_gold_coin);
                return Spent::TooFewCoins;
            }
            std::int32_t gained = 0;
            // Both steps are checked for overflow before any gold is taken. For 3 gold at 100
            // each, 300 farm coins are added and then 3 gold removed; a product or sum past 32
            // bits fails the whole exchange.
            if (__builtin_mul_overflow(gold, farmPerGold, &gained) ||
                __builtin_add_overflow(m.mbr_farm_coin, gained, &m.mbr_farm_coin)) {
                reason = "the farm coins would pass 32 bits";
                return Spent::Failed;
            }
            m.mbr_gold_coin -= gold;
            return Spent::Done;
        },
        [&](std::string& err) {
            // Only the gold allowance shrinks, by the gold given up. The farm coins gained need
            // none, since they are already in the balance that the next upload is compared with.
            return allowRaise(id, {-gold, 0, 0}, err);
        });
}

// An unknown member gives a record with the GUID asked for and no balances filled in, not an
// error.
Member_DataInfo MemberAccounts::balancesOf(const Guid& id) {
    Member_DataInfo balances;
    balances.gu_id = id;
    if (auto kept = byGuid(id)) {
        balances.mbr_gold_coin = kept->mbr_gold_coin;
        balances.mbr_farm_coin = kept->mbr_farm_coin;
    }
    return balances;
}

bool MemberAccounts::grantInvitation(const Guid& id, std::int32_t gold,
                                     const std::function<bool(std::string&)>& alongside, Member_DataInfo& after,
                                     std::string& reason) {
    auto guard = store_.hold();
    auto current = byGuid(id);
    if (!current) {
        reason = "no such member";
        return false;
    }
    after = *current;
    // This flag makes the grant a one-time one. It is saved in the same transaction as the gold,
    // and applyUpload() keeps the server's value, so an upload cannot reset it for a second grant.
    if (after.mbr_invite_use != static_cast<std::int32_t>(Member_DataInfo::Invite::Unuse)) {
        reason = "an invitation code used already";
        return false;
    }
    if (gold < 0 || __builtin_add_overflow(after.mbr_gold_coin, gold, &after.mbr_gold_coin)) {
        reason = "the gold coins would pass 32 bits";
        after = *current;
        return false;
    }
    after.mbr_invite_use = static_cast<std::int32_t>(Member_DataInfo::Invite::Use);
    std::string error;
    if (!store_.atomically([&](std::string& err) { return save(after, err) && alongside(err); }, error)) {
        reason = "store: " + error;
        after = *current;
        return false;
    }
    return true;
}

bool MemberAccounts::openHiddenFeatures(const std::string& token, std::string& reason) {
    auto guard = store_.hold();
    auto member = byToken(token);
    if (!member) {
        reason = "no such member";
        return false;
    }
    // Setting it again changes nothing, so repeated calls succeed. Later uploads cannot clear it,
    // as applyUpload() restores this field from the stored record.
    member->mbr_gift2_order2 = 1;
    std::string error;
    if (!save(*member, error)) {
        reason = "store: " + error;
        return false;
    }
    return true;
}

// Records the visit and grants one gold coin on the first log-in of a calendar day. Dates are
// compared, not elapsed hours: after a log-in at 23:50, one at 00:10 earns the coin, and another
// at 09:00 that day does not.
std::optional<Member_DataInfo> MemberAccounts::logIn(const std::string& token) {
    auto guard = store_.hold();
    auto member = byToken(token);
    if (!member) return std::nullopt;
    const DateTime now = clock_();
    Member_DataInfo kept = *member;
    // The sign-up counts as that day's log-in.
    const bool firstOfDay =
        kept.login_time.date() < now.date() && !__builtin_add_overflow(kept.mbr_gold_coin, 1, &kept.mbr_gold_coin);
    kept.login_time = now;
    kept.IsFirstTime = false;
    std::string error;
    if (!save(kept, error)) {
        // A failed save does not refuse the log-in: the member is returned as stored, without the
        // day's coin, and only the time is new.
        member->login_time = now;
        return member;
    }
    // Set after the save, so the stored record always has false and only the returned copy
    // announces the day's first log-in.
    kept.IsFirstTime = firstOfDay;
    return kept;
}

}  // namespace server
