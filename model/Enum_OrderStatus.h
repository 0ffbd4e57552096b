/*
 * Numbers the states of a gift order and gives their meaning in the Chinese descriptions.
 */
#pragma once

#include <cstdint>

#include "model/EnumInfo.h"

// The state of a real-gift exchange order (som_status).
enum class Enum_OrderStatus : std::int32_t {
    // Marks an invalid order (無效單), which is also what a zero-initialised value means.
    GiftOrder_0 = 0,
    GiftOrder_1 = 1,
    GiftOrder_2 = 2,
    GiftOrder_3 = 3,
    GiftOrder_4 = 4,
    GiftOrder_5 = 5,
    // A failed conversion, though numbered after shipped (5); a larger number therefore does not
    // mean further progress.
    GiftOrder_6 = 6,
};

template <> struct EnumTraits<Enum_OrderStatus> {
    using E = Enum_OrderStatus;
    static constexpr EnumMember<E> members[] = {
        {E::GiftOrder_0, "GiftOrder_0", EnumDescKind::Plain, "無效單"},
        {E::GiftOrder_1, "GiftOrder_1", EnumDescKind::Plain, "成功轉換"},
        {E::GiftOrder_2, "GiftOrder_2", EnumDescKind::Plain, "確定兌換"},
        {E::GiftOrder_3, "GiftOrder_3", EnumDescKind::Plain, "取消兌換"},
        {E::GiftOrder_4, "GiftOrder_4", EnumDescKind::Plain, "出貨處理中"},
        {E::GiftOrder_5, "GiftOrder_5", EnumDescKind::Plain, "已出貨"},
        {E::GiftOrder_6, "GiftOrder_6", EnumDescKind::Plain, "轉換失敗"},
    };
};
