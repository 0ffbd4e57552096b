#include "model/QelShare.h"

#include "model/AI_Mood.h"
#include "model/AppRecordTokenStore.h"
#include "model/CatalogueQuery.h"
#include "model/GameAreaCode.h"
#include "model/Chat_PublicInfo.h"
#include "model/Mbr_Mail.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_FriendInfo.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Play_Count.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Success.h"
#include "model/Member_Tool.h"
#include "model/ModelLog.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Gift.h"
#include "model/Sys_Gift_Order.h"
#include "model/Sys_Mail.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"
#include "model/TransferInfo.h"

namespace {

// The pattern with its default record: one new record when nothing was kept.
template <class T, class OnKept, class MakeDefault>
bool convertWithDefault(QelShare::ObjectData data, std::vector<T>& out, OnKept onKept, MakeDefault makeDefault) {
    bool ok = ReplyListConversion::convert(data, out, onKept);
    if (out.empty()) out.push_back(makeDefault());
    return ok;
}

template <class T> bool convertPlain(QelShare::ObjectData data, std::vector<T>& out) {
    return convertWithDefault(
        data, out, [](T&) { return true; }, [] { return T(); });
}

template <class T> bool convertCatalogue(QelShare::ObjectData data, std::vector<T>& out) {
    return convertWithDefault(
        data, out,
        [](T& r) {
            r.setNonData();
            return true;
        },
        [] { return T(); });
}

template <class T, class Row> bool convertStock(QelShare::ObjectData data, std::vector<T>& out,
                                                CatalogueQuery& catalogue, std::optional<Row> T::*target) {
    return convertWithDefault(
        data, out, [&catalogue](T& r) { return r.setNonData(catalogue); },
        [target] {
            T r;
            r.*target = Row();
            return r;
        });
}

template <class T> bool convertFarmChildren(QelShare::ObjectData data, GuidListMap<T>& out) {
    std::vector<T> list;
    bool ok = convertPlain(data, list);
    out = ReplyListConversion::groupByFarm(std::move(list));
    return ok;
}

}  // namespace

// Changhua's scenes ("cwh_1") answer as its area ("chw_").
void QelShare::getGameArea_Enum(std::string_view strDesc4, Enum_GameArea& area) {
    area = Enum_GameArea::Taipei;
    if (strDesc4.empty()) return;
    std::string prefix(gameAreaCode(strDesc4.substr(0, strDesc4.find('_'))));
    prefix += '_';
    for (Enum_GameArea a : ToListSortCustomDesc<Enum_GameArea>()) {
        if (GetCustomDesc(a).desc4 == prefix) {
            area = a;
            return;
        }
    }
}

Enum_GameWeather QelShare::getGameWeather_Enum(std::int32_t intDesc2) {
    // Every forecast row asks, and the descriptions never change: their codes are read once, in
    // the order of the kinds, so the first kind that names a code is the one found.
    static const std::vector<std::pair<std::int32_t, Enum_GameWeather>> codes = [] {
        std::vector<std::pair<std::int32_t, Enum_GameWeather>> list;
        for (Enum_GameWeather w : ToListSortCustomDesc<Enum_GameWeather>()) {
            CustomDescription d = GetCustomDesc(w);
            std::int32_t code;
            if (TestJsonFrom::parse(d.desc2, code)) list.emplace_back(code, w);
            std::string_view rest = d.desc5;
            while (!rest.empty()) {
                std::size_t dash = rest.find('-');
                if (TestJsonFrom::parse(rest.substr(0, dash), code)) list.emplace_back(code, w);
                rest = dash == std::string_view::npos ? std::string_view() : rest.substr(dash + 1);
            }
        }
        return list;
    }();
    for (const auto& [code, weather] : codes)
        if (code == intDesc2) return weather;
    return Enum_GameWeather::None;
}

bool QelShare::getTransferInfo(TransferInfo& transfer, std::string_view json) {
    JsonSettings settings = GetJsonSetting();
    TransferInfo read;
    bool produced = settings.read(json, read);
    if (log_)
        for (const std::string& e : settings.JsonErrors) log_->write(e);
    if (!settings.JsonErrors.empty() || !produced) {
        transfer = TransferInfo();
        transfer.result = "error";
        transfer.data = std::move(settings.JsonErrors);
        return false;
    }
    transfer = std::move(read);
    if (getTransferStatus(transfer.status) == Enum_TransferStatus::none) {
        transfer.result = "error";
        transfer.data = {"未知的回傳(接收)狀態"};
        return false;
    }
    return true;
}

Enum_TransferStatus QelShare::getTransferStatus(std::string_view strStatus) {
    Enum_TransferStatus status = Enum_TransferStatus::none;
    CheckEnum(strStatus, status);
    return status;
}

bool QelShare::getTransferInfo_SysManageInfo(Sys_ManageInfo& sys, std::string_view json) {
    JsonSettings settings = GetJsonSetting();
    if (!settings.readRecord(json, sys)) return false;
    sys.setNonData();
    return true;
}

bool QelShare::getTransferInfo_MemberDataInfo(Member_DataInfo& member, std::string_view json,
                                              AppRecordTokenStore* appRecord) {
    JsonSettings settings = GetJsonSetting();
    Member_DataInfo read;
    bool produced = settings.read(json, read);
    if (log_ && log_->debugOn() && !settings.JsonErrors.empty()) {
        std::string joined;
        for (const std::string& e : settings.JsonErrors) joined += (joined.empty() ? "" : ",") + e;
        log_->write(joined);
    }
    if (!produced || !settings.JsonErrors.empty()) {
        member = Member_DataInfo();
        return false;
    }
    member = std::move(read);
    if (appRecord && !member.gu_id.isEmpty()) appRecord->storeToken(member.qeltoken);
    return true;
}

bool QelShare::getTransferInfo_SysWeather(Sys_Weather& weather, std::string_view json) {
    JsonSettings settings = GetJsonSetting();
    return settings.readRecord(json, weather);
}

void QelShare::InitChatRecord(std::string_view Data, std::vector<Chat_PublicInfo>& chatInfos) {
    chatInfos.clear();
    std::size_t start = 0;
    while (start <= Data.size()) {
        std::size_t end = Data.find('\n', start);
        if (end == std::string_view::npos) end = Data.size();
        // Lines are taken as the other chat clients wrote them: a member this version does not
        // know keeps the line, malformed JSON drops it.
        Chat_PublicInfo line;
        std::vector<std::string> ignored;
        JsonReader::Outcome o = JsonReader::read(Data.substr(start, end - start), line, ignored);
        if (o.record && o.wellFormed) chatInfos.push_back(std::move(line));
        start = end + 1;
    }
}

bool QelShare::setObjectDataToMemberFarm(std::vector<Member_Farm>& ListFarm, ObjectData data) {
    return convertPlain(data, ListFarm);
}

bool QelShare::setObjectDataToMemberFarmSkin(std::vector<Member_Farm_Skin>& ListFarmSkin, ObjectData data,
                                             CatalogueQuery& catalogue) {
    return convertWithDefault(
        data, ListFarmSkin, [&catalogue](Member_Farm_Skin& r) { return r.setNonData(catalogue); },
        [] { return Member_Farm_Skin(); });
}

bool QelShare::setObjectDataToSysFarmSkin(std::vector<Sys_Farm_Skin>& ListSysFarmSkin, ObjectData data) {
    return convertCatalogue(data, ListSysFarmSkin);
}

bool QelShare::setObjectDataToMemberFarmTool(GuidListMap<Member_Farm_Tool>& DicFarmTool, ObjectData data) {
    return convertFarmChildren(data, DicFarmTool);
}

bool QelShare::setObjectDataToMemberFarmEvent(GuidListMap<Member_Farm_Event>& DicFarmEvent, ObjectData data) {
    return convertFarmChildren(data, DicFarmEvent);
}

bool QelShare::setObjectDataToMemberFarmLand(GuidListMap<Member_Farm_Land>& DicFarmLand, ObjectData data) {
    return convertFarmChildren(data, DicFarmLand);
}

bool QelShare::setObjectDataToMemberSeed(std::vector<Member_Seed>& ListSeed, ObjectData data,
                                         CatalogueQuery& catalogue) {
    return convertStock(data, ListSeed, catalogue, &Member_Seed::Non_SysSeed);
}

bool QelShare::setObjectDataToMemberTool(std::vector<Member_Tool>& ListTool, ObjectData data,
                                         CatalogueQuery& catalogue) {
    return convertStock(data, ListTool, catalogue, &Member_Tool::Non_SysTool);
}

bool QelShare::setObjectDataToMemberSkill(std::vector<Member_Skill>& ListSkill, ObjectData data,
                                          CatalogueQuery& catalogue) {
    return convertStock(data, ListSkill, catalogue, &Member_Skill::Non_SysSkill);
}

bool QelShare::setObjectDataToMemberMascot(std::vector<Member_Mascot>& ListMascot, ObjectData data) {
    return convertPlain(data, ListMascot);
}

bool QelShare::setObjectDataToMemberMascotEvent(std::vector<Member_Mascot_Event>& ListMascotEvent, ObjectData data) {
    return convertPlain(data, ListMascotEvent);
}

bool QelShare::setObjectDataToMemberHarvest(std::vector<Member_Harvest>& ListHarvest, ObjectData data) {
    return convertPlain(data, ListHarvest);
}

bool QelShare::setObjectDataToMemberSuccess(std::vector<Member_Success>& ListSuccess, ObjectData data) {
    return convertPlain(data, ListSuccess);
}

bool QelShare::setObjectDataToMemberPlayCount(std::vector<Member_Play_Count>& ListSuccess, ObjectData data) {
    return convertPlain(data, ListSuccess);
}

bool QelShare::setObjectDataToMemberGiftOrder(std::vector<Sys_Gift_Order>& ListGiftOrder, ObjectData data) {
    return convertPlain(data, ListGiftOrder);
}

bool QelShare::setObjectDataToSysFarm(std::vector<Sys_Farm>& ListSysFarm, ObjectData data) {
    return convertPlain(data, ListSysFarm);
}

bool QelShare::setObjectDataToSysSeed(std::vector<Sys_Seed>& ListSysSeed, ObjectData data) {
    return convertCatalogue(data, ListSysSeed);
}

bool QelShare::setObjectDataToSysTool(std::vector<Sys_Tool>& ListSysTool, ObjectData data) {
    return convertCatalogue(data, ListSysTool);
}

bool QelShare::setObjectDataToSysSkill(std::vector<Sys_Skill>& ListSysSkill, ObjectData data) {
    return convertCatalogue(data, ListSysSkill);
}

bool QelShare::setObjectDataToSysWeather(std::vector<Sys_Weather>& ListSysWeather, ObjectData data) {
    return convertWithDefault(
        data, ListSysWeather,
        [](Sys_Weather& r) {
            r.setNonData();
            return true;
        },
        [] {
            Sys_Weather r;
            r.Non_WeatherCycleList.emplace();
            r.Non_WeatherCycleTxt.emplace();
            r.Non_WeatherTimeDic.emplace();
            r.Non_WeatherTimeTxt.emplace();
            r.ToEnum_SwStatus = Enum_GameWeather::None;
            r.Txt_SwStatus.emplace();
            return r;
        });
}

bool QelShare::setObjectDataToSysMascot(std::vector<Sys_Mascot>& ListSysMascot, ObjectData data) {
    return convertPlain(data, ListSysMascot);
}

bool QelShare::setObjectDataToSysBug(std::vector<Sys_Bug>& ListSysBug, ObjectData data) {
    return convertPlain(data, ListSysBug);
}

bool QelShare::setObjectDataToWeatherEvent(std::vector<Sys_Weather_Event>& ListWeatherEvent, ObjectData data) {
    return convertPlain(data, ListWeatherEvent);
}

bool QelShare::setObjectDataToSysOut(std::vector<Sys_Out>& ListSysOut, ObjectData data) {
    return convertPlain(data, ListSysOut);
}

bool QelShare::setObjectDataToAIMood(std::vector<AI_Mood>& ListAIMood, ObjectData data) {
    return convertPlain(data, ListAIMood);
}

bool QelShare::setObjectDataToSysGift(std::vector<Sys_Gift>& ListSysGift, ObjectData data) {
    return convertPlain(data, ListSysGift);
}

bool QelShare::setObjectDataToSysMail(std::vector<Sys_Mail>& ListSysMail, ObjectData data) {
    return convertPlain(data, ListSysMail);
}

bool QelShare::setObjectDataToMemberMail(std::vector<Mbr_Mail>& ListMbrMail, ObjectData data) {
    return convertPlain(data, ListMbrMail);
}

bool QelShare::setObjectDataToMemberFriend(std::vector<Member_FriendInfo>& ListMbrMail, ObjectData data) {
    return convertPlain(data, ListMbrMail);
}
