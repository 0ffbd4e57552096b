#include "model/Chat_PrivateInfo.h"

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

// The sum of two decimal digit texts; a non-digit character counts as 0.
std::string addDecimalTexts(std::string_view a, std::string_view b) {
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
        auto digit = [i](std::string_view s) {
            if (i >= s.size()) return 0;
            char c = s[s.size() - 1 - i];
            return c >= '0' && c <= '9' ? c - '0' : 0;
        };
        int d = digit(a) + digit(b) + carry;
        sum.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    while (sum.size() > 1 && sum.back() == '0') sum.pop_back();
    if (sum.empty()) sum.push_back('0');
    return std::string(sum.rbegin(), sum.rend());
}

}  // namespace

std::string Chat_PrivateInfo::ChatCodeOf(std::string_view memberIdA, std::string_view memberIdB) {
    std::string code(1, 'p');
    code += addDecimalTexts(memberIdA, memberIdB);
    return code;
}

bool Chat_PrivateInfo::isBetween(std::string_view memberIdA, std::string_view memberIdB) const {
    return (From_MemberID == memberIdA && To_MemberID == memberIdB) ||
           (From_MemberID == memberIdB && To_MemberID == memberIdA);
}
