#include "model/LocalSchema.h"

#include "model/AI_Mood.h"
#include "model/Member_DataInfo.h"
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

const std::vector<const RecordDescriptor*>& LocalSchema::tables() {
    static const std::vector<const RecordDescriptor*> list = {
        &Member_Farm::descriptor(),      &Member_Farm_Tool::descriptor(),  &Member_Farm_Event::descriptor(),
        &Member_Farm_Land::descriptor(), &Member_Seed::descriptor(),       &Member_Tool::descriptor(),
        &Member_Skill::descriptor(),     &Member_Mascot::descriptor(),     &Member_Mascot_Event::descriptor(),
        &Member_Harvest::descriptor(),   &Sys_Farm::descriptor(),          &Sys_Farm_Skin::descriptor(),
        &Sys_Seed::descriptor(),         &Sys_Tool::descriptor(),          &Sys_Skill::descriptor(),
        &Sys_Weather::descriptor(),      &Sys_Weather_Event::descriptor(), &Sys_Mascot::descriptor(),
        &Sys_Bug::descriptor(),          &Sys_Out::descriptor(),           &AI_Mood::descriptor(),
    };
    return list;
}

const std::vector<std::string_view>& LocalSchema::memberDataColumns() {
    static const std::vector<std::string_view> columns = {"gu_id", "qeltoken", "fb_id", "mbr_farm_coin"};
    return columns;
}

bool LocalSchema::create(SQLiteConnection& db, std::string& error) {
    SQLiteTransaction transaction(db, error);
    if (!transaction.active()) return false;
    for (const RecordDescriptor* d : tables()) {
        if (!db.execute(TableMapper::createTableSql(*d), error)) return false;
    }
    const std::string memberData =
        TableMapper::createTableSql("Member_Data", Member_DataInfo::descriptor(), memberDataColumns(), error);
    if (memberData.empty() || !db.execute(memberData, error)) return false;
    return transaction.commit(error);
}

bool LocalSchema::holdsTables(SQLiteConnection& db, std::string& error) {
    std::vector<std::string_view> names;
    for (const RecordDescriptor* d : tables()) names.push_back(d->name());
    names.push_back("Member_Data");
    for (std::string_view name : names) {
        auto st = db.prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                             {std::string(name)}, error);
        if (!st || st->step(error) != SQLiteStatement::Step::Row) return false;
        if (std::get<std::int64_t>(st->column(0)) == 0) {
            error = "no table " + std::string(name);
            return false;
        }
    }
    return true;
}
