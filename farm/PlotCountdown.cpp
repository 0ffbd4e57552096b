/*
 * Turns the distance between two times into display text; cropStatus matters only once the end has
 * passed.
 */
#include "farm/PlotCountdown.h"

namespace farm {

std::string countdownText(const DateTime& end, const DateTime& now, std::int32_t cropStatus) {
    const std::int64_t micros = (end - now).count();
    if (micros < 0) {
        if (cropStatus == 7) return "完全枯萎";
        if (cropStatus == 6) return "正在枯萎";
        return "等待採收";
    }
    // Fractions are cut off: 3661.9 s gives 1時1分1秒, and less than one second left gives an empty
    // text.
    const std::int64_t seconds = micros / 1000000;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t rest = seconds % 60;
    std::string text;
    if (hours >= 1) text += std::to_string(hours) + "時";
    if (minutes >= 1) text += std::to_string(minutes) + "分";
    if (rest >= 1) text += std::to_string(rest) + "秒";
    return text;
}

}  // namespace farm
