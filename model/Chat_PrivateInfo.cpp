/*
 * Describes the fields of a private chat message and works out which two members it belongs to.
 * ChatCodeOf makes one key for a pair of ids, and isBetween tests a message against the exact
 * pair.
 */
#include "model/Chat_PrivateInfo.h"

#include <charconv>
#include <cstdint>

const RecordDescriptor& Chat_PrivateInfo::descriptor() {
    static const Chat_PrivateInfo defaults;
    static const RecordDescriptor d("Chat_PrivateInfo", &defaults,
                                    {
                                        NF_FIELD(Chat_PrivateInfo, ChatTime),
                                        NF_FIELD(Chat_PrivateInfo, ChatContent),
                                        NF_FIELD(Chat_PrivateInfo, ChatCode),
                                        NF_FIELD(Chat_PrivateInfo, From_MemberAlias),
                                        NF_FIELD(Chat_PrivateInfo, From_MemberID),
                                        NF_FIELD(Chat_PrivateInfo, To_MemberAlias),
                                        NF_FIELD(Chat_PrivateInfo, To_MemberID),
                                        NF_FIELD(Chat_PrivateInfo, Read),
                                    });
    return d;
}

namespace {

// A member id as a 32-bit integer: an optional sign and decimal digits within range, else 0.
std::int64_t idValue(std::string_view text) {
    // from_chars takes a minus but no plus, hence the skip below. "+12" gives 12, while "12a", an
    // empty text and 2147483648, which is out of range, give 0.
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last ? value : 0;
}

}  // namespace

std::string Chat_PrivateInfo::ChatCodeOf(std::string_view memberIdA, std::string_view memberIdB) {
    // The sum wraps as a 32-bit two's complement integer, as the other clients' keys do.
    const std::int64_t sum = idValue(memberIdA) + idValue(memberIdB);
    // The 64-bit sum cannot overflow, and the cut to 32 bits does the wrapping: 2147483647 and 1
    // give 2147483648, which becomes "p-2147483648". Adding is the same in either order, so both
    // members get one key.
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum)));
    return "p" + std::to_string(wrapped);
}

bool Chat_PrivateInfo::isBetween(std::string_view memberIdA, std::string_view memberIdB) const {
    // Different pairs can share a code, as 1 and 4 or 2 and 3 both give "p5", so the ids
    // themselves are compared. They are compared as texts: "+5" and "5" differ here although their
    // codes agree.
    return (From_MemberID == memberIdA && To_MemberID == memberIdB) ||
           (From_MemberID == memberIdB && To_MemberID == memberIdA);
}
