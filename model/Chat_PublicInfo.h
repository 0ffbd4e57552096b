/*
 * Holds a public chat line as a plain value, compared member by member and exposed to record code
 * through its static descriptor.
 */
#pragma once

#include <string>

#include "model/DateTime.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One line of the public chat channel.
struct Chat_PublicInfo {
    DateTime ChatTime = QelShare::DefaultTime;
    std::string ChatContent;
    std::string MemberAlias;
    std::string MemberID;
    std::string MemberImg = "A0";

    friend bool operator==(const Chat_PublicInfo&, const Chat_PublicInfo&) = default;
    static const RecordDescriptor& descriptor();
};
