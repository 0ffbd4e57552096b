#include "model/LocalTables.h"

#include "model/AI_Mood.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Tool.h"
#include "model/QelShare.h"
#include "model/SQLiteTransaction.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"
#include "model/TableMapper.h"

namespace {

template <class T>
bool replaceOn(SQLiteConnection& db, const std::vector<T>& list, bool bClear, bool& deleteFailed, std::string& error) {
    const RecordDescriptor& d = T::descriptor();
    SQLiteTransaction transaction(db, error);
    if (!transaction.active()) {
        deleteFailed = true;
        return false;
    }
    if (bClear && !TableMapper::deleteAll(db, d, error)) {
        deleteFailed = true;
        return false;
    }
    TableMapper::Inserter inserter(db, d);
    for (const T& record : list) {
        if (LocalTables::skips(record)) continue;
        if (!inserter.insert(&record, error)) return false;
    }
    return transaction.commit(error);
}

}  // namespace

LocalTables::LocalTables(LocalDatabase& database) : database_(database) {}

template <class T>
bool LocalTables::replace(const std::vector<T>& list, bool bClear, bool secondChance, std::string& error) {
    const std::string table(T::descriptor().name());
    if (!database_.open(error)) return false;
    bool deleteFailed = false;
    if (replaceOn(*database_.GetSQLitecon(), list, bClear, deleteFailed, error)) return true;
    if (secondChance && deleteFailed) {
        if (!database_.reopen(error)) {
            error = table + ": " + error;
            return false;
        }
        deleteFailed = false;
        if (replaceOn(*database_.GetSQLitecon(), list, bClear, deleteFailed, error)) return true;
    }
    error = table + ": " + error;
    return false;
}

bool LocalTables::getSQLite_SysWeatherList(Enum_GameArea enum_GameArea, DateTime now, Sys_Weather& row,
                                           std::string& error) {
    row = Sys_Weather();
    if (!database_.open(error)) return false;
    const std::string area = QelShare::GetCustomDesc(enum_GameArea).desc3;
    const auto day = static_cast<std::int64_t>(now.dayOfWeek());
    const std::int64_t period = Sys_Weather::getSwTime(now);
    std::vector<Sys_Weather> rows;
    if (!TableMapper::query(*database_.GetSQLitecon(),
                            "select * from Sys_Weather where (sw_area = ?) and (sw_cycle = ?) and (sw_time = ?)",
                            {area, day, period}, rows, error))
        return false;
    for (Sys_Weather& r : rows) r.setNonData();
    if (!rows.empty()) row = std::move(rows.front());
    return true;
}

bool LocalTables::getSQLite_SysWeatherList(Enum_GameArea enum_GameArea, DateTime now, std::int32_t& sw_status_,
                                           std::string& error) {
    sw_status_ = 0;
    Sys_Weather row;
    if (!getSQLite_SysWeatherList(enum_GameArea, now, row, error)) return false;
    sw_status_ = row.sw_status;
    return true;
}

bool LocalTables::getSQLite_SysWeatherList(Enum_GameArea enum_GameArea, std::int32_t& sw_status_, std::string& error) {
    return getSQLite_SysWeatherList(enum_GameArea, DateTime::deviceNow(), sw_status_, error);
}

bool LocalTables::getSQLite_SysWeatherList(Enum_GameArea enum_GameArea, Sys_Weather& row, std::string& error) {
    return getSQLite_SysWeatherList(enum_GameArea, DateTime::deviceNow(), row, error);
}

bool LocalTables::setSQLite_MemberFarmList(const std::vector<Member_Farm>& list, bool bClear, std::string& error) {
    return replace(list, bClear, true, error);
}
bool LocalTables::setSQLite_MemberFarmToolList(const std::vector<Member_Farm_Tool>& list, bool bClear,
                                               std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_MemberFarmEventList(const std::vector<Member_Farm_Event>& list, bool bClear,
                                                std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_MemberFarmLandList(const std::vector<Member_Farm_Land>& list, bool bClear,
                                               std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_MemberSeedList(const std::vector<Member_Seed>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_MemberToolList(const std::vector<Member_Tool>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_MemberSkillList(const std::vector<Member_Skill>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_MemberMascotList(const std::vector<Member_Mascot>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_MemberMascotEventList(const std::vector<Member_Mascot_Event>& list, bool bClear,
                                                  std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_MemberHarvestList(const std::vector<Member_Harvest>& list, bool bClear,
                                              std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysFarmList(const std::vector<Sys_Farm>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysFarmSkinList(const std::vector<Sys_Farm_Skin>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysSeedList(const std::vector<Sys_Seed>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysToolList(const std::vector<Sys_Tool>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysSkillList(const std::vector<Sys_Skill>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysWeatherList(const std::vector<Sys_Weather>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_WeatherEventList(const std::vector<Sys_Weather_Event>& list, bool bClear,
                                             std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysMascotList(const std::vector<Sys_Mascot>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysBugList(const std::vector<Sys_Bug>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_SysOutList(const std::vector<Sys_Out>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
bool LocalTables::setSQLite_AIMoodList(const std::vector<AI_Mood>& list, bool bClear, std::string& error) {
    return replace(list, bClear, false, error);
}
