#pragma once

#include <cstddef>
#include <string_view>

#include "model/Member_DataInfo.h"

namespace server {

// The limits the game's own log-in, sign-up and alias forms keep to, applied again by the
// server to what it is sent, since a request need not come from those forms.
struct AccountFields {
    // An alias takes at most 18 bytes in the Big5 code page (9 Chinese or 18 Latin letters).
    static constexpr std::size_t kAliasBig5Bytes = 18;
    // A phone account: exactly 10 characters beginning with "09".
    static constexpr std::size_t kAccountLength = 10;
    // A password: at least 6 of A-Z, a-z, 0-9 and the comma. The forms set no upper bound;
    // the server takes no more than 64.
    static constexpr std::size_t kPasswordMin = 6;
    static constexpr std::size_t kPasswordMax = 64;
    // Every other text of the member record (names, contact data, platform ids, avatar codes).
    static constexpr std::size_t kTextMax = 1024;

    static bool aliasFits(std::string_view alias);
    // Not blank once the spaces are taken out, as the forms ask of a new account's alias.
    static bool aliasGiven(std::string_view alias);
    static bool accountFits(std::string_view account);
    static bool passwordFits(std::string_view password);
    // The alias and every other text within their limits (the account and the password are
    // checked where they are used).
    static bool recordFits(const Member_DataInfo& member);
};

}  // namespace server
