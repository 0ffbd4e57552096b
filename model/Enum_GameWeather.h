/*
 * Groups the many forecast codes into fewer weather kinds, each with a name and a picture. The
 * traits table packs this into five comma-separated parts, which is as many as CustomDescription
 * separates.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The weather kind of a forecast row. Parts: sequence, weather code, name, picture path,
// the forecast codes that map to this kind (joined by "-").
enum class Enum_GameWeather : std::int32_t {
    // The enum number is only a position: Weather04 has number 2, sequence 3 and weather code 4.
    // Zero means sunny, so a zero-initialised value is not the unknown kind.
    Weather01 = 0,
    Weather02 = 1,
    Weather04 = 2,
    Weather08 = 3,
    Weather12 = 4,
    Weather15 = 5,
    Weather21 = 6,
    Weather23 = 7,
    Weather24 = 8,
    Weather31 = 9,
    Weather35 = 10,
    Weather37 = 11,
    Weather42 = 12,
    Weather43 = 13,
    // The unknown kind comes last by number, yet its sequence, weather code and forecast code are
    // all 0.
    None = 14,
};

template <> struct EnumTraits<Enum_GameWeather> {
    using E = Enum_GameWeather;
    // Forecast codes are joined with "-" because a comma would start a new part. Compare whole
    // codes after splitting: a plain search for "1" would also hit "12-19". Code 29, for example,
    // belongs to Weather08, and no code is listed under two kinds.
    static constexpr EnumMember<E> members[] = {
        {E::Weather01, "Weather01", EnumDescKind::Custom, "1,1,晴天,/admin/Game/Images/Weather/w01.png,1"},
        {E::Weather02, "Weather02", EnumDescKind::Custom, "2,2,晴時多雲,/admin/Game/Images/Weather/w02.png,2-3"},
        {E::Weather04, "Weather04", EnumDescKind::Custom, "3,4,多雲時陰,/admin/Game/Images/Weather/w04.png,4-5-6-7"},
        {E::Weather08, "Weather08", EnumDescKind::Custom,
         "4,8,多雲陣雨,/admin/Game/Images/Weather/w08.png,8-9-10-11-13-14-20-29-30"},
        {E::Weather12, "Weather12", EnumDescKind::Custom, "5,12,多雲時晴陣雨,/admin/Game/Images/Weather/w12.png,12-19"},
        {E::Weather15, "Weather15", EnumDescKind::Custom,
         "6,15,多雲雷陣雨,/admin/Game/Images/Weather/w15.png,15-16-17-18-22-33-34"},
        {E::Weather21, "Weather21", EnumDescKind::Custom, "7,21,晴午後雷陣雨,/admin/Game/Images/Weather/w21.png,21"},
        {E::Weather23, "Weather23", EnumDescKind::Custom, "8,23,陰有雨或雪,/admin/Game/Images/Weather/w23.png,23"},
        {E::Weather24, "Weather24", EnumDescKind::Custom,
         "9,24,晴時多雲有霧,/admin/Game/Images/Weather/w24.png,24-25-26-27-28"},
        {E::Weather31, "Weather31", EnumDescKind::Custom,
         "10,31,多雲有霧有陣雨,/admin/Game/Images/Weather/w31.png,31-32-38-39"},
        {E::Weather35, "Weather35", EnumDescKind::Custom,
         "11,35,多雲有霧有雷陣雨,/admin/Game/Images/Weather/w35.png,35-36-41"},
        {E::Weather37, "Weather37", EnumDescKind::Custom, "12,37,有雨或雪有霧,/admin/Game/Images/Weather/w37.png,37"},
        {E::Weather42, "Weather42", EnumDescKind::Custom, "13,42,下雪,/admin/Game/Images/Weather/w42.png,42"},
        {E::Weather43, "Weather43", EnumDescKind::Custom, "14,43,颱風,/admin/Game/Images/Weather/w43.png,43"},
        {E::None, "None", EnumDescKind::Custom, "0,0,未知,/admin/Images/NoImges.gif,0"},
    };
};
