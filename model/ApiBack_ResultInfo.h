#pragma once

#include <string>
#include <string_view>

#include "model/Enum_ResultItem.h"
#include "model/RecordDescriptor.h"

// The answer of a web-interface call: "ok" or "error" (lower case), when the back end answered,
// and the success or error text (on success the operation's answer).
struct ApiBack_ResultInfo {
    std::string result;
    std::string time;
    std::string desc;

    // A new answer carries the device's time now.
    ApiBack_ResultInfo();

    // OK gives "ok", Error "error", anything else the empty text.
    static std::string getApiBack_ResultString(Enum_ResultItem item);
    // "ok" gives OK, "error" Error, anything else None; case counts.
    static Enum_ResultItem getApiBack_ResultEnum(std::string_view result);

    friend bool operator==(const ApiBack_ResultInfo&, const ApiBack_ResultInfo&) = default;
    static const RecordDescriptor& descriptor();
};
