#pragma once

#include "model/CatalogueQuery.h"
#include "model/LocalDatabase.h"

// The catalogue look-ups of the stock records, on the local database's shared connection.
class LocalCatalogueQuery : public CatalogueQuery {
public:
    explicit LocalCatalogueQuery(LocalDatabase& database);

    bool sysSeedsById(const Guid& id, std::vector<Sys_Seed>& rows) override;
    bool sysToolsById(const Guid& id, std::vector<Sys_Tool>& rows) override;
    bool sysSkillsById(const Guid& id, std::vector<Sys_Skill>& rows) override;
    bool sysFarmSkinsById(const Guid& id, std::vector<Sys_Farm_Skin>& rows) override;

private:
    template <class T> bool byId(const Guid& id, std::vector<T>& rows);

    LocalDatabase& database_;
};
