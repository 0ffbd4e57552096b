// Member record uploads and deletions: fire-and-forget events whose acknowledgements arrive
// later on the status callback.
#include "model/Decimal.h"
#include "model/JsonWriter.h"
#include "net/QelPhoton_Manager.h"
#include "state/earth_sql.h"

namespace {

using E = Enum_QelEvent;

// Builds one text per record from its gu_id, in list order and with duplicates kept, so T needs a
// gu_id that offers toString(). The delete events below send these ids instead of whole records.
template <class T> std::vector<std::string> guidTexts(const std::vector<T>& records) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const T& record : records) texts.push_back(record.gu_id.toString());
    return texts;
}

}  // namespace

void QelPhoton_Manager::WriteMemberData() {
    // The game server never needs the password or the social token: they stay out of the record.
    Member_DataInfo record = CurrentMemberData;
    // Clearing works on a copy, so CurrentMemberData keeps both fields for a later
    // WriteMemberAccount, which does send them.
    record.mbr_pwd.clear();
    record.fb_token.clear();
    SendPhotonEvent(E::WriteMemberData, JsonWriter::write(record));
}

void QelPhoton_Manager::WriteMemberAccount() {
    // The JSON must be written before the fields are emptied below, or the server would get a
    // blank password and token. A second call sends them empty unless something has filled them
    // again in between.
    SendPhotonEvent(E::WriteMemberAccount, JsonWriter::write(CurrentMemberData));
    // The binding is sent; neither the password nor the sign-in proof is kept in memory.
    CurrentMemberData.mbr_pwd.clear();
    CurrentMemberData.fb_token.clear();
}

void QelPhoton_Manager::WriteMemberFarm(const std::vector<Member_Farm>& list) { WriteData(list, E::WriteMemberFarm); }

void QelPhoton_Manager::WriteMemberFarmSkin(const std::vector<Member_Farm_Skin>& list) {
    WriteData(list, E::WriteMemberFarmSkin);
}

void QelPhoton_Manager::WriteMemberFarmTool(const std::vector<Member_Farm_Tool>& list) {
    // An empty list sends nothing here, unlike the sibling writers, which pass an empty list on to
    // WriteData.
    if (list.empty()) return;
    WriteData(list, E::WriteMemberFarmTool);
}

void QelPhoton_Manager::DelMemberFarmTool(const std::vector<Member_Farm_Tool>& list) {
    // There is no check for an empty list: the event still goes out, carrying zero ids.
    SendPhotonEvent(E::DelMemberFarmTool, guidTexts(list));
}

void QelPhoton_Manager::WriteMemberFarmEvent(const std::vector<Member_Farm_Event>& list) {
    WriteData(list, E::WriteMemberFarmEvent);
}

void QelPhoton_Manager::DelMemberFarmEvent(const std::vector<Member_Farm_Event>& list) {
    SendPhotonEvent(E::DelMemberFarmEvent, guidTexts(list));
}

void QelPhoton_Manager::WriteMemberFarmLand(const std::vector<Member_Farm_Land>& list) {
    // The tip is looked up by name, and a new one is given that same name, so repeated uploads
    // reuse a tip that still exists instead of stacking more. If InsUI yields null the tip is
    // skipped and the land records are still uploaded.
    if (!engine::GameObject::find("SaveTip")) {
        if (engine::GameObject* tip = earth_sql::InsUI("effect/SaveTip")) tip->setName("SaveTip");
    }
    WriteData(list, E::WriteMemberFarmLand);
}

void QelPhoton_Manager::WriteMemberSeed(const std::vector<Member_Seed>& list) { WriteData(list, E::WriteMemberSeed); }

void QelPhoton_Manager::WriteMemberTool(const std::vector<Member_Tool>& list) { WriteData(list, E::WriteMemberTool); }

void QelPhoton_Manager::WriteMemberSkill(const std::vector<Member_Skill>& list) {
    WriteData(list, E::WriteMemberSkill);
}

void QelPhoton_Manager::WriteMemberMascot(std::vector<Member_Mascot>& list) {
    // The empty test must come first, because front() on an empty vector is undefined. The cap is
    // written into the caller's own list, which is why the parameter is not const: an mm_intimate
    // of 103 becomes 100 both there and in the upload, while 100 stays as it is.
    if (!list.empty() && list.front().mm_intimate > Decimal::fromInt(100))
        list.front().mm_intimate = Decimal::fromInt(100);
    WriteData(list, E::WriteMemberMascot);
}

void QelPhoton_Manager::WriteMemberMascotSkin(const std::vector<Member_Mascot_Skin>& list) {
    WriteData(list, E::WriteMemberMascotSkin);
}

void QelPhoton_Manager::WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>& list) {
    WriteData(list, E::WriteMemberMascotEvent);
}

void QelPhoton_Manager::DelMemberMascotEvent(const std::vector<Guid>& list) {
    // The caller already holds bare ids, which have no gu_id member, so guidTexts cannot be used
    // and the texts are built here.
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const Guid& id : list) texts.push_back(id.toString());
    SendPhotonEvent(E::DelMemberMascotEvent, texts);
}

void QelPhoton_Manager::WriteMemberHarvest(const std::vector<Member_Harvest>& list) {
    WriteData(list, E::WriteMemberHarvest);
}

void QelPhoton_Manager::DelMemberHarvest(const std::vector<Member_Harvest>& list) {
    SendPhotonEvent(E::DelMemberHarvest, guidTexts(list));
}

void QelPhoton_Manager::WriteMemberGiftOrder(const Sys_Gift_Order& order) {
    SendPhotonEvent(E::WriteMemberGiftOrder, JsonWriter::write(order));
}

void QelPhoton_Manager::WriteMemberSuccess(const std::vector<Member_Success>& list) {
    WriteData(list, E::WriteMemberSuccess);
}

void QelPhoton_Manager::WriteMemberPlayCount(const std::vector<Member_Play_Count>& list) {
    WriteData(list, E::WriteMemberPlayCount);
}

void QelPhoton_Manager::WriteMemberItem(const std::vector<Member_Item>& list) { WriteData(list, E::WriteMemberItem); }
