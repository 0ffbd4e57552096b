/*
 * Numbers the web operations and pairs each with its name and a Chinese description. The
 * EnumTraits table is what findEnumMember and enumName search, so the enum and the table have to
 * change together.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The operations of the web interface.
enum class Enum_ApiCode : std::int32_t {
    None = 0,
    MemberCreate = 1,
    MemberLogin = 2,
    MemberLogout = 3,
    MemberUpdate = 4,
    MemberSysImg = 5,
    MemberGameCode = 6,
    MemberAuthCode = 7,
    CheckMemberType = 8,
    CheckMemberAlias = 9,
};

template <> struct EnumTraits<Enum_ApiCode> {
    using E = Enum_ApiCode;
    // An enumerator without a row here would still compile, but findEnumMember would return null
    // and enumName an empty text. For MemberLogin the row gives the description 玩家登入.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None", EnumDescKind::Plain, "無"},
        {E::MemberCreate, "MemberCreate", EnumDescKind::Plain, "玩家新增"},
        {E::MemberLogin, "MemberLogin", EnumDescKind::Plain, "玩家登入"},
        {E::MemberLogout, "MemberLogout", EnumDescKind::Plain, "玩家登出"},
        {E::MemberUpdate, "MemberUpdate", EnumDescKind::Plain, "更新玩家資訊"},
        {E::MemberSysImg, "MemberSysImg", EnumDescKind::Plain, "更新玩家系統頭像"},
        {E::MemberGameCode, "MemberGameCode", EnumDescKind::Plain, "玩家優惠代碼"},
        {E::MemberAuthCode, "MemberAuthCode", EnumDescKind::Plain, "玩家認證碼"},
        {E::CheckMemberType, "CheckMemberType", EnumDescKind::Plain, "檢查會員身份"},
        {E::CheckMemberAlias, "CheckMemberAlias", EnumDescKind::Plain, "檢查會員暱稱"},
    };
};
