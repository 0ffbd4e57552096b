#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/AI_Mood.h"
#include "model/Chat_PrivateInfo.h"
#include "model/Chat_PublicInfo.h"
#include "model/FriendChat.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "model/Mbr_Mail.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Friend.h"
#include "model/Member_FriendInfo.h"
#include "model/Member_Harvest.h"
#include "model/Member_HouseSkin.h"
#include "model/Member_House_Item.h"
#include "model/Member_Invite_Record.h"
#include "model/Member_Item.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Play_Count.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Success.h"
#include "model/Member_Tool.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Gift.h"
#include "model/Sys_Gift_Order.h"
#include "model/Sys_Mail.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Mascot_Skin.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"
#include "model/Sys_Work_Event.h"
#include "model/TransferInfo.h"
#include "model/Web_Rank.h"

namespace {

// The member names of a record's JSON, in order.
std::vector<std::string> memberNames(const std::string& json) {
    std::vector<std::string> names;
    int depth = 0;
    bool inString = false;
    std::string current;
    bool afterKey = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        char c = json[i];
        if (inString) {
            if (c == '\\') {
                current += json[++i];
                continue;
            }
            if (c == '"') {
                inString = false;
                if (depth == 1 && i + 1 < json.size() && json[i + 1] == ':' && !afterKey) names.push_back(current);
                continue;
            }
            current += c;
            continue;
        }
        if (c == '"') {
            inString = true;
            current.clear();
            afterKey = false;
        } else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
    }
    return names;
}

// Gives every JSON field of a record a value other than its default, through the field table.
void fill(const RecordDescriptor& d, void* record, int seed) {
    for (const FieldDescriptor& f : d.fields()) {
        if (!f.inJson()) continue;
        void* v = f.assign(record);
        int n = seed + static_cast<int>(&f - d.fields().data());
        switch (f.kind) {
            case FieldKind::Int32:
                *static_cast<std::int32_t*>(v) = n * 7 - 3;
                break;
            case FieldKind::Bool:
                *static_cast<bool*>(v) = true;
                break;
            case FieldKind::Float:
                *static_cast<float*>(v) = 0.25f * static_cast<float>(n);
                break;
            case FieldKind::Double:
                *static_cast<double*>(v) = 1.5 * n;
                break;
            case FieldKind::Decimal:
                *static_cast<Decimal*>(v) = Decimal(n * 101 + 5, 2);
                break;
            case FieldKind::Text:
                *static_cast<std::string*>(v) = "文字\"" + std::to_string(n) + "\n";
                break;
            case FieldKind::Guid: {
                std::array<std::uint8_t, 16> b{};
                b[15] = static_cast<std::uint8_t>(n);
                b[0] = 0xAB;
                *static_cast<Guid*>(v) = Guid(b);
                break;
            }
            case FieldKind::DateTime:
                *static_cast<DateTime*>(v) = DateTime(2020, 1 + n % 12, 1 + n % 28, n % 24, 30, 59);
                break;
            case FieldKind::Enum:
                f.ops->setEnum(v, 1);
                break;
            case FieldKind::Record:
                fill(*f.nested, v, n + 1);
                break;
            case FieldKind::RecordList:
                fill(*f.nested, f.ops->append(v), n + 2);
                fill(*f.nested, f.ops->append(v), n + 3);
                break;
            case FieldKind::TextList:
                static_cast<std::vector<std::string>*>(v)->push_back("{\"a\":1}");
                break;
            case FieldKind::EnumList:
                f.ops->setEnum(f.ops->append(v), 3);
                break;
            case FieldKind::IntTextMap:
                (*static_cast<std::map<std::int32_t, std::string>*>(v))[-6] = "x";
                break;
            case FieldKind::Derived:
                break;
        }
    }
}

template <class T> void expectRoundTrip() {
    SCOPED_TRACE(std::string(T::descriptor().name()));
    T record;
    fill(T::descriptor(), &record, 3);
    std::string text = JsonWriter::write(record);
    JsonSettings settings;
    T back;
    ASSERT_TRUE(settings.readRecord(text, back)) << settings.JsonErrors.front();
    EXPECT_EQ(JsonWriter::write(back), text);
    EXPECT_NE(JsonWriter::write(T()), text);
}

TEST(Records, EveryRecordTypeRoundTripsThroughJson) {
    expectRoundTrip<TransferInfo>();
    expectRoundTrip<Chat_PublicInfo>();
    expectRoundTrip<Chat_PrivateInfo>();
    expectRoundTrip<FriendChat>();
    expectRoundTrip<Web_Rank>();
    expectRoundTrip<Member_DataInfo>();
    expectRoundTrip<Member_Farm>();
    expectRoundTrip<Member_Farm_Land>();
    expectRoundTrip<Member_Farm_Tool>();
    expectRoundTrip<Member_Farm_Event>();
    expectRoundTrip<Member_Seed>();
    expectRoundTrip<Member_Tool>();
    expectRoundTrip<Member_Skill>();
    expectRoundTrip<Member_Harvest>();
    expectRoundTrip<Member_Success>();
    expectRoundTrip<Member_Play_Count>();
    expectRoundTrip<Member_Item>();
    expectRoundTrip<Member_Mascot>();
    expectRoundTrip<Member_Mascot_Event>();
    expectRoundTrip<Member_Mascot_Skin>();
    expectRoundTrip<Member_Farm_Skin>();
    expectRoundTrip<Member_Friend>();
    expectRoundTrip<Member_FriendInfo>();
    expectRoundTrip<Member_Invite_Record>();
    expectRoundTrip<Member_HouseSkin>();
    expectRoundTrip<Member_House_Item>();
    expectRoundTrip<Sys_Seed>();
    expectRoundTrip<Sys_Tool>();
    expectRoundTrip<Sys_Skill>();
    expectRoundTrip<Sys_Weather>();
    expectRoundTrip<Sys_Weather_Event>();
    expectRoundTrip<Sys_Mascot>();
    expectRoundTrip<Sys_Mascot_Skin>();
    expectRoundTrip<Sys_Out>();
    expectRoundTrip<AI_Mood>();
    expectRoundTrip<Sys_Bug>();
    expectRoundTrip<Sys_Farm>();
    expectRoundTrip<Sys_Farm_Skin>();
    expectRoundTrip<Sys_Mail>();
    expectRoundTrip<Mbr_Mail>();
    expectRoundTrip<Sys_Work_Event>();
    expectRoundTrip<Sys_Gift>();
    expectRoundTrip<Sys_Gift_Order>();
    expectRoundTrip<Sys_ManageInfo>();
}

TEST(Records, NewMemberRecordWritesThirtyFiveMembers) {
    std::string json = JsonWriter::write(Member_DataInfo());
    std::vector<std::string> names = memberNames(json);
    ASSERT_EQ(names.size(), 35u) << json;
    EXPECT_EQ(names.front(), "mbr_invite_use");
    EXPECT_EQ(names.back(), "mbr_id");
    EXPECT_NE(json.find(R"("mbr_gold_coin":"0","mbr_farm_coin":"0")"), std::string::npos);
    EXPECT_NE(json.find(R"("login_time":"1900-01-01 00:00:00")"), std::string::npos);

    Member_DataInfo m;
    m.set_enum_mbr_use_invite(Member_DataInfo::Invite::Use);
    EXPECT_EQ(m.mbr_invite_use, 1);
    EXPECT_NE(JsonWriter::write(m).find(R"("mbr_invite_use":1)"), std::string::npos);
    EXPECT_EQ(Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::AppleID), 4);
    EXPECT_EQ(Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::None), 0);
    EXPECT_EQ(m.Non_MemberType, Member_DataInfo::Enum_MemberType::Guest);
}

TEST(Records, NewRecordsWriteTheirDeclaredMembersInOrder) {
    struct Case {
        std::string json;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {JsonWriter::write(Member_Seed()),
         {"gu_id", "add_time", "mod_time", "mbr_gu_id", "ss_gu_id", "ms_count", "ms_backup"}},
        {JsonWriter::write(Member_Tool()),
         {"gu_id", "add_time", "mod_time", "mbr_gu_id", "st_gu_id", "mt_count", "mt_source", "mt_backup"}},
        {JsonWriter::write(Member_FriendInfo()),
         {"gu_id", "mbr_gu_id", "mf_gu_id", "mf_mbr_id", "mf_mbr_alias", "mf_mbr_sys_img", "mf_fb_id", "mf_status",
          "login_time", "logout_time", "mf_login", "mf_message"}},
        {JsonWriter::write(TransferInfo()), {"result", "time", "data", "status"}},
        {JsonWriter::write(Sys_Farm_Skin()),
         {"gu_id", "add_time", "mod_time", "open_status", "sort_number", "sfs_code", "sfs_name", "sfs_desc",
          "sfs_price", "price_unit", "sfs_show"}},
    };
    for (const Case& c : cases) EXPECT_EQ(memberNames(c.json), c.names) << c.json;

    EXPECT_EQ(memberNames(JsonWriter::write(Member_Farm())).size(), 17u);
    EXPECT_EQ(memberNames(JsonWriter::write(Member_Mascot())).size(), 19u);
    EXPECT_EQ(memberNames(JsonWriter::write(Sys_Mail())).size(), 7u);
    EXPECT_EQ(JsonWriter::write(Sys_Seed()).find("\"ToEnum_PriceUnit\":0"), JsonWriter::write(Sys_Seed()).size() - 21);
    EXPECT_EQ(JsonWriter::write(Sys_Skill()).find("ToEnum_PriceUnit"), std::string::npos);
    EXPECT_EQ(JsonWriter::write(Member_Mascot_Skin()).find("skin_name"), std::string::npos);
}

TEST(Records, DefaultsOfNewRecords) {
    Chat_PublicInfo chat;
    EXPECT_EQ(chat.MemberImg, "A0");
    EXPECT_EQ(chat.ChatTime, QelShare::DefaultTime);
    EXPECT_EQ(QelShare::DefaultTime.toString(), "1900-01-01 00:00:00");
    EXPECT_EQ(QelShare::DefaultTimeString, "1900/1/1 00:00:00");
    EXPECT_TRUE(Web_Rank().Rank_List.empty());
    EXPECT_EQ(TransferInfo().status, "finish");
    Member_Mascot mascot;
    EXPECT_EQ(mascot.mm_dead_time, QelShare::DefaultTime);
    EXPECT_EQ(mascot.mm_hp, Decimal());
    Sys_Weather w;
    EXPECT_EQ(w.ToEnum_SwStatus, Enum_GameWeather::Weather01);
    EXPECT_FALSE(w.Non_WeatherCycleList.has_value());
    EXPECT_FALSE(Sys_ManageInfo().CurrentGameVersion.has_value());
}

TEST(Records, TableColumnsAreTheStoredFields) {
    auto columns = [](const RecordDescriptor& d) {
        std::vector<std::string> c;
        for (const auto& f : d.fields())
            if (f.isColumn()) c.emplace_back(f.name);
        return c;
    };
    EXPECT_TRUE(Member_Tool::descriptor().hasLocalTable());
    EXPECT_FALSE(Member_Mascot_Skin::descriptor().hasLocalTable());
    EXPECT_EQ(columns(Member_Tool::descriptor()),
              (std::vector<std::string>{"gu_id", "add_time", "mod_time", "mbr_gu_id", "st_gu_id", "mt_count",
                                        "mt_source", "mt_backup"}));
    EXPECT_EQ(columns(Sys_Tool::descriptor()).size(), 17u);
    EXPECT_EQ(columns(Sys_Weather::descriptor()).size(), 12u);
}

TEST(Records, ChatCodeIsTheSumOfBothIdsAndConversationsUseThePair) {
    EXPECT_EQ(Chat_PrivateInfo::ChatCodeOf("12", "30"), "p42");
    EXPECT_EQ(Chat_PrivateInfo::ChatCodeOf("30", "12"), "p42");
    // The other clients sum 32-bit integers: a sum past the range wraps, and an id that is no
    // 32-bit number counts as 0.
    const std::vector<std::array<const char*, 3>> cases = {
        {"2147483647", "1", "p-2147483648"},
        {"2000000000", "2000000000", "p-294967296"},
        {"abc", "30", "p30"},
        {"99999999999999999999", "1", "p1"},
        {"", "", "p0"},
        {"12 ", "30", "p30"},
    };
    for (const auto& [a, b, code] : cases) EXPECT_EQ(Chat_PrivateInfo::ChatCodeOf(a, b), code) << a << " + " << b;
    Chat_PrivateInfo m;
    m.From_MemberID = "12";
    m.To_MemberID = "30";
    m.ChatCode = Chat_PrivateInfo::ChatCodeOf("12", "30");
    EXPECT_TRUE(m.isBetween("30", "12"));
    EXPECT_FALSE(m.isBetween("20", "22"));  // same code p42, another pair
}

TEST(Records, FruitCodesFollowTheSeedCodes) {
    EXPECT_EQ(Member_Harvest::FruitCodeOf("Seed_Banana"), "Small_Banana");
    EXPECT_EQ(Member_Harvest::SeedCodeOf("Small_Banana"), "Seed_Banana");
    EXPECT_EQ(Member_Harvest::SeedCodeOf(Member_Harvest::FruitCodeOf("Seed_Oranges")), "Seed_Oranges");
    EXPECT_EQ(Member_Harvest::FruitCodeOf("Seed"), "Small_");
}

TEST(Records, SkinNameComesFromTheFirstMatchingCatalogueSkin) {
    std::vector<Sys_Mascot_Skin> catalogue(3);
    catalogue[0].sms_code = "s1";
    catalogue[0].sms_name = "甲";
    catalogue[1].sms_code = "s2";
    catalogue[1].sms_name = "乙";
    catalogue[2].sms_code = "s2";
    catalogue[2].sms_name = "丙";
    Member_Mascot_Skin skin;
    skin.mms_code = "s2";
    EXPECT_EQ(skin.skin_name(catalogue), "乙");
    skin.mms_code = "S2";
    EXPECT_EQ(skin.skin_name(catalogue), "");
}

TEST(Records, CatalogueDerivedFields) {
    Sys_Seed seed;
    seed.price_unit = 7;
    seed.setNonData();
    EXPECT_EQ(seed.price_unit, 7);
    EXPECT_EQ(seed.ToEnum_PriceUnit, Enum_PriceUnit::None);

    Sys_Tool tool;
    tool.st_unit = 2;
    tool.st_target = 2;
    tool.price_unit = 1;
    for (auto [location, saved] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        tool.st_save_location = location;
        tool.setNonData();
        EXPECT_EQ(tool.ToEnum_ToolUnit, Enum_ToolUnit::Hour);
        EXPECT_EQ(tool.ToEnum_GameTarget, Enum_GameTarget::Target2);
        EXPECT_EQ(tool.ToEnum_PriceUnit, Enum_PriceUnit::Gold);
        EXPECT_EQ(tool.IsSaveToMember, saved);
    }

    Sys_Farm_Skin skin;
    skin.price_unit = 9;
    skin.setNonData();
    EXPECT_EQ(skin.ToEnum_PriceUnit, Enum_PriceUnit::None);

    Sys_ManageInfo info;
    info.LoginGiftStatus = 5;
    info.Android_GameVersion = "1.2.3";
    info.IOS_GameVersion = "9.9.9";
    info.setNonData();
    EXPECT_EQ(info.ToEnum_LoginGiftStatus, Sys_ManageInfo::Enum_LoginGiftStatus::Close);
    EXPECT_EQ(info.Txt_LoginGiftStatus, "暫停");
    EXPECT_EQ(info.CurrentGameVersion, "1.2.3");
    info.LoginGiftStatus = 0;
    info.setNonData();
    EXPECT_EQ(info.Txt_LoginGiftStatus, "開放中");
}

TEST(Records, WeatherDerivedFields) {
    struct Case {
        int cycle, time, status;
        const char* cycleTxt;
        const char* timeTxt;
        Enum_GameWeather kind;
        const char* kindTxt;
    };
    const Case cases[] = {
        {0, 6, 3, "星期日", "白天-(早上6點~下午6點前)", Enum_GameWeather::Weather02, "晴時多雲"},
        {7, 12, 40, "", "", Enum_GameWeather::None, "未知"},
        {-1, 18, 0, "", "晚上-(下午6點~晚上12點前)", Enum_GameWeather::None, "未知"},
        {6, 0, 43, "星期六", "天亮前-(清晨0點~早上6點前)", Enum_GameWeather::Weather43, "颱風"},
    };
    for (const Case& c : cases) {
        Sys_Weather w;
        w.sw_cycle = c.cycle;
        w.sw_time = c.time;
        w.sw_status = c.status;
        w.setNonData();
        EXPECT_EQ(w.Non_WeatherCycleTxt, c.cycleTxt);
        EXPECT_EQ(w.Non_WeatherTimeTxt, c.timeTxt);
        EXPECT_EQ(w.ToEnum_SwStatus, c.kind);
        EXPECT_EQ(w.Txt_SwStatus, c.kindTxt);
        EXPECT_EQ(w.Non_WeatherCycleList->size(), 7u);
        EXPECT_EQ(w.Non_WeatherTimeDic->size(), 3u);
    }
    const std::pair<DateTime, int> periods[] = {{DateTime(2024, 1, 1, 5, 59, 59), 0},
                                                {DateTime(2024, 1, 1, 6, 0, 0), 6},
                                                {DateTime(2024, 1, 1, 17, 59, 0), 6},
                                                {DateTime(2024, 1, 1, 18, 0, 0), 18},
                                                {DateTime(2024, 1, 1, 23, 59, 0), 18}};
    for (auto [t, period] : periods) EXPECT_EQ(Sys_Weather::getSwTime(t), period) << t.toString();
}

}  // namespace
