/*
 * Fixes the numbers 0 to 2 for the result words and ties each to its spelling through the trait
 * table.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The result word of a web-interface answer.
enum class Enum_ResultItem : std::int32_t {
    None = 0,
    OK = 1,
    Error = 2,
};

template <> struct EnumTraits<Enum_ResultItem> {
    using E = Enum_ResultItem;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::OK, "OK"},
        {E::Error, "Error"},
    };
};
