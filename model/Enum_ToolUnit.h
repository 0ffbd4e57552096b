/*
 * Gives the units the numbers 0 to 3 and a trait table holding, for each, its name and a plain
 * text, such as % for Percent.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The unit of a prop's value.
enum class Enum_ToolUnit : std::int32_t {
    None = 0,
    Percent = 1,
    Hour = 2,
    Times = 3,
};

template <> struct EnumTraits<Enum_ToolUnit> {
    using E = Enum_ToolUnit;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None", EnumDescKind::Plain, "無"},
        {E::Percent, "Percent", EnumDescKind::Plain, "%"},
        {E::Hour, "Hour", EnumDescKind::Plain, "小時"},
        {E::Times, "Times", EnumDescKind::Plain, "次"},
    };
};
