#pragma once

#include "model/DateTime.h"
#include "model/Enum_GameArea.h"
#include "model/LocalDatabase.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

struct AI_Mood;
struct Member_Farm;
struct Member_Farm_Event;
struct Member_Farm_Land;
struct Member_Farm_Tool;
struct Member_Harvest;
struct Member_Mascot;
struct Member_Mascot_Event;
struct Member_Seed;
struct Member_Skill;
struct Member_Tool;
struct Sys_Bug;
struct Sys_Farm;
struct Sys_Farm_Skin;
struct Sys_Mascot;
struct Sys_Out;
struct Sys_Seed;
struct Sys_Skill;
struct Sys_Tool;
struct Sys_Weather;
struct Sys_Weather_Event;

// The typed reads and writes of the local tables, on the shared keyed connection.
//
// A writer replaces its table with a list inside one transaction: with `bClear` it deletes
// every row, then inserts each record as a new row, skipping placeholder records whose gu_id
// is the empty GUID (and creatures without an owner). Any failure rolls the table back to its
// previous rows and returns false with the reason. The Member_Farm writer, the first of the
// download chain and so the first to meet a freshly replaced file, opens a new shared
// connection and tries once more when its delete fails.
class LocalTables {
public:
    explicit LocalTables(LocalDatabase& database);

    // The forecast of an area for the day of the week and period of `now`: the first matching
    // row's status (0 without a row), or the row itself with its derived fields filled (a
    // default row without one). False with `error` when the query fails.
    bool getSQLite_SysWeatherList(Enum_GameArea enum_GameArea, DateTime now, std::int32_t& sw_status_,
                                  std::string& error);
    bool getSQLite_SysWeatherList(Enum_GameArea enum_GameArea, DateTime now, Sys_Weather& row, std::string& error);
    // The same at the device's local time.
    bool getSQLite_SysWeatherList(Enum_GameArea enum_GameArea, std::int32_t& sw_status_, std::string& error);
    bool getSQLite_SysWeatherList(Enum_GameArea enum_GameArea, Sys_Weather& row, std::string& error);

    bool setSQLite_MemberFarmList(const std::vector<Member_Farm>& list, bool bClear, std::string& error);
    bool setSQLite_MemberFarmToolList(const std::vector<Member_Farm_Tool>& list, bool bClear, std::string& error);
    bool setSQLite_MemberFarmEventList(const std::vector<Member_Farm_Event>& list, bool bClear, std::string& error);
    bool setSQLite_MemberFarmLandList(const std::vector<Member_Farm_Land>& list, bool bClear, std::string& error);
    bool setSQLite_MemberSeedList(const std::vector<Member_Seed>& list, bool bClear, std::string& error);
    bool setSQLite_MemberToolList(const std::vector<Member_Tool>& list, bool bClear, std::string& error);
    bool setSQLite_MemberSkillList(const std::vector<Member_Skill>& list, bool bClear, std::string& error);
    bool setSQLite_MemberMascotList(const std::vector<Member_Mascot>& list, bool bClear, std::string& error);
    bool setSQLite_MemberMascotEventList(const std::vector<Member_Mascot_Event>& list, bool bClear, std::string& error);
    bool setSQLite_MemberHarvestList(const std::vector<Member_Harvest>& list, bool bClear, std::string& error);
    bool setSQLite_SysFarmList(const std::vector<Sys_Farm>& list, bool bClear, std::string& error);
    bool setSQLite_SysFarmSkinList(const std::vector<Sys_Farm_Skin>& list, bool bClear, std::string& error);
    bool setSQLite_SysSeedList(const std::vector<Sys_Seed>& list, bool bClear, std::string& error);
    bool setSQLite_SysToolList(const std::vector<Sys_Tool>& list, bool bClear, std::string& error);
    bool setSQLite_SysSkillList(const std::vector<Sys_Skill>& list, bool bClear, std::string& error);
    bool setSQLite_SysWeatherList(const std::vector<Sys_Weather>& list, bool bClear, std::string& error);
    bool setSQLite_WeatherEventList(const std::vector<Sys_Weather_Event>& list, bool bClear, std::string& error);
    bool setSQLite_SysMascotList(const std::vector<Sys_Mascot>& list, bool bClear, std::string& error);
    bool setSQLite_SysBugList(const std::vector<Sys_Bug>& list, bool bClear, std::string& error);
    bool setSQLite_SysOutList(const std::vector<Sys_Out>& list, bool bClear, std::string& error);
    bool setSQLite_AIMoodList(const std::vector<AI_Mood>& list, bool bClear, std::string& error);

    // A record the writers pass over: a placeholder whose gu_id is the empty GUID, or a
    // creature without an owner.
    template <class T> static bool skips(const T& record) {
        if constexpr (std::is_same_v<T, Member_Mascot>) {
            if (record.mbr_gu_id.isEmpty()) return true;
        }
        return record.gu_id.isEmpty();
    }

private:
    template <class T> bool replace(const std::vector<T>& list, bool bClear, bool secondChance, std::string& error);

    LocalDatabase& database_;
};
