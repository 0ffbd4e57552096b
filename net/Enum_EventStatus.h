#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The status of one report on the server link's status callback.
enum class Enum_EventStatus : std::int32_t {
    None = 0,
    Running = 1,
    Success = 2,
    Fail = 3,
};

template <> struct EnumTraits<Enum_EventStatus> {
    using E = Enum_EventStatus;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Running, "Running"},
        {E::Success, "Success"},
        {E::Fail, "Fail"},
    };
};
