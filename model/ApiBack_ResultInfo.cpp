/*
 * Builds the answer record of a web call, maps its result between enum and text, and describes its
 * fields. The two mappings are inverse for OK and Error, while other values end as the empty text
 * or None.
 */
#include "model/ApiBack_ResultInfo.h"

#include "engine/core/DeviceClock.h"

#include <cstdio>

namespace {

std::string deviceTimeText() {
    const engine::DateTime now = engine::DeviceClock::now();
    // The text takes 19 characters and a closing zero for a four-digit year, such as "2024-03-05
    // 07:08:09". snprintf cuts anything longer to the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year(), now.month(), now.day(), now.hour(),
                  now.minute(), now.second());
    return text;
}

}  // namespace

ApiBack_ResultInfo::ApiBack_ResultInfo() : time(deviceTimeText()) {}

std::string ApiBack_ResultInfo::getApiBack_ResultString(Enum_ResultItem item) {
    switch (item) {
        case Enum_ResultItem::OK:
            return "ok";
        case Enum_ResultItem::Error:
            return "error";
        default:
            return "";
    }
}

Enum_ResultItem ApiBack_ResultInfo::getApiBack_ResultEnum(std::string_view result) {
    if (result == "ok") return Enum_ResultItem::OK;
    if (result == "error") return Enum_ResultItem::Error;
    return Enum_ResultItem::None;
}

const RecordDescriptor& ApiBack_ResultInfo::descriptor() {
    // The constructor runs here too, so the default of time is the device's time at the first
    // descriptor call, not an empty text.
    static const ApiBack_ResultInfo defaults;
    static const RecordDescriptor d("ApiBack_ResultInfo", &defaults,
                                    {
                                        NF_FIELD(ApiBack_ResultInfo, result),
                                        NF_FIELD(ApiBack_ResultInfo, time),
                                        NF_FIELD(ApiBack_ResultInfo, desc),
                                    });
    return d;
}
