/*
 * Pairs each currency number from 0 to 2 with its member name and a plain Chinese description, so
 * generic enum code can look both up.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The currency of a catalogue price.
enum class Enum_PriceUnit : std::int32_t {
    None = 0,
    Gold = 1,
    Farm = 2,
};

template <> struct EnumTraits<Enum_PriceUnit> {
    using E = Enum_PriceUnit;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None", EnumDescKind::Plain, "無"},
        {E::Gold, "Gold", EnumDescKind::Plain, "金幣"},
        {E::Farm, "Farm", EnumDescKind::Plain, "農幣"},
    };
};
