/*
 * Builds an encrypted database file from a folder of JSON catalogues. Content that goes into no
 * table is read first, purely to prove that it parses; then a temporary file next to the output
 * gets its schema and its rows, and a rename puts it in place. The steps are chained with &&, so
 * the first failure stops the work and its reason is left in the shared error string.
 */
#include "tools/PackagedDatabaseBuilder.h"

#include "model/AI_Mood.h"
#include "model/CatalogueFile.h"
#include "model/LocalDatabase.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Gift.h"
#include "model/Sys_Mail.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Mascot_Skin.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"

namespace {

// Reads one catalogue and hands its rows to the given LocalTables setter. T is deduced from that
// setter, and its descriptor name also gives the file name, so the table and its file cannot be
// mismatched in fillAll.
template <class T> bool fill(const std::filesystem::path& folder, LocalTables& tables,
                             bool (LocalTables::*writer)(const std::vector<T>&, bool, std::string&),
                             std::string& error) {
    std::vector<T> rows;
    const auto file = folder / (std::string(T::descriptor().name()) + ".json");
    return CatalogueFile::read(file, rows, error) && (tables.*writer)(rows, true, error);
}

// Reads the rows and discards them; the result that matters is whether the file parses as T.
template <class T> bool check(const std::filesystem::path& folder, std::string& error) {
    std::vector<T> rows;
    return CatalogueFile::read(folder / (std::string(T::descriptor().name()) + ".json"), rows, error);
}

bool fillAll(const std::filesystem::path& folder, LocalTables& tables, std::string& error) {
    return fill(folder, tables, &LocalTables::setSQLite_SysFarmList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_SysFarmSkinList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_SysSeedList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_SysToolList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_SysSkillList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_SysWeatherList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_WeatherEventList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_SysMascotList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_SysBugList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_SysOutList, error) &&
           fill(folder, tables, &LocalTables::setSQLite_AIMoodList, error);
}

bool checkServerContent(const std::filesystem::path& folder, std::string& error) {
    Sys_ManageInfo control;
    return check<Sys_Mascot_Skin>(folder, error) && check<Sys_Gift>(folder, error) && check<Sys_Mail>(folder, error) &&
           CatalogueFile::readOne(folder / "Sys_ManageInfo.json", control, error);
}

}  // namespace

bool PackagedDatabaseBuilder::build(const std::filesystem::path& contentFolder, const std::filesystem::path& output,
                                    const std::string& key, std::string& error) {
    // Tested before any file is touched.
    if (key.empty()) {
        error = "no database key in the settings";
        return false;
    }
    if (!checkServerContent(contentFolder, error)) return false;

    // Lies in the same folder as the output, so the rename stays within one file system.
    const std::filesystem::path building = output.string() + ".building";
    std::error_code ec;
    // Clears what an interrupted run may have left, so that the schema is created in a new file.
    std::filesystem::remove(building, ec);
    bool built = false;
    {
        // Both objects live in this inner block and are destroyed before the rename below.
        LocalDatabase database(building.string(), key);
        LocalTables tables(database);
        built = database.open(error) && LocalSchema::create(*database.GetSQLitecon(), error) &&
                fillAll(contentFolder, tables, error);
    }
    if (built) {
        std::filesystem::rename(building, output, ec);
        if (ec) {
            error = "cannot write " + output.string() + ": " + ec.message();
            built = false;
        }
    }
    // Reached after a failed build or a failed rename; ec is ignored because error already holds
    // the first reason.
    if (!built) std::filesystem::remove(building, ec);
    return built;
}
