#include "model/LocalCatalogueQuery.h"

#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/TableMapper.h"

LocalCatalogueQuery::LocalCatalogueQuery(LocalDatabase& database) : database_(database) {}

template <class T> bool LocalCatalogueQuery::byId(const Guid& id, std::vector<T>& rows) {
    std::string error;
    if (!database_.open(error)) return false;
    return TableMapper::query(*database_.GetSQLitecon(),
                              "select * from \"" + std::string(T::descriptor().name()) + "\" where (gu_id = ?)",
                              {id.toString()}, rows, error);
}

bool LocalCatalogueQuery::sysSeedsById(const Guid& id, std::vector<Sys_Seed>& rows) { return byId(id, rows); }
bool LocalCatalogueQuery::sysToolsById(const Guid& id, std::vector<Sys_Tool>& rows) { return byId(id, rows); }
bool LocalCatalogueQuery::sysSkillsById(const Guid& id, std::vector<Sys_Skill>& rows) { return byId(id, rows); }
bool LocalCatalogueQuery::sysFarmSkinsById(const Guid& id, std::vector<Sys_Farm_Skin>& rows) { return byId(id, rows); }
