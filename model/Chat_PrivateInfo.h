#pragma once

#include <string>
#include <string_view>

#include "model/DateTime.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One message between two friends. ChatCode is "p" followed by the sum of the two numeric
// member ids; different pairs can share a code, so conversations are told apart by isBetween.
struct Chat_PrivateInfo {
    DateTime ChatTime = QelShare::DefaultTime;
    std::string ChatContent;
    std::string ChatCode;
    std::string From_MemberAlias;
    std::string From_MemberID;
    std::string To_MemberAlias;
    std::string To_MemberID;
    bool Read = false;

    // "p" followed by the decimal sum of the two numeric member ids (the same in both directions).
    static std::string ChatCodeOf(std::string_view memberIdA, std::string_view memberIdB);
    // The message was sent between these two members, in either direction.
    bool isBetween(std::string_view memberIdA, std::string_view memberIdB) const;

    friend bool operator==(const Chat_PrivateInfo&, const Chat_PrivateInfo&) = default;
    static const RecordDescriptor& descriptor();
};
