/*
 * Checks the texts of an account or member record against the limits in the header. The functions
 * keep no state and only answer yes or no, so a caller may ask them in any order; recordFits calls
 * aliasFits itself, while the account, password and blank-alias rules are left to separate calls.
 */
#include "server/AccountFields.h"

#include <algorithm>
#include <string>

#include "model/Big5.h"

namespace server {

bool AccountFields::aliasFits(std::string_view alias) { return big5ByteCount(alias) <= kAliasBig5Bytes; }

// An empty alias and one of spaces alone both give false; any other character, even a tab, counts
// as given.
bool AccountFields::aliasGiven(std::string_view alias) {
    return std::any_of(alias.begin(), alias.end(), [](char c) { return c != ' '; });
}

bool AccountFields::accountFits(std::string_view account) {
    return account.size() == kAccountLength && account.substr(0, 2) == "09";
}

// Length and characters are judged byte by byte, so a letter outside ASCII fails: "abc,12" passes
// with exactly six.
bool AccountFields::passwordFits(std::string_view password) {
    if (password.size() < kPasswordMin || password.size() > kPasswordMax) return false;
    return std::all_of(password.begin(), password.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ',';
    });
}

bool AccountFields::recordFits(const Member_DataInfo& m) {
    // Checked by bytes before the alias is decoded, so that a huge one costs nothing.
    if (m.mbr_alias.size() > kTextMax || !aliasFits(m.mbr_alias)) return false;
    // The views below only point at their text, so the value_or result needs a named string that
    // lives until the check ends.
    const std::string google = m.google_id.value_or("");
    const std::string_view texts[] = {
        m.qeltoken, m.fb_id,     m.fb_token, m.fb_name, m.mbr_sys_img, m.mbr_real_name, m.mbr_real_addaress, m.mbr_tel1,
        m.mbr_tel2, m.mbr_email, m.apple_id, m.mbr_sei, m.mbr_id,      google,          m.mbr_account,       m.mbr_pwd};
    return std::all_of(std::begin(texts), std::end(texts), [](std::string_view t) { return t.size() <= kTextMax; });
}

}  // namespace server
