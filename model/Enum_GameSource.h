/*
 * Numbers the origins of prop stock; the member names are neutral, so the meaning stands only in
 * the Chinese descriptions, such as 登入禮 (login gift) for Source1.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// Where a player's prop stock came from (mt_source).
enum class Enum_GameSource : std::int32_t {
    None = 0,
    Source1 = 1,
    Source2 = 2,
    Source3 = 3,
    Source4 = 4,
    Source5 = 5,
    Source6 = 6,
    Source7 = 7,
    Source8 = 8,
    // Number 9 has no member, so looking it up finds nothing. This row sits at index 9 of the
    // table, which is why a number must not serve as an index.
    Source10 = 10,
};

template <> struct EnumTraits<Enum_GameSource> {
    using E = Enum_GameSource;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None", EnumDescKind::Plain, "無"},
        {E::Source1, "Source1", EnumDescKind::Plain, "登入禮"},
        {E::Source2, "Source2", EnumDescKind::Plain, "轉盤贈送"},
        {E::Source3, "Source3", EnumDescKind::Plain, "系統贈送"},
        {E::Source4, "Source4", EnumDescKind::Plain, "玩家尋得"},
        {E::Source5, "Source5", EnumDescKind::Plain, "玩家購買"},
        {E::Source6, "Source6", EnumDescKind::Plain, "保衛獲得"},
        {E::Source7, "Source7", EnumDescKind::Plain, "努嚕尋得"},
        {E::Source8, "Source8", EnumDescKind::Plain, "努嚕修煉"},
        {E::Source10, "Source10", EnumDescKind::Plain, "信箱取得"},
    };
};
