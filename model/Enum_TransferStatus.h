/*
 * Numbers the five transfer states from 0 to 4; their lower-case names in the trait table match
 * the enumerators letter for letter.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The transfer status of a reply envelope (TransferInfo::Enum_TransferStatus).
enum class Enum_TransferStatus : std::int32_t { none = 0, finish = 1, start = 2, transfer = 3, end = 4 };

template <> struct EnumTraits<Enum_TransferStatus> {
    using E = Enum_TransferStatus;
    static constexpr EnumMember<E> members[] = {
        {E::none, "none"}, {E::finish, "finish"}, {E::start, "start"}, {E::transfer, "transfer"}, {E::end, "end"},
    };
};
