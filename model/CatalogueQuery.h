#pragma once

#include <vector>

#include "model/Guid.h"

struct Sys_Seed;
struct Sys_Tool;
struct Sys_Skill;
struct Sys_Farm_Skin;

// The catalogue rows of the local database that the stock records look up by GUID. Each call
// puts every row whose gu_id equals the key into `rows` and returns false only when the query
// itself failed.
class CatalogueQuery {
public:
    virtual ~CatalogueQuery() = default;
    virtual bool sysSeedsById(const Guid& id, std::vector<Sys_Seed>& rows) = 0;
    virtual bool sysToolsById(const Guid& id, std::vector<Sys_Tool>& rows) = 0;
    virtual bool sysSkillsById(const Guid& id, std::vector<Sys_Skill>& rows) = 0;
    virtual bool sysFarmSkinsById(const Guid& id, std::vector<Sys_Farm_Skin>& rows) = 0;
};
