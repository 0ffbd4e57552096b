#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/DateTime.h"
#include "model/RecordDescriptor.h"
#include "state/Nubu_Mood.h"
#include "state/Nubu_Status.h"

// The settings and bookkeeping that belong to this device and never go to the server. Kept as
// one JSON text in the save store; dates are texts in the one form "yyyy-MM-dd HH:mm:ss".
struct LocalInfo {
    static constexpr std::string_view kSaveEntry = "LocalplayerInfo?tag=info_json";
    static constexpr std::string_view kSaveFile = "LocalplayerInfo";

    std::string NubuStatusTime = timeText(unsetTime());
    Nubu_Status NubuStatus = Nubu_Status::None;
    std::string LastMapCode = "tpe_1";
    Nubu_Mood NubuMood = Nubu_Mood::None;
    std::string NubuMoodTime = timeText(unsetTime());
    float Intimate = 0;
    std::string OutColdTime = timeText(unsetTime());
    std::string GoOutTime = timeText(unsetTime());
    std::string SQLversion;
    std::string CauseOfDeath;
    bool RainEffect = true;
    bool NotiHarvest = true;
    bool NotiRain = true;
    bool NotiWater = true;
    bool NotiSleep = false;
    std::int32_t CloseNotTime = 0;
    std::int32_t CloseNotTimeTo = 8;
    std::string CheckSysSeedUpdate = timeText(unsetTime());
    bool NotShowMission = false;
    std::int32_t ShowTime = 0;
    std::int32_t SleepDate = 0;
    bool Goost_Gold = false;
    std::int32_t Goost_Farm_Coin = 0;
    std::int32_t Bat_Farm_Coin = 0;
    std::int32_t Mummy_Farm_Coin = 0;
    std::int32_t Pumpkin_Time = 0;
    std::int32_t LastLoginDay = 0;
    bool NoShowJumpNoti = false;

    // A new record made at `now`: the defaults, and the creature may go out a day later.
    static LocalInfo created(DateTime now);

    static DateTime unsetTime();
    // The stored form of a date and time, and its reading (false for any other form).
    static std::string timeText(DateTime time);
    static bool readTime(std::string_view text, DateTime& out);

    std::string toJson() const;
    // False when the text is not a readable record; `out` then holds the defaults.
    static bool fromJson(std::string_view text, LocalInfo& out);

    friend bool operator==(const LocalInfo&, const LocalInfo&) = default;
    static const RecordDescriptor& descriptor();
};
