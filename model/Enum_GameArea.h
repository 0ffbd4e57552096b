/*
 * Maps farm regions to a sequence, an area code, a place name and a map prefix, packed as
 * comma-separated text in the traits table. The enum number and the sequence in the text are
 * separate numberings and must not be swapped for one another.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The region area of a farm map. Parts: sequence, area code, county name (the weather
// catalogue's sw_area), map prefix.
enum class Enum_GameArea : std::int32_t {
    Keelung = 0,
    Taipei = 1,
    NewTaipei = 2,
    Taoyuan = 3,
    // The county; Hsinchu2 is the city. Both carry sequence 5, so a sequence alone does not
    // identify a region.
    Hsinchu = 4,
    Hsinchu2 = 5,
    Miaoli = 6,
    Taichung = 7,
    Changhua = 8,
    Nantou = 9,
    Yunlin = 10,
    // The county, sharing sequence 11 with the city Chiayi2. From Tainan on, the sequence is one
    // less than the enum number: 13 has sequence 12.
    Chiayi = 11,
    Chiayi2 = 12,
    Tainan = 13,
    Kaohsiung = 14,
    Pingtung = 15,
    Taitung = 16,
    Hualien = 17,
    Yilan = 18,
    Penghu = 19,
    Kinmen = 20,
    Matsu = 21,
    // This and the two members below name islands, so their third part is an island name and not a
    // county or city.
    SiaoLiouciou = 22,
    Lanyu = 23,
    Ludao = 24,
};

template <> struct EnumTraits<Enum_GameArea> {
    using E = Enum_GameArea;
    // Take the prefix from the fourth part instead of lowercasing the area code: NewTaipei pairs
    // NTC with tph_, and Matsu pairs MFK with lnn_.
    static constexpr EnumMember<E> members[] = {
        {E::Keelung, "Keelung", EnumDescKind::Custom, "1,KLU,基隆市,klu_"},
        {E::Taipei, "Taipei", EnumDescKind::Custom, "2,TPE,台北市,tpe_"},
        {E::NewTaipei, "NewTaipei", EnumDescKind::Custom, "3,NTC,新北市,tph_"},
        {E::Taoyuan, "Taoyuan", EnumDescKind::Custom, "4,TYC,桃園市,tyc_"},
        {E::Hsinchu, "Hsinchu", EnumDescKind::Custom, "5,HSH,新竹縣,hsh_"},
        {E::Hsinchu2, "Hsinchu2", EnumDescKind::Custom, "5,HSC,新竹市,hsc_"},
        {E::Miaoli, "Miaoli", EnumDescKind::Custom, "6,MAL,苗栗縣,mal_"},
        {E::Taichung, "Taichung", EnumDescKind::Custom, "7,TXG,台中市,txg_"},
        {E::Changhua, "Changhua", EnumDescKind::Custom, "8,CHW,彰化縣,chw_"},
        {E::Nantou, "Nantou", EnumDescKind::Custom, "9,NTO,南投縣,nto_"},
        {E::Yunlin, "Yunlin", EnumDescKind::Custom, "10,YUN,雲林縣,yun_"},
        {E::Chiayi, "Chiayi", EnumDescKind::Custom, "11,CHY,嘉義縣,chy_"},
        {E::Chiayi2, "Chiayi2", EnumDescKind::Custom, "11,CYI,嘉義市,cyi_"},
        {E::Tainan, "Tainan", EnumDescKind::Custom, "12,TNN,台南市,tnn_"},
        {E::Kaohsiung, "Kaohsiung", EnumDescKind::Custom, "13,KHH,高雄市,khh_"},
        {E::Pingtung, "Pingtung", EnumDescKind::Custom, "14,IUH,屏東縣,iuh_"},
        {E::Taitung, "Taitung", EnumDescKind::Custom, "15,TTT,台東縣,ttt_"},
        {E::Hualien, "Hualien", EnumDescKind::Custom, "16,HUN,花蓮縣,hun_"},
        {E::Yilan, "Yilan", EnumDescKind::Custom, "17,ILN,宜蘭縣,iln_"},
        {E::Penghu, "Penghu", EnumDescKind::Custom, "18,PEH,澎湖縣,peh_"},
        {E::Kinmen, "Kinmen", EnumDescKind::Custom, "19,KMN,金門縣,kmn_"},
        {E::Matsu, "Matsu", EnumDescKind::Custom, "20,MFK,連江縣,lnn_"},
        {E::SiaoLiouciou, "SiaoLiouciou", EnumDescKind::Custom, "21,SLU,小琉球,slu_"},
        {E::Lanyu, "Lanyu", EnumDescKind::Custom, "22,KYD,蘭嶼,kyd_"},
        {E::Ludao, "Ludao", EnumDescKind::Custom, "23,GNI,綠島,gni_"},
    };
};
