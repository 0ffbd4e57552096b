#pragma once

#include <optional>

#include "model/Guid.h"
#include "model/Sys_Gift.h"

// The refund of a cancelled gift order. The fruit and the coins go back only once the server
// has confirmed the cancellation: its answer replaces the hub's order by the stored one, which
// then carries the cancelled status. Any other reply the loading overlay sees pays nothing,
// a refused or lost cancellation pays nothing, and a confirmed one pays once.
class OrderCancelRefund {
public:
    OrderCancelRefund() = delete;

    // Remembers what to pay back when the order `order` is confirmed cancelled.
    static void await(const Sys_Gift& gift, const Guid& order);
    // Called with every reply the loading overlay waited for: pays when the hub's order is the
    // awaited one, now cancelled. The fruit goes into the first living row of its code (a new
    // row when there is none), the gift's cost into the gold coins; the member record and the
    // belly store are uploaded.
    static void settle();
    static bool pending() { return pending_.has_value(); }
    static void reset() { pending_.reset(); }

private:
    struct Pending {
        Sys_Gift gift;
        Guid order;
    };
    static std::optional<Pending> pending_;
};
