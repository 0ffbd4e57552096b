/*
 * Numbers the ranking kinds from 0 to 3 and lists them in a trait table that gives just a name,
 * with no description, for each value.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The ranking kind of a ranking request.
enum class Enum_RankItem : std::int32_t {
    None = 0,
    Rank_MemberLevel = 1,
    Rank_FarmCoin = 2,
    Rank_MemberHarvest = 3,
};

template <> struct EnumTraits<Enum_RankItem> {
    using E = Enum_RankItem;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Rank_MemberLevel, "Rank_MemberLevel"},
        {E::Rank_FarmCoin, "Rank_FarmCoin"},
        {E::Rank_MemberHarvest, "Rank_MemberHarvest"},
    };
};
