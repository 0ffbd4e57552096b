/*
 * Holds the hub's one DelayedUpload and writes the player's lists to the server link. Callers mark
 * the state, poll due(), then run UpdateSqlite(), whose writes sit between begin() and finish().
 */
#include "state/earth_sql_upload.h"

#include "engine/core/Time.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"

DelayedUpload& earth_sql_upload::state() {
    static DelayedUpload upload(earth_sql::SaveSqlOK, earth_sql::UpdateTophotonTime);
    return upload;
}

void earth_sql_upload::markDirty(float delay) { state().mark(HubContext::clock(), delay); }

void earth_sql_upload::moveDeadline(float delay) { state().moveDeadline(HubContext::clock(), delay); }

bool earth_sql_upload::due() {
    return state().due(HubContext::clock(), engine::Time::frameCount(), HubContext::tutorialDone());
}

engine::Routine earth_sql_upload::UpdateSqlite() {
    state().begin(engine::Time::frameCount());
    HubContext::link().WriteMemberFarm(earth_sql::pubMemberFarm);
    co_await engine::nextFrame();
    // Looked up again after the wait, so the later writes don't rely on a reference taken a frame
    // earlier. An empty plot list is skipped; the other lists are passed on even when empty.
    QelPhoton_ManagerPort& link = HubContext::link();
    if (!earth_sql::pubMemberFarmLand.empty()) link.WriteMemberFarmLand(earth_sql::pubMemberFarmLand);
    link.WriteMemberMascot(earth_sql::pubMemberMascot);
    link.WriteMemberHarvest(earth_sql::pubMemberHarvest);
    link.WriteMemberFarmEvent(earth_sql::pubmemberFarmEvent);
    link.WriteMemberFarmTool(earth_sql::pubMemberFarmTool);
    link.WriteMemberData();
    state().finish(HubContext::clock());
}

void earth_sql_upload::reset() { state().reset(); }
