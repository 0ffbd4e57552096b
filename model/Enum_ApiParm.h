/*
 * Names the three request members and describes them in Chinese.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The members of a web-interface request.
enum class Enum_ApiParm : std::int32_t {
    SecretKey = 0,
    WorkCode = 1,
    WorkDesc = 2,
};

template <> struct EnumTraits<Enum_ApiParm> {
    using E = Enum_ApiParm;
    // Rows follow the enum's ascending numbers, the order EnumTraits asks for; lookups compare
    // values, not positions.
    static constexpr EnumMember<E> members[] = {
        {E::SecretKey, "SecretKey", EnumDescKind::Plain, "API識別金鑰"},
        {E::WorkCode, "WorkCode", EnumDescKind::Plain, "作業識別碼"},
        {E::WorkDesc, "WorkDesc", EnumDescKind::Plain, "作業描述"},
    };
};
