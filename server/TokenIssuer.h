#pragma once

#include <string>

#include "model/Member_DataInfo.h"

namespace server {

// Access tokens: the digits of the game's token builder, 128 bits from the secure random
// source, and the two-letter suffix of the log-in method ("gu", "fb", "ap", "ai", "gi").
class TokenIssuer {
public:
    static std::string issue(Member_DataInfo::Enum_LoginMethod method);
    // The suffix of a log-in method; empty for None and for a number of no member.
    static std::string suffixOf(Member_DataInfo::Enum_LoginMethod method);
    // What the store keeps of a token, a bearer secret: its hash (BLAKE2b, hex). A token holds
    // 128 random bits, so an unsalted hash gives nothing away.
    static std::string hashOf(const std::string& token);
};

}  // namespace server
