/*
 * Passes the hub's reads and writes on to the QelPhoton_Manager that earth_sql holds, if there is
 * one. Each forwarding method asks for the manager afresh, so a link gained or lost takes effect
 * at the next call. Without a link a write is dropped, not queued; the member record falls back to
 * a local one, and a gift order reports failure.
 */
#include "state/link/QelPhoton_ManagerLink.h"

#include "net/QelPhoton_Manager.h"
#include "state/earth_sql.h"

namespace {

// Null means the hub holds no link, and the callers below test for that before use. The pointer
// isn't stored, and earth_sql keeps the object.
QelPhoton_Manager* manager() { return earth_sql::QelPhotonMgr.get(); }

}  // namespace

// Built at the first call and shared from then on, so the local member record in unlinked_ lasts
// between calls.
QelPhoton_ManagerLink& QelPhoton_ManagerLink::instance() {
    static QelPhoton_ManagerLink link;
    return link;
}

// The reference leads to the manager's record or to unlinked_, depending on the link at this
// moment. Fetch it again rather than keeping it: nothing here copies changes from one record to
// the other when the link comes or goes.
Member_DataInfo& QelPhoton_ManagerLink::CurrentMemberData() {
    QelPhoton_Manager* m = manager();
    return m ? m->CurrentMemberData : unlinked_;
}

// Takes no record, so the manager works from its own side; what was changed in unlinked_ isn't
// passed along.
void QelPhoton_ManagerLink::WriteMemberData() {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberData();
}

void QelPhoton_ManagerLink::WriteMemberFarm(const std::vector<Member_Farm>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberFarm(list);
}

void QelPhoton_ManagerLink::WriteMemberFarmLand(const std::vector<Member_Farm_Land>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberFarmLand(list);
}

void QelPhoton_ManagerLink::WriteMemberFarmTool(const std::vector<Member_Farm_Tool>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberFarmTool(list);
}

void QelPhoton_ManagerLink::DelMemberFarmTool(const std::vector<Member_Farm_Tool>& list) {
    if (QelPhoton_Manager* m = manager()) m->DelMemberFarmTool(list);
}

void QelPhoton_ManagerLink::WriteMemberFarmEvent(const std::vector<Member_Farm_Event>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberFarmEvent(list);
}

void QelPhoton_ManagerLink::DelMemberFarmEvent(const std::vector<Member_Farm_Event>& list) {
    if (QelPhoton_Manager* m = manager()) m->DelMemberFarmEvent(list);
}

void QelPhoton_ManagerLink::WriteMemberSeed(const std::vector<Member_Seed>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberSeed(list);
}

void QelPhoton_ManagerLink::WriteMemberTool(const std::vector<Member_Tool>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberTool(list);
}

// The list is passed as non-const, unlike in the other list writes, so the manager is able to
// change the caller's rows.
void QelPhoton_ManagerLink::WriteMemberMascot(std::vector<Member_Mascot>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberMascot(list);
}

void QelPhoton_ManagerLink::WriteMemberFarmSkin(const std::vector<Member_Farm_Skin>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberFarmSkin(list);
}

void QelPhoton_ManagerLink::WriteMemberMascotSkin(const std::vector<Member_Mascot_Skin>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberMascotSkin(list);
}

void QelPhoton_ManagerLink::WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberMascotEvent(list);
}

// Takes the GUIDs of the events, where the other deletes take whole rows.
void QelPhoton_ManagerLink::DelMemberMascotEvent(const std::vector<Guid>& list) {
    if (QelPhoton_Manager* m = manager()) m->DelMemberMascotEvent(list);
}

void QelPhoton_ManagerLink::WriteMemberHarvest(const std::vector<Member_Harvest>& list) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberHarvest(list);
}

void QelPhoton_ManagerLink::DelMemberHarvest(const std::vector<Member_Harvest>& list) {
    if (QelPhoton_Manager* m = manager()) m->DelMemberHarvest(list);
}

// One purchase per call. Without a link this simply returns; in this class only a gift order calls
// loadingFailed().
void QelPhoton_ManagerLink::WriteMemberPurchase(const Member_Purchase& purchase) {
    if (QelPhoton_Manager* m = manager()) m->WriteMemberPurchase(purchase);
}

void QelPhoton_ManagerLink::WriteMemberGiftOrder(const Sys_Gift_Order& order) {
    // Without a link the overlay that waits for the answer goes, and the player is told.
    if (QelPhoton_Manager* m = manager())
        m->WriteMemberGiftOrder(order);
    else
        earth_sql::loadingFailed();
}

void QelPhoton_ManagerLink::WriteSysMail(const Sys_Mail& mail) {
    if (QelPhoton_Manager* m = manager()) m->WriteSysMail(mail);
}

void QelPhoton_ManagerLink::WriteMbrMail(const Mbr_Mail& mail) {
    if (QelPhoton_Manager* m = manager()) m->WriteMbrMail(mail);
}
