/*
 * Checks the enumeration helpers of QelShare and the two types that carry their texts,
 * CustomDescription and QelErrorInfo. A custom description is one comma-separated text split into
 * parts, and other code looks up names, order and map-code prefixes in those parts. The tests fix
 * what happens at the edges: unknown numbers, names in the wrong case, unknown map codes and
 * forecast codes without a kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/Enum_GameArea.h"
#include "model/Enum_GameSource.h"
#include "model/Enum_GameWeather.h"
#include "model/Enum_OrderStatus.h"
#include "model/Enum_PriceUnit.h"
#include "model/Enum_QelError.h"
#include "model/Enum_RankItem.h"
#include "model/Enum_ResultItem.h"
#include "model/QelErrorInfo.h"
#include "model/QelShare.h"

namespace {

TEST(CustomDescription, SplitsIntoFiveParts) {
    // There are five numbered parts, so the "f" is found in desc alone, which keeps the whole
    // text.
    CustomDescription six("a,b,c,d,e,f");
    EXPECT_EQ(six.desc, "a,b,c,d,e,f");
    EXPECT_EQ(six.desc5, "e");
    CustomDescription one("solo");
    EXPECT_EQ(one.desc1, "solo");
    EXPECT_EQ(one.desc2, "");
    // An empty part keeps its place: "無" stays third and does not move up to desc2.
    CustomDescription gaps("0,,無");
    EXPECT_EQ(gaps.desc1, "0");
    EXPECT_EQ(gaps.desc2, "");
    EXPECT_EQ(gaps.desc3, "無");
    gaps.InitDefault();
    EXPECT_EQ(gaps, CustomDescription());
}

TEST(Enumerations, DescriptionsAndCustomDescriptions) {
    EXPECT_EQ(QelShare::GetEnumDescription(Enum_PriceUnit::Gold), "金幣");
    EXPECT_EQ(QelShare::GetEnumDescription(Enum_GameArea::Taipei), "Taipei");
    EXPECT_EQ(QelShare::GetEnumDescription(Enum_RankItem::Rank_FarmCoin), "Rank_FarmCoin");
    // An enumerator without a custom description gives a default one, not an error.
    EXPECT_EQ(QelShare::GetCustomDesc(Enum_PriceUnit::Gold), CustomDescription());
    EXPECT_EQ(QelShare::GetEnumDescription(Enum_GameSource::Source10), "信箱取得");
    EXPECT_EQ(QelShare::GetEnumDescription(Enum_OrderStatus::GiftOrder_6), "轉換失敗");
    EXPECT_EQ(QelShare::GetEnumDescription(Enum_ResultItem::OK), "OK");
    Enum_GameSource source = Enum_GameSource::None;
    EXPECT_FALSE(QelShare::CheckEnum(9, source));  // 9 is no source
    CustomDescription taipei = QelShare::GetCustomDesc(Enum_GameArea::Taipei);
    EXPECT_EQ(taipei.desc3, "台北市");
    EXPECT_EQ(taipei.desc4, "tpe_");
}

TEST(Enumerations, CheckEnumByNumberAndByName) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // A text may be a number or an enumerator's name. Spaces around a number are accepted, but a
    // name must match in case. After a refusal the result is None.
    for (const Case& c : {Case{"2", true}, Case{"Rank_FarmCoin", true}, Case{" 2 ", true}, Case{"rank_farmcoin", false},
                          Case{"7", false}, Case{"", false}}) {
        Enum_RankItem r = Enum_RankItem::None;
        EXPECT_EQ(QelShare::CheckEnum(c.text, r), c.accepted) << c.text;
        EXPECT_EQ(r, c.accepted ? Enum_RankItem::Rank_FarmCoin : Enum_RankItem::None) << c.text;
    }
    Enum_QelError e = Enum_QelError::None;
    EXPECT_TRUE(QelShare::CheckEnum("GDR007", e));
    EXPECT_EQ(e, Enum_QelError::GDR007);
    // GDR001 is 80, so GDR007 is 86, and the number and the name lead to the same value.
    EXPECT_TRUE(QelShare::CheckEnum("86", e));
    EXPECT_EQ(e, Enum_QelError::GDR007);
    EXPECT_FALSE(QelShare::CheckEnum(78, e));  // a gap between the families
}

TEST(Enumerations, SortByCustomSequenceIsStable) {
    auto areas = QelShare::ToListSortCustomDesc<Enum_GameArea>();
    ASSERT_EQ(areas.size(), 25u);
    // Gives an index into the sorted list. A missing area would give the list's size, 25.
    auto pos = [&](Enum_GameArea a) { return std::find(areas.begin(), areas.end(), a) - areas.begin(); };
    // Neighbours are compared instead of fixed positions, so the check does not depend on where
    // the pair lands in the list.
    EXPECT_EQ(pos(Enum_GameArea::Hsinchu) + 1, pos(Enum_GameArea::Hsinchu2));
    EXPECT_EQ(pos(Enum_GameArea::Chiayi) + 1, pos(Enum_GameArea::Chiayi2));
    // Sorting brings None to the front, while the unsorted list begins with Weather01. Code that
    // takes the first element gets a different answer from each.
    EXPECT_EQ(QelShare::ToListSortCustomDesc<Enum_GameWeather>().front(), Enum_GameWeather::None);
    EXPECT_EQ(QelShare::ToList<Enum_GameWeather>().front(), Enum_GameWeather::Weather01);
}

TEST(Enumerations, AreaOfAMapCode) {
    struct Case {
        const char* code;
        Enum_GameArea area;
    };
    // Codes that match no area fall back to Taipei: the empty text, "nowhere", "ntc_1" and also
    // "KLU_1", because case matters. The number is not needed, as "khh" shows, and both "cwh" and
    // "chw" lead to Changhua.
    for (const Case& c : {Case{"tpe_1", Enum_GameArea::Taipei}, Case{"klu_2", Enum_GameArea::Keelung},
                          Case{"tph_1", Enum_GameArea::NewTaipei}, Case{"ntc_1", Enum_GameArea::Taipei},
                          Case{"lnn_3", Enum_GameArea::Matsu}, Case{"KLU_1", Enum_GameArea::Taipei},
                          Case{"", Enum_GameArea::Taipei}, Case{"nowhere", Enum_GameArea::Taipei},
                          Case{"khh", Enum_GameArea::Kaohsiung}, Case{"cyi_1", Enum_GameArea::Chiayi2},
                          Case{"cwh_2", Enum_GameArea::Changhua}, Case{"chw_1", Enum_GameArea::Changhua}}) {
        // Ludao is none of the expected answers, so a call that leaves the variable untouched
        // fails the comparison.
        Enum_GameArea a = Enum_GameArea::Ludao;
        QelShare::getGameArea_Enum(c.code, a);
        EXPECT_EQ(a, c.area) << c.code;
    }
}

TEST(Enumerations, WeatherKindOfAForecastCode) {
    struct Case {
        int code;
        Enum_GameWeather kind;
    };
    // Forecast codes are not the numbers in the kinds' names: 3 gives Weather02 and 41 gives
    // Weather35. Codes without a kind, such as 40, 44 and -1, give None.
    for (const Case& c :
         {Case{0, Enum_GameWeather::None}, Case{1, Enum_GameWeather::Weather01}, Case{3, Enum_GameWeather::Weather02},
          Case{30, Enum_GameWeather::Weather08}, Case{41, Enum_GameWeather::Weather35},
          Case{40, Enum_GameWeather::None}, Case{44, Enum_GameWeather::None}, Case{-1, Enum_GameWeather::None}})
        EXPECT_EQ(QelShare::getGameWeather_Enum(c.code), c.kind) << c.code;
}

TEST(QelErrorInfo, ReportTextsAndFamilyNames) {
    QelErrorInfo info;
    EXPECT_EQ(info.QelError(), Enum_QelError::None);
    EXPECT_EQ(info.ErrorCode(), "");
    EXPECT_EQ(info.ErrorTxt(), "");
    struct Case {
        Enum_QelError code;
        const char* text;
        const char* family;
    };
    for (const Case& c :
         {Case{Enum_QelError::MF003, "代碼：MF003", "玩家農地"},
          Case{Enum_QelError::MMAIL2001, "代碼：MMAIL2001", "玩家信箱"}, Case{Enum_QelError::None, "代碼：None", "無"},
          Case{Enum_QelError::SB002, "代碼：SB002", "系統蟲怪"}}) {
        // The call returns the report text and also stores the code and its family name in info,
        // so it must come before the two getters. One object serves all cases, each call replacing
        // the last one's state.
        EXPECT_EQ(info.getQelErrorMsg(c.code), c.text);
        EXPECT_EQ(info.ErrorTxt(), c.family);
        EXPECT_EQ(info.QelError(), c.code);
    }
    // These numbers are fixed because CheckEnum also accepts plain numbers; inserting an
    // enumerator earlier would shift them. None is 124 and not 0, so a zeroed value does not mean
    // None.
    EXPECT_EQ(static_cast<int>(Enum_QelError::GDR001), 80);
    EXPECT_EQ(static_cast<int>(Enum_QelError::SMAIL001), 93);
    EXPECT_EQ(static_cast<int>(Enum_QelError::None), 124);
    EXPECT_EQ(QelShare::GetCustomDesc(Enum_QelError::None).desc, "0,NO,無,未知的錯誤。");
}

}  // namespace
