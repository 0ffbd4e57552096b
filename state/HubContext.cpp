/*
 * Gives the rules one place to reach shared state that lives elsewhere: the server link, the
 * earth_sql lists, the scene's objects and the local database. link chooses between the registered
 * port and the local Unlinked object, and member and tutorialDone go through it, so they follow
 * whichever is current. The farm, creature and plot lookups return pointers to the live objects,
 * not copies, so changes through them reach the shared data. Catalogue reads pass through read,
 * which opens the database when needed.
 */
#include "state/HubContext.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "model/LocalDatabase.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Mascot.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather_Event.h"
#include "model/TableMapper.h"
#include "state/DeviceTime.h"
#include "state/PlotFields.h"
#include "state/Unlinked.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/notian_infoPort.h"

namespace {

// The pointer is not owned: whoever registers a link must clear it with setLink(nullptr) before
// the link is destroyed, or link would return a dangling reference.
QelPhoton_ManagerPort*& registered() {
    static QelPhoton_ManagerPort* link = nullptr;
    return link;
}

Unlinked& unlinked() {
    static Unlinked link;
    return link;
}

template <class T> bool read(const std::string& sql, const std::vector<SQLiteValue>& params, std::vector<T>& rows) {
    std::string error;
    LocalDatabase& db = earth_sql::database();
    // A missing connection is opened on first need; returning on failure keeps the dereference
    // below from being reached without one.
    if (!db.GetSQLitecon() && !db.open(error)) {
        engine::Log::error("local database: " + error);
        return false;
    }
    if (!TableMapper::query(*db.GetSQLitecon(), sql, params, rows, error)) {
        engine::Log::error("local database: " + error);
        return false;
    }
    return true;
}

}  // namespace

void HubContext::setLink(QelPhoton_ManagerPort* link) { registered() = link; }

QelPhoton_ManagerPort& HubContext::link() { return registered() ? *registered() : unlinked(); }

void HubContext::reset() {
    registered() = nullptr;
    // Assigning a fresh object drops what earlier use left in the local member record.
    unlinked() = Unlinked();
}

Member_DataInfo& HubContext::member() { return link().CurrentMemberData(); }

bool HubContext::tutorialDone() { return member().mbr_new_player != 0; }

DateTime HubContext::now() { return DateTime::deviceNow(); }

float HubContext::clock() { return static_cast<float>(engine::Time::time()); }

engine::Random& HubContext::random() { return engine::Random::shared(); }

Member_Farm* HubContext::currentFarm() {
    for (Member_Farm& farm : earth_sql::pubMemberFarm) {
        // Compared as text, so mf_gu_id must have the form that toString writes.
        if (farm.gu_id.toString() == earth_sql::mf_gu_id) return &farm;
    }
    return nullptr;
}

Member_Farm* HubContext::farmOfMap(const std::string& mapCode) {
    for (Member_Farm& farm : earth_sql::pubMemberFarm) {
        if (farm.mf_map_code == mapCode) return &farm;
    }
    return nullptr;
}

Member_Mascot* HubContext::creature() {
    return earth_sql::pubMemberMascot.empty() ? nullptr : &earth_sql::pubMemberMascot.front();
}

notian_infoPort* HubContext::plotObject(int number) {
    return portOn<notian_infoPort>("earth_" + std::to_string(number));
}

std::vector<PlotFields*> HubContext::plotObjects() {
    std::vector<PlotFields*> plots;
    for (int i = 1; i <= 9; ++i) {
        if (notian_infoPort* plot = plotObject(i)) {
            // Missing plots are skipped, so an index in the result is not a plot number: without
            // earth_2, element 1 is plot 3. The number stored here tells them apart.
            plot->plot().number = i;
            plots.push_back(&plot->plot());
        }
    }
    return plots;
}

std::vector<std::string> HubContext::toolGuidsWithPrefix(const std::string& prefix) {
    std::vector<std::string> guids;
    // st_code and st_gu are parallel lists matched by index; the shorter one bounds the walk.
    for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_gu.size(); ++i) {
        // Searching back from position 0 tests only the start of the code. The prefix "prop_1"
        // also matches "prop_11".
        if (earth_sql::st_code[i].rfind(prefix, 0) == 0) guids.push_back(earth_sql::st_gu[i]);
    }
    return guids;
}

std::string HubContext::toolGuidOfCode(const std::string& code, bool last) {
    std::string guid;
    for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_gu.size(); ++i) {
        if (earth_sql::st_code[i] != code) continue;
        guid = earth_sql::st_gu[i];
        // With last set the walk goes on, and later matches overwrite guid.
        if (!last) break;
    }
    return guid;
}

bool HubContext::sysSeeds(std::vector<Sys_Seed>& rows) { return read("select * from Sys_Seed", {}, rows); }

bool HubContext::sysTools(std::vector<Sys_Tool>& rows) { return read("select * from Sys_Tool", {}, rows); }

bool HubContext::sysMascots(std::vector<Sys_Mascot>& rows) { return read("select * from Sys_Mascot", {}, rows); }

bool HubContext::sysBugs(std::vector<Sys_Bug>& rows) { return read("select * from Sys_Bug", {}, rows); }

bool HubContext::sysFarms(std::vector<Sys_Farm>& rows) { return read("select * from Sys_Farm", {}, rows); }

bool HubContext::sysFarmSkins(std::vector<Sys_Farm_Skin>& rows) {
    return read("select * from Sys_Farm_Skin", {}, rows);
}

bool HubContext::weatherEvents(const std::string& area, std::vector<Sys_Weather_Event>& rows) {
    // The area is bound to the placeholder, so a quote in it cannot change the statement.
    return read("select * from Sys_Weather_Event where swe_area = ?", {SQLiteValue(area)}, rows);
}
