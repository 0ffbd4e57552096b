// The requests of the member and catalogue tables (their replies: the reply table of
// QelPhoton_Manager_Replies.cpp), and the exchange orders and the gift catalogue.
#include "model/AppRecord.h"
#include "model/JsonWriter.h"
#include "model/QelShare.h"
#include "model/Sys_Gift.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"

namespace {

using E = Enum_QelEvent;
using Q = Enum_QelError;

}  // namespace

// --- Requests -----------------------------------------------------------------------------

// An unreadable record is only reported: the player is still logged in (the play counter asks
// during play), and emptying the member's GUID here would send it empty with every later upload.
bool QelPhoton_Manager::readTokenOrFail(Enum_QelError noRecordCode, std::string& token) {
    AppRecordClass record;
    // On failure token keeps the value it came in with, so a caller must look at the result before
    // using it.
    if (!AppRecord(platform::Services::current().saveStore).getAppRecord(record, false)) {
        chainFail(E::InitDataEvent, failText(noRecordCode));
        return false;
    }
    token = record.QELtoken;
    return true;
}

// The result of readTokenOrFail gates the send: without a readable record no request goes out and
// the player gets only the text of noRecordCode. With one, the stored token is the whole body of
// the request.
void QelPhoton_Manager::sendByToken(Enum_QelEvent event, Enum_QelError noRecordCode) {
    std::string token;
    if (readTokenOrFail(noRecordCode, token)) SendPhotonEvent(event, token);
}

// The result of the read is not looked at: the request goes out either way, with the token the
// local record holds after the call, and no failure is reported here. The three events sent this
// way are kept out of the chain in the reply table (Report, Own), so no chain step waits for them.
void QelPhoton_Manager::sendByTokenUnchecked(Enum_QelEvent event) {
    AppRecordClass record;
    AppRecord(platform::Services::current().saveStore).getAppRecord(record, false);
    SendPhotonEvent(event, record.QELtoken);
}

// Asks by farm and not by token: the body is a JSON array of the GUIDs in pubMemberFarm, so farms
// A and B give an array of two. That list is filled by the reply to GetMemberFarm, which must
// therefore be stored before the farm tools, events and land are asked for.
void QelPhoton_Manager::sendFarmList(Enum_QelEvent event) {
    const std::vector<Member_Farm>& farms = earth_sql::pubMemberFarm;
    std::string list = "[";
    if (farms.empty()) {
        // A player without farms sends one empty GUID, so the array always has at least one
        // element.
        JsonWriter::appendString(list, Guid::Empty().toString());
    } else {
        for (std::size_t i = 0; i < farms.size(); ++i) {
            if (i) list += ",";
            JsonWriter::appendString(list, farms[i].gu_id.toString());
        }
    }
    SendPhotonEvent(event, list + "]");
}

// The code given here covers only an unreadable local record. Bad data in the reply has its own
// number in the reply table: MF001 here, MF003 there.
void QelPhoton_Manager::GetMemberFarm() { sendByToken(E::GetMemberFarm, Q::MF001); }
void QelPhoton_Manager::GetMemberFarmSkin() { sendByToken(E::GetMemberFarmSkin, Q::MK001); }
void QelPhoton_Manager::GetMemberFarmTool() { sendFarmList(E::GetMemberFarmTool); }
void QelPhoton_Manager::GetMemberFarmEvent() { sendFarmList(E::GetMemberFarmEvent); }
void QelPhoton_Manager::GetMemberFarmLand() { sendFarmList(E::GetMemberFarmLand); }
void QelPhoton_Manager::GetMemberSeed() { sendByToken(E::GetMemberSeed, Q::MS001); }
void QelPhoton_Manager::GetMemberTool() { sendByToken(E::GetMemberTool, Q::MT001); }
// MK001 is shared by several of these requests, among them the skins, the mascots and the harvest,
// so the failure text alone does not tell which one stopped.
void QelPhoton_Manager::GetMemberSkill() { sendByToken(E::GetMemberSkill, Q::MK001); }
void QelPhoton_Manager::GetMemberMascot() { sendByToken(E::GetMemberMascot, Q::MK001); }
void QelPhoton_Manager::GetMemberMascotSkin() { sendByToken(E::GetMemberMascotSkin, Q::MK001); }
void QelPhoton_Manager::GetMemberMascotEvent() { sendByToken(E::GetMemberMascotEvent, Q::MK001); }
void QelPhoton_Manager::GetMemberHarvest() { sendByToken(E::GetMemberHarvest, Q::MK001); }
void QelPhoton_Manager::GetMemberSuccess() { sendByToken(E::GetMemberSuccess, Q::MK001); }
void QelPhoton_Manager::GetMemberPlayCount() { sendByToken(E::GetMemberPlayCount, Q::MK001); }
void QelPhoton_Manager::GetMemberitem() { sendByTokenUnchecked(E::GetMemberItem); }
void QelPhoton_Manager::GetMemberHouseSkin() { sendByTokenUnchecked(E::GetMemberHouseSkin); }
void QelPhoton_Manager::GetMemberHouseItem() { sendByTokenUnchecked(E::GetMemberHouseItem); }

// The catalogue requests read nothing of the member and have no local record to fail on, hence no
// failure code.
void QelPhoton_Manager::UpdateSysFarm() { SendPhotonEvent(E::UpdateSysFarm, std::string()); }
void QelPhoton_Manager::UpdateSysFarmSkin() { SendPhotonEvent(E::UpdateSysFarmSkin, std::string()); }
void QelPhoton_Manager::UpdateSysSeed() { SendPhotonEvent(E::UpdateSysSeed, std::string()); }
void QelPhoton_Manager::UpdateSysTool() { SendPhotonEvent(E::UpdateSysTool, std::string()); }
void QelPhoton_Manager::UpdateSysSkill() { SendPhotonEvent(E::UpdateSysSkill, std::string()); }
void QelPhoton_Manager::UpdateSysWeather() { SendPhotonEvent(E::UpdateSysWeather, std::string()); }
void QelPhoton_Manager::UpdateSysMascot() { SendPhotonEvent(E::UpdateSysMascot, std::string()); }
void QelPhoton_Manager::UpdateSysMascotSkin() { SendPhotonEvent(E::UpdateSysMascotSkin, std::string()); }
void QelPhoton_Manager::UpdateSysBug() { SendPhotonEvent(E::UpdateSysBug, std::string()); }
void QelPhoton_Manager::UpdateWeatherEvent() { SendPhotonEvent(E::UpdateWeatherEvent, std::string()); }
// Asked under UpdateSysGift, whose reply goes to handleGiftCatalogue and not through the download
// route of the other catalogues.
void QelPhoton_Manager::CallSysGift() { SendPhotonEvent(E::UpdateSysGift, std::string()); }
void QelPhoton_Manager::UpdateAIMood() { SendPhotonEvent(E::UpdateAIMood, std::string()); }
void QelPhoton_Manager::UpdateSysOut() { SendPhotonEvent(E::UpdateSysOut, std::string()); }

// --- Exchange orders and the gift catalogue -----------------------------------------------

void QelPhoton_Manager::handleGiftOrderList(const platform::EventPayload& payload) {
    // A text in place of a list means that there are no orders. Only the flag tells so:
    // pubMemberGiftOrder keeps its earlier rows, and a reader has to look at GetNoOrder first.
    if (std::holds_alternative<std::string>(payload)) {
        earth_sql::GetNoOrder = true;
    } else {
        std::vector<Sys_Gift_Order> list;
        // Converted into a local list and moved over only when it all converts, so bad data leaves
        // both the flag and the earlier orders alone.
        if (QelShare().setObjectDataToMemberGiftOrder(list, std::get<std::vector<std::string>>(payload))) {
            earth_sql::GetNoOrder = false;
            earth_sql::pubMemberGiftOrder = std::move(list);
        } else {
            post(E::UpdateDataEvent, Enum_EventStatus::Fail, failText(Q::GDR003));
        }
    }
    // The exchange record waits for the orders and the gift catalogue, whatever came.
    earth_sql::LoadingOrderOK += 1;
    // Called after the count is raised, as in handleGiftCatalogue, so that this answer is already
    // counted.
    earth_sql::loadingIsOK(E::GetMemberGiftOrder);
}

void QelPhoton_Manager::handleGiftCatalogue(const std::vector<std::string>& data) {
    std::vector<Sys_Gift> list;
    if (!QelShare().setObjectDataToSysGift(list, data)) {
        // A part-read catalogue is not shown as if complete: the previous one stays.
        post(E::UpdateDataEvent, Enum_EventStatus::Fail, failText(Q::SG002));
        // The failed path does not raise LoadingOrderOK, unlike a failed order list, which still
        // counts.
        earth_sql::loadingFailed();
        return;
    }
    earth_sql::pubSysGift = std::move(list);
    // Outside Mission mode the catalogue is one of the two answers being counted, and either may
    // come first. In Mission mode nothing is counted and the catalogue opens its own panel.
    if (earth_sql::Using_Mode != earth_sql::LoadingMode::Mission) {
        earth_sql::LoadingOrderOK += 1;
        earth_sql::loadingIsOK(E::UpdateSysGift);
        return;
    }
    // A single record with an empty GUID stands for a catalogue with nothing to give; a single
    // record with a real GUID is one gift and opens the panel. The size is tested first, so
    // front() is not reached on an empty list.
    const bool soldOut = earth_sql::pubSysGift.size() == 1 && earth_sql::pubSysGift.front().SysGiftMain.gu_id.isEmpty();
    if (!soldOut) earth_sql::InsUI("ui/Mission_Ver001", true);
}
