// Member and catalogue table downloads: each reply is converted whole, kept in memory and
// written to the local table before its chain step is reported done.
#include <exception>

#include "engine/Log.h"
#include "model/AI_Mood.h"
#include "model/AppRecord.h"
#include "model/JsonWriter.h"
#include "model/LocalTables.h"
#include "model/QelShare.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Gift.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Mascot_Skin.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"
#include "model/LocalCatalogueQuery.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/MoldingShopPort.h"
#include "net/ports/NuTripeGetPlayerDataPort.h"
#include "net/ports/PlayCountCheckPort.h"
#include "platform/Services.h"
#include "state/earth_sql.h"

namespace {

using E = Enum_QelEvent;
using Q = Enum_QelError;

template <class T> std::vector<T> flatten(const GuidListMap<T>& map) {
    std::vector<T> all;
    for (const auto& [farm, records] : map) all.insert(all.end(), records.begin(), records.end());
    return all;
}

// The bad-data code of a table reply.
Q badDataCode(E event) {
    switch (event) {
        case E::GetMemberFarm:
            return Q::MF003;
        case E::GetMemberFarmTool:
        case E::GetMemberFarmEvent:
            return Q::MFT002;
        case E::GetMemberFarmLand:
            return Q::MFL002;
        case E::GetMemberSeed:
            return Q::MS003;
        case E::GetMemberTool:
            return Q::MT003;
        case E::UpdateSysFarm:
            return Q::SF002;
        case E::UpdateSysFarmSkin:
        case E::UpdateSysSkill:
            return Q::SK002;
        case E::UpdateSysSeed:
            return Q::SS002;
        case E::UpdateSysTool:
            return Q::ST002;
        case E::UpdateSysWeather:
        case E::UpdateWeatherEvent:
            return Q::SW002;
        case E::UpdateSysMascot:
            return Q::SM002;
        case E::UpdateSysMascotSkin:
            return Q::SMS002;
        case E::UpdateSysBug:
        case E::UpdateAIMood:
            return Q::SB002;
        case E::UpdateSysOut:
            return Q::SOUT002;
        default:
            return Q::MK003;
    }
}

}  // namespace

// --- Requests -----------------------------------------------------------------------------

bool QelPhoton_Manager::readTokenOrFail(Enum_QelError noRecordCode, std::string& token) {
    AppRecordClass record;
    if (!AppRecord(platform::Services::current().saveStore).getAppRecord(record, false)) {
        CurrentMemberData.gu_id = Guid::Empty();
        chainFail(E::InitDataEvent, failText(noRecordCode));
        return false;
    }
    token = record.QELtoken;
    return true;
}

void QelPhoton_Manager::sendByToken(Enum_QelEvent event, Enum_QelError noRecordCode) {
    std::string token;
    if (readTokenOrFail(noRecordCode, token)) SendPhotonEvent(event, token);
}

void QelPhoton_Manager::sendByTokenUnchecked(Enum_QelEvent event) {
    AppRecordClass record;
    AppRecord(platform::Services::current().saveStore).getAppRecord(record, false);
    SendPhotonEvent(event, record.QELtoken);
}

void QelPhoton_Manager::sendFarmList(Enum_QelEvent event) {
    std::string list = "[";
    if (CurrentMemberGame.MemberFarmList.empty()) {
        JsonWriter::appendString(list, Guid::Empty().toString());
    } else {
        for (std::size_t i = 0; i < CurrentMemberGame.MemberFarmList.size(); ++i) {
            if (i) list += ",";
            JsonWriter::appendString(list, CurrentMemberGame.MemberFarmList[i].gu_id.toString());
        }
    }
    SendPhotonEvent(event, list + "]");
}

void QelPhoton_Manager::GetMemberFarm() { sendByToken(E::GetMemberFarm, Q::MF001); }
void QelPhoton_Manager::GetMemberFarmSkin() { sendByToken(E::GetMemberFarmSkin, Q::MK001); }
void QelPhoton_Manager::GetMemberFarmTool() { sendFarmList(E::GetMemberFarmTool); }
void QelPhoton_Manager::GetMemberFarmEvent() { sendFarmList(E::GetMemberFarmEvent); }
void QelPhoton_Manager::GetMemberFarmLand() { sendFarmList(E::GetMemberFarmLand); }
void QelPhoton_Manager::GetMemberSeed() { sendByToken(E::GetMemberSeed, Q::MS001); }
void QelPhoton_Manager::GetMemberTool() { sendByToken(E::GetMemberTool, Q::MT001); }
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
void QelPhoton_Manager::CallSysGift() { SendPhotonEvent(E::UpdateSysGift, std::string()); }
void QelPhoton_Manager::UpdateAIMood() { SendPhotonEvent(E::UpdateAIMood, std::string()); }
void QelPhoton_Manager::UpdateSysOut() { SendPhotonEvent(E::UpdateSysOut, std::string()); }

// --- Table replies ------------------------------------------------------------------------

void QelPhoton_Manager::tableFailed(Enum_QelEvent event, const std::string& text) {
    if (event == E::UpdateSysMascotSkin) post(event, Enum_EventStatus::Fail, text);
    if (waitingStep_ == event)
        chainFail(E::UpdateDataEvent, text);
    else if (event != E::UpdateSysMascotSkin)
        post(E::UpdateDataEvent, Enum_EventStatus::Fail, text);
}

void QelPhoton_Manager::handleTableReply(Enum_QelEvent event, const std::vector<std::string>& data) {
    try {
        storeDownloadedTable(event, data);
    } catch (const std::exception& e) {
        engine::Log::error("table ", static_cast<int>(event), ": ", e.what());
        tableFailed(event, failText(badDataCode(event)));
    }
}

void QelPhoton_Manager::storeDownloadedTable(Enum_QelEvent event, const std::vector<std::string>& data) {
    QelShare share;
    LocalDatabase& database = earth_sql::database();
    LocalTables tables(database);
    LocalCatalogueQuery catalogue(database);
    std::string error;
    // The reply failed to convert or to be written: memory and the local table keep what they
    // held and the chain stops with the table's code.
    const auto failed = [&](bool converted) {
        if (!converted)
            engine::Log::debug("table ", static_cast<int>(event), " did not convert");
        else
            engine::Log::error("table ", static_cast<int>(event), " not written: ", error);
        tableFailed(event, failText(badDataCode(event)));
    };
    const auto done = [&] { UpdateData_CallBack(event); };
    const auto ensureOpen = [&] { return database.GetSQLitecon() || database.open(error); };

    switch (event) {
        case E::GetMemberFarm: {
            std::vector<Member_Farm> list;
            if (!share.setObjectDataToMemberFarm(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_MemberFarmList(list, true, error)) return failed(true);
            CurrentMemberGame.MemberFarmList = std::move(list);
            return done();
        }
        case E::GetMemberFarmSkin: {
            std::vector<Member_Farm_Skin> list;
            if (!ensureOpen() || !share.setObjectDataToMemberFarmSkin(list, data, catalogue)) return failed(false);
            earth_sql::pubMemberFarmSkin = std::move(list);
            return done();
        }
        case E::GetMemberFarmTool: {
            GuidListMap<Member_Farm_Tool> map;
            if (!share.setObjectDataToMemberFarmTool(map, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_MemberFarmToolList(flatten(map), true, error)) return failed(true);
            CurrentMemberGame.MemberFarmToolDic = std::move(map);
            return done();
        }
        case E::GetMemberFarmEvent: {
            GuidListMap<Member_Farm_Event> map;
            if (!share.setObjectDataToMemberFarmEvent(map, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_MemberFarmEventList(flatten(map), true, error)) return failed(true);
            CurrentMemberGame.MemberFarmEventDic = std::move(map);
            return done();
        }
        case E::GetMemberFarmLand: {
            GuidListMap<Member_Farm_Land> map;
            if (!share.setObjectDataToMemberFarmLand(map, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_MemberFarmLandList(flatten(map), true, error)) return failed(true);
            CurrentMemberGame.MemberFarmLandDic = std::move(map);
            return done();
        }
        case E::GetMemberSeed: {
            std::vector<Member_Seed> list;
            if (!ensureOpen() || !share.setObjectDataToMemberSeed(list, data, catalogue)) return failed(false);
            if (!tables.setSQLite_MemberSeedList(list, true, error)) return failed(true);
            // A new list object: the hub takes this very one as its seed list.
            CurrentMemberGame.MemberSeedList = std::make_shared<std::vector<Member_Seed>>(std::move(list));
            return done();
        }
        case E::GetMemberTool: {
            std::vector<Member_Tool> list;
            if (!ensureOpen() || !share.setObjectDataToMemberTool(list, data, catalogue)) return failed(false);
            if (!tables.setSQLite_MemberToolList(list, true, error)) return failed(true);
            CurrentMemberGame.MemberToolList = std::move(list);
            return done();
        }
        case E::GetMemberSkill: {
            std::vector<Member_Skill> list;
            if (!ensureOpen() || !share.setObjectDataToMemberSkill(list, data, catalogue)) return failed(false);
            if (!tables.setSQLite_MemberSkillList(list, true, error)) return failed(true);
            CurrentMemberGame.MemberSkillList = std::move(list);
            return done();
        }
        case E::GetMemberMascot: {
            std::vector<Member_Mascot> list;
            if (!share.setObjectDataToMemberMascot(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_MemberMascotList(list, true, error)) return failed(true);
            CurrentMemberGame.MemberMascotList = std::move(list);
            return done();
        }
        case E::GetMemberMascotSkin: {
            std::vector<Member_Mascot_Skin> list;
            if (!share.setObjectDataTo(list, data)) return failed(false);
            if (!list.empty() && list.front().gu_id.isEmpty()) list.clear();
            earth_sql::pubMemberMascotSkin = std::move(list);
            return done();
        }
        case E::GetMemberMascotEvent: {
            std::vector<Member_Mascot_Event> list;
            if (!share.setObjectDataToMemberMascotEvent(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_MemberMascotEventList(list, true, error)) return failed(true);
            CurrentMemberGame.MemberMascotEventList = std::move(list);
            return done();
        }
        case E::GetMemberHarvest: {
            std::vector<Member_Harvest> list;
            if (!share.setObjectDataToMemberHarvest(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_MemberHarvestList(list, true, error)) return failed(true);
            CurrentMemberGame.MemberHarvestList = std::move(list);
            return done();
        }
        case E::GetMemberSuccess: {
            std::vector<Member_Success> list;
            if (!share.setObjectDataToMemberSuccess(list, data)) return failed(false);
            earth_sql::pubMemberSuccess = std::move(list);
            return done();
        }
        case E::UpdateSysFarm: {
            std::vector<Sys_Farm> list;
            if (!share.setObjectDataToSysFarm(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysFarmList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateSysFarmSkin: {
            std::vector<Sys_Farm_Skin> list;
            if (!share.setObjectDataToSysFarmSkin(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysFarmSkinList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateSysSeed: {
            std::vector<Sys_Seed> list;
            if (!share.setObjectDataToSysSeed(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysSeedList(list, true, error)) return failed(true);
            // Refreshed for the fruit market, not for the start-up chain that waits for it.
            if (waitingStep_ != E::UpdateSysSeed) {
                post(E::UpdateSysSeed, Enum_EventStatus::Success, "更新資料完成");
                return;
            }
            return done();
        }
        case E::UpdateSysTool: {
            std::vector<Sys_Tool> list;
            if (!share.setObjectDataToSysTool(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysToolList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateSysSkill: {
            std::vector<Sys_Skill> list;
            if (!share.setObjectDataToSysSkill(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysSkillList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateSysWeather: {
            std::vector<Sys_Weather> list;
            if (!share.setObjectDataToSysWeather(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysWeatherList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateSysMascot: {
            std::vector<Sys_Mascot> list;
            if (!share.setObjectDataToSysMascot(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysMascotList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateSysMascotSkin: {
            std::vector<Sys_Mascot_Skin> list;
            if (!share.setObjectDataTo(list, data)) return failed(false);
            if (list.empty()) list.emplace_back();
            if (neighbours.MoldingShop) neighbours.MoldingShop->Mascot_Skins() = std::move(list);
            return done();
        }
        case E::UpdateSysBug: {
            std::vector<Sys_Bug> list;
            if (!share.setObjectDataToSysBug(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysBugList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateAIMood: {
            std::vector<AI_Mood> list;
            if (!share.setObjectDataToAIMood(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_AIMoodList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateSysOut: {
            std::vector<Sys_Out> list;
            if (!share.setObjectDataToSysOut(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_SysOutList(list, true, error)) return failed(true);
            return done();
        }
        case E::UpdateWeatherEvent: {
            std::vector<Sys_Weather_Event> list;
            if (!share.setObjectDataToWeatherEvent(list, data)) return failed(false);
            if (!ensureOpen() || !tables.setSQLite_WeatherEventList(list, true, error)) return failed(true);
            return done();
        }
        default:
            return;
    }
}

void QelPhoton_Manager::handleWeatherEvent(const std::vector<std::string>& data) {
    handleTableReply(E::UpdateWeatherEvent, data);
}

// --- Downloads outside the chain ----------------------------------------------------------

void QelPhoton_Manager::handleOutsideChain(Enum_QelEvent event, const std::vector<std::string>& data) {
    QelShare share;
    const auto bad = [&] { post(event, Enum_EventStatus::Fail, failText(Q::MK003)); };
    switch (event) {
        case E::GetMemberPlayCount: {
            std::vector<Member_Play_Count> list;
            if (!share.setObjectDataToMemberPlayCount(list, data)) return bad();
            if (neighbours.PlayCountCheck)
                neighbours.PlayCountCheck->GetPlay_Count() = list.empty() ? Member_Play_Count() : list.front();
            break;
        }
        case E::GetMemberItem: {
            std::vector<Member_Item> list;
            if (!share.setObjectDataTo(list, data)) return bad();
            if (neighbours.NuTripeGetPlayerData) {
                auto& item = neighbours.NuTripeGetPlayerData->M_Item();
                if (list.empty())
                    item.reset();
                else
                    item = list.front();
            }
            break;
        }
        case E::GetMemberHouseSkin: {
            std::vector<Member_HouseSkin> list;
            if (!share.setObjectDataTo(list, data)) return bad();
            if (neighbours.NuTripeGetPlayerData && !neighbours.NuTripeGetPlayerData->M_HouseSkin())
                neighbours.NuTripeGetPlayerData->M_HouseSkin() = std::move(list);
            break;
        }
        case E::GetMemberHouseItem: {
            std::vector<Member_House_Item> list;
            if (!share.setObjectDataTo(list, data)) return bad();
            if (neighbours.NuTripeGetPlayerData && list.size() >= 3)
                neighbours.NuTripeGetPlayerData->M_House_Items() = std::move(list);
            break;
        }
        default:
            return;
    }
    post(event, Enum_EventStatus::Success, "");
}

void QelPhoton_Manager::handleGiftOrderList(const platform::EventPayload& payload) {
    if (std::holds_alternative<std::string>(payload)) {
        earth_sql::GetNoOrder = true;
        return;
    }
    const auto& data = std::get<std::vector<std::string>>(payload);
    std::vector<Sys_Gift_Order> list;
    if (!QelShare().setObjectDataToMemberGiftOrder(list, data)) {
        post(E::UpdateDataEvent, Enum_EventStatus::Fail, failText(Q::GDR003));
        return;
    }
    earth_sql::GetNoOrder = false;
    CurrentMemberGame.MemberGiftOrderList = std::move(list);
}

void QelPhoton_Manager::handleGiftCatalogue(const std::vector<std::string>& data) {
    std::vector<Sys_Gift> list;
    if (!QelShare().setObjectDataToSysGift(list, data)) {
        // A part-read catalogue is not shown as if complete: the previous one stays.
        post(E::UpdateDataEvent, Enum_EventStatus::Fail, failText(Q::SG002));
        earth_sql::loadingFailed();
        return;
    }
    earth_sql::pubSysGift = std::move(list);
    if (earth_sql::Using_Mode != earth_sql::LoadingMode::Mission) {
        earth_sql::LoadingOrderOK += 1;
        earth_sql::loadingIsOK();
        return;
    }
    const bool soldOut = earth_sql::pubSysGift.size() == 1 && earth_sql::pubSysGift.front().SysGiftMain.gu_id.isEmpty();
    if (!soldOut) earth_sql::InsUI("ui/Mission_Ver001");
}
