/*
 * Charges the soil of one farm up to the hub's current time, handing the shared in-memory farm and
 * plot lists to OfflineCatchUp.
 */
#include "state/earth_sql_overview.h"

#include "state/HubContext.h"
#include "state/OfflineCatchUp.h"
#include "state/earth_sql.h"

bool earth_sql_overview::UpdateNotianInfo(const std::string& mapCode, float& muck, float& water) {
    return OfflineCatchUp::UpdateNotianInfo(earth_sql::pubMemberFarm, earth_sql::pubMemberFarmLand, mapCode,
                                            HubContext::now(), muck, water);
}
