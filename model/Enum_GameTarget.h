/*
 * Numbers what a prop acts on, with the meaning held in the descriptions: 1 is farmland, 3 the
 * player.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// What a prop is used on.
enum class Enum_GameTarget : std::int32_t {
    None = 0,
    Target1 = 1,
    Target2 = 2,
    Target3 = 3,
    Target4 = 4,
};

template <> struct EnumTraits<Enum_GameTarget> {
    using E = Enum_GameTarget;
    // Target4 (虛轉實) marks a conversion from virtual to real, not an object in the game.
    static constexpr EnumMember<E> members[] = {
        {E::None, "None", EnumDescKind::Plain, "無"},           {E::Target1, "Target1", EnumDescKind::Plain, "農地"},
        {E::Target2, "Target2", EnumDescKind::Plain, "努嚕"},   {E::Target3, "Target3", EnumDescKind::Plain, "玩家"},
        {E::Target4, "Target4", EnumDescKind::Plain, "虛轉實"},
    };
};
