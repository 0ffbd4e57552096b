/*
 * Lists the web error codes with descriptions that pack group and message into one comma-separated
 * text. CustomDescription can split such a text into its parts.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The web interface's error codes; each description: group number, group code, group name,
// message.
enum class Enum_ApiError : std::int32_t {
    // Zero is a real error here, not success, so a zero-initialised value reads as Arg001.
    Arg001 = 0,
    Arg002 = 1,
    Key001 = 2,
    Key002 = 3,
    Code001 = 4,
    Code002 = 5,
    M001 = 6,
    M002 = 7,
    M003 = 8,
    M004 = 9,
    M005 = 10,
    M006 = 11,
    M007 = 12,
    GCode001 = 13,
    // Stands for an unknown error (未知的錯誤) and carries group number 0, although its own number is
    // 14.
    None = 14,
};

template <> struct EnumTraits<Enum_ApiError> {
    using E = Enum_ApiError;
    // The Arg001 text splits into "1", "Arg", "API參數" and "無API參數。", with desc5 left empty. An
    // ASCII comma inside a message would cut it, so messages use full-width punctuation only.
    static constexpr EnumMember<E> members[] = {
        {E::Arg001, "Arg001", EnumDescKind::Custom, "1,Arg,API參數,無API參數。"},
        {E::Arg002, "Arg002", EnumDescKind::Custom, "1,Arg,API參數,API參數有誤。"},
        {E::Key001, "Key001", EnumDescKind::Custom, "2,Key,API識別金鑰,API識別金鑰有誤。"},
        {E::Key002, "Key002", EnumDescKind::Custom, "2,Key,API識別金鑰,API識別金鑰不存在。"},
        {E::Code001, "Code001", EnumDescKind::Custom, "3,Code,作業識別碼,無作業識別碼。"},
        {E::Code002, "Code002", EnumDescKind::Custom, "3,Code,作業識別碼,作業識別碼有誤。"},
        {E::M001, "M001", EnumDescKind::Custom, "4,M,玩家資訊,玩家資訊的Json格式錯誤。"},
        {E::M002, "M002", EnumDescKind::Custom, "4,M,玩家資訊,登入方式有誤。"},
        {E::M003, "M003", EnumDescKind::Custom, "4,M,玩家資訊,QelToken有誤。"},
        {E::M004, "M004", EnumDescKind::Custom, "4,M,玩家資訊,帳號有誤。"},
        {E::M005, "M005", EnumDescKind::Custom, "4,M,玩家資訊,重複註冊。"},
        {E::M006, "M006", EnumDescKind::Custom, "4,M,玩家資訊,登入失敗。"},
        {E::M007, "M007", EnumDescKind::Custom, "4,M,玩家資訊,更新失敗。"},
        {E::GCode001, "GCode001", EnumDescKind::Custom, "5,GCode,優惠代碼,優惠代碼有誤。"},
        {E::None, "None", EnumDescKind::Custom, "0,NO,無,未知的錯誤。"},
    };
};
