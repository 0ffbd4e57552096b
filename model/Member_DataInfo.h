#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/CustomDescription.h"
#include "model/DateTime.h"
#include "model/EnumInfo.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The player's account and profile as the server keeps it. It travels only as JSON and holds the
// password and the access token: never write it, or either of them, to a log.
struct Member_DataInfo {
    enum class Enum_LoginMethod : std::int32_t {
        None = 0,
        Guest = 1,
        Facebook = 2,
        Official = 3,
        AppleID = 4,
        GoogleID = 5
    };
    enum class Enum_MemberType : std::int32_t { Guest = 0, Register = 1, Test = 2 };
    enum class Invite : std::int32_t { Unuse = 0, Use = 1 };

    std::int32_t mbr_invite_use = 0;
    std::int32_t mbr_invite_switch = 0;
    Guid gu_id;
    std::string qeltoken;
    bool IsFirstTime = false;
    std::string fb_id;
    std::string fb_token;
    std::string fb_name;
    std::string mbr_account;
    std::string mbr_pwd;
    std::string mbr_alias;
    std::string mbr_sys_img;
    std::int32_t mbr_gold_coin = 0;
    std::int32_t mbr_farm_coin = 0;
    std::int32_t mbr_exe = 0;
    std::string mbr_real_name;
    std::string mbr_real_addaress;
    std::string mbr_tel1;
    std::string mbr_tel2;
    std::string mbr_email;
    DateTime login_time = QelShare::DefaultTime;
    DateTime logout_time = QelShare::DefaultTime;
    DateTime login_gift_time = QelShare::DefaultTime;
    std::int32_t login_method = 0;
    bool IsStop = false;
    std::int32_t mbr_new_player = 0;
    std::int32_t mbr_year = 0;
    std::int32_t mbr_month = 0;
    std::int32_t mbr_day = 0;
    std::int32_t mbr_fail = 0;
    std::int32_t mbr_type = 0;
    std::string apple_id;
    std::int32_t mbr_gift2_order2 = 0;
    std::string mbr_sei;
    std::string mbr_id;
    std::optional<std::string> google_id;
    Enum_LoginMethod Non_LoginMethod = Enum_LoginMethod::None;
    std::optional<std::string> Non_LoginMethodTxt;
    std::optional<CustomDescription> Non_LoginMethodDesc;
    Enum_MemberType Non_MemberType = Enum_MemberType::Guest;
    std::optional<std::string> Non_MemberTypeTxt;

    // mbr_invite_use seen as the enumeration Invite (no storage of its own).
    Invite enum_mbr_use_invite() const { return static_cast<Invite>(mbr_invite_use); }
    void set_enum_mbr_use_invite(Invite v) { mbr_invite_use = static_cast<std::int32_t>(v); }

    // The number in the first part of the login method's description.
    static std::int32_t getLoginMethod_Value(Enum_LoginMethod method);

    friend bool operator==(const Member_DataInfo&, const Member_DataInfo&) = default;
    static const RecordDescriptor& descriptor();
};

template <> struct EnumTraits<Member_DataInfo::Enum_LoginMethod> {
    using E = Member_DataInfo::Enum_LoginMethod;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None", EnumDescKind::Custom, "0,,無"},
        {E::Guest, "Guest", EnumDescKind::Custom, "1,gu,遊客"},
        {E::Facebook, "Facebook", EnumDescKind::Custom, "2,fb,facebook"},
        {E::Official, "Official", EnumDescKind::Custom, "3,ap,帳密"},
        {E::AppleID, "AppleID", EnumDescKind::Custom, "4,ai,appleID"},
        {E::GoogleID, "GoogleID", EnumDescKind::Custom, "5,gi,GoogleID"},
    };
};

template <> struct EnumTraits<Member_DataInfo::Enum_MemberType> {
    using E = Member_DataInfo::Enum_MemberType;
    static constexpr EnumMember<E> members[] = {
        {E::Guest, "Guest", EnumDescKind::Plain, "遊客"},
        {E::Register, "Register", EnumDescKind::Plain, "已註冊"},
        {E::Test, "Test", EnumDescKind::Plain, "測試"},
    };
};

template <> struct EnumTraits<Member_DataInfo::Invite> {
    using E = Member_DataInfo::Invite;
    static constexpr EnumMember<E> members[] = {{E::Unuse, "Unuse"}, {E::Use, "Use"}};
};
