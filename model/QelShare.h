#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/CustomDescription.h"
#include "model/DateTime.h"
#include "model/EnumInfo.h"
#include "model/Enum_GameArea.h"
#include "model/Enum_GameWeather.h"
#include "model/Enum_TransferStatus.h"
#include "model/GuidListMap.h"
#include "model/JsonSettings.h"
#include "model/ReplyListConversion.h"
#include "model/TestJsonFrom.h"

class AppRecordTokenStore;
class CatalogueQuery;
class ModelLog;
struct AI_Mood;
struct Chat_PublicInfo;
struct Mbr_Mail;
struct Member_DataInfo;
struct Member_Farm;
struct Member_Farm_Event;
struct Member_Farm_Land;
struct Member_Farm_Skin;
struct Member_Farm_Tool;
struct Member_FriendInfo;
struct Member_Harvest;
struct Member_Mascot;
struct Member_Mascot_Event;
struct Member_Play_Count;
struct Member_Seed;
struct Member_Skill;
struct Member_Success;
struct Member_Tool;
struct Sys_Bug;
struct Sys_Farm;
struct Sys_Farm_Skin;
struct Sys_Gift;
struct Sys_Gift_Order;
struct Sys_Mail;
struct Sys_ManageInfo;
struct Sys_Mascot;
struct Sys_Out;
struct Sys_Seed;
struct Sys_Skill;
struct Sys_Tool;
struct Sys_Weather;
struct Sys_Weather_Event;
struct TransferInfo;

// The shared operations of the data model: the unset date, the enumeration helpers, the reply
// envelope readers and the conversion of downloaded record lists. An object holds nothing but
// an optional log; make one where needed.
class QelShare {
public:
    // A downloaded record list: one JSON text per record, in the server's order.
    using ObjectData = std::span<const std::string>;

    static constexpr DateTime DefaultTime = DateTime(1900, 1, 1);
    static constexpr std::string_view DefaultTimeString = "1900/1/1 00:00:00";

    explicit QelShare(ModelLog* log = nullptr) : log_(log) {}

    // A fresh error list and the shared rules for one read or write.
    static JsonSettings GetJsonSetting() { return JsonSettings(); }

    // --- Enumerations -------------------------------------------------------------------------

    // The member's plain description, else its name (a number of no member gives its digits).
    template <class T> static std::string GetEnumDescription(T value) {
        const EnumMember<T>* m = findEnumMember(value);
        if (!m) return std::to_string(static_cast<std::int32_t>(value));
        return std::string(m->kind == EnumDescKind::Plain ? m->text : m->name);
    }

    // The member's custom description, or an all-empty one.
    template <class T> static CustomDescription GetCustomDesc(T value) {
        const EnumMember<T>* m = findEnumMember(value);
        if (!m || m->kind != EnumDescKind::Custom) return CustomDescription();
        return CustomDescription(m->text);
    }

    // Sets `result` and returns true when the number is a member's; otherwise leaves it.
    template <class T> static bool CheckEnum(std::int32_t number, T& result) {
        for (const auto& m : enumMembers<T>()) {
            if (static_cast<std::int32_t>(m.value) == number) {
                result = m.value;
                return true;
            }
        }
        return false;
    }

    // Accepts a member's number (blanks and a sign allowed) or its exact name.
    template <class T> static bool CheckEnum(std::string_view text, T& result) {
        std::int32_t n;
        if (TestJsonFrom::parse(text, n)) return CheckEnum(n, result);
        for (const auto& m : enumMembers<T>()) {
            if (m.name == text) {
                result = m.value;
                return true;
            }
        }
        return false;
    }

    template <class T> static std::vector<T> ToList() {
        std::vector<T> list;
        for (const auto& m : enumMembers<T>()) list.push_back(m.value);
        return list;
    }

    // ToList stably sorted by the number in each member's first description part. Empty when a
    // member has no such number.
    template <class T> static std::vector<T> ToListSortCustomDesc() {
        std::vector<std::pair<std::int32_t, T>> keyed;
        for (T v : ToList<T>()) {
            std::int32_t seq;
            if (!TestJsonFrom::parse(GetCustomDesc(v).desc1, seq)) return {};
            keyed.emplace_back(seq, v);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> list;
        for (const auto& k : keyed) list.push_back(k.second);
        return list;
    }

    // The region area of a map code such as "tpe_1" (by its prefix "tpe_"); Taipei when unknown.
    static void getGameArea_Enum(std::string_view strDesc4, Enum_GameArea& area);
    // The weather kind of a forecast code; None when unknown.
    static Enum_GameWeather getGameWeather_Enum(std::int32_t intDesc2);

    // --- Reply envelope -----------------------------------------------------------------------

    // Reads an envelope strictly. On failure `transfer` holds "error" and the error texts (or the
    // one text "未知的回傳(接收)狀態" for an unknown status). The error texts are always logged.
    bool getTransferInfo(TransferInfo& transfer, std::string_view json);
    // The status of its member name or number; none when it is neither.
    static Enum_TransferStatus getTransferStatus(std::string_view strStatus);
    // The single-record readers: a new default record and false unless the text reads cleanly.
    bool getTransferInfo_SysManageInfo(Sys_ManageInfo& sys, std::string_view json);
    // With `appRecord` given, a member with a gu_id has its token saved in the app record.
    bool getTransferInfo_MemberDataInfo(Member_DataInfo& member, std::string_view json, AppRecordTokenStore* appRecord);
    bool getTransferInfo_SysWeather(Sys_Weather& weather, std::string_view json);
    // Refills the public chat list from a chat-history push: one record per readable line.
    static void InitChatRecord(std::string_view Data, std::vector<Chat_PublicInfo>& chatInfos);

    // --- Reply list conversion ----------------------------------------------------------------
    // Each element is read strictly; the first element that fails turns the result false and it
    // and every later element are dropped. When nothing is kept the list holds one default
    // record. Stock records look their catalogue row up in `catalogue` (a failed query also turns
    // the result false).

    bool setObjectDataToMemberFarm(std::vector<Member_Farm>& ListFarm, ObjectData data);
    bool setObjectDataToMemberFarmSkin(std::vector<Member_Farm_Skin>& ListFarmSkin, ObjectData data,
                                       CatalogueQuery& catalogue);
    bool setObjectDataToSysFarmSkin(std::vector<Sys_Farm_Skin>& ListSysFarmSkin, ObjectData data);
    bool setObjectDataToMemberFarmTool(GuidListMap<Member_Farm_Tool>& DicFarmTool, ObjectData data);
    bool setObjectDataToMemberFarmEvent(GuidListMap<Member_Farm_Event>& DicFarmEvent, ObjectData data);
    bool setObjectDataToMemberFarmLand(GuidListMap<Member_Farm_Land>& DicFarmLand, ObjectData data);
    bool setObjectDataToMemberSeed(std::vector<Member_Seed>& ListSeed, ObjectData data, CatalogueQuery& catalogue);
    bool setObjectDataToMemberTool(std::vector<Member_Tool>& ListTool, ObjectData data, CatalogueQuery& catalogue);
    bool setObjectDataToMemberSkill(std::vector<Member_Skill>& ListSkill, ObjectData data, CatalogueQuery& catalogue);
    bool setObjectDataToMemberMascot(std::vector<Member_Mascot>& ListMascot, ObjectData data);
    bool setObjectDataToMemberMascotEvent(std::vector<Member_Mascot_Event>& ListMascotEvent, ObjectData data);
    bool setObjectDataToMemberHarvest(std::vector<Member_Harvest>& ListHarvest, ObjectData data);
    bool setObjectDataToMemberSuccess(std::vector<Member_Success>& ListSuccess, ObjectData data);
    bool setObjectDataToMemberPlayCount(std::vector<Member_Play_Count>& ListSuccess, ObjectData data);
    bool setObjectDataToMemberGiftOrder(std::vector<Sys_Gift_Order>& ListGiftOrder, ObjectData data);
    bool setObjectDataToSysFarm(std::vector<Sys_Farm>& ListSysFarm, ObjectData data);
    bool setObjectDataToSysSeed(std::vector<Sys_Seed>& ListSysSeed, ObjectData data);
    bool setObjectDataToSysTool(std::vector<Sys_Tool>& ListSysTool, ObjectData data);
    bool setObjectDataToSysSkill(std::vector<Sys_Skill>& ListSysSkill, ObjectData data);
    bool setObjectDataToSysWeather(std::vector<Sys_Weather>& ListSysWeather, ObjectData data);
    bool setObjectDataToSysMascot(std::vector<Sys_Mascot>& ListSysMascot, ObjectData data);
    bool setObjectDataToSysBug(std::vector<Sys_Bug>& ListSysBug, ObjectData data);
    bool setObjectDataToWeatherEvent(std::vector<Sys_Weather_Event>& ListWeatherEvent, ObjectData data);
    bool setObjectDataToSysOut(std::vector<Sys_Out>& ListSysOut, ObjectData data);
    bool setObjectDataToAIMood(std::vector<AI_Mood>& ListAIMood, ObjectData data);
    bool setObjectDataToSysGift(std::vector<Sys_Gift>& ListSysGift, ObjectData data);
    bool setObjectDataToSysMail(std::vector<Sys_Mail>& ListSysMail, ObjectData data);
    bool setObjectDataToMemberMail(std::vector<Mbr_Mail>& ListMbrMail, ObjectData data);
    bool setObjectDataToMemberFriend(std::vector<Member_FriendInfo>& ListMbrMail, ObjectData data);

    // Any other record type. Unlike the members above, a reply with nothing kept gives an empty
    // list (there is no default record to stand for "no rows").
    template <class T> bool setObjectDataTo(std::vector<T>& ListSuccess, ObjectData data);

private:
    ModelLog* log_;
};

template <class T> bool QelShare::setObjectDataTo(std::vector<T>& ListSuccess, ObjectData data) {
    return ReplyListConversion::convert(data, ListSuccess, [](T&) { return true; });
}
