#pragma once

#include <string>
#include <vector>

#include "model/Guid.h"
#include "model/Sys_Gift_Order.h"

// What this device knows of its exchange orders beyond the server's record, kept in the
// key-value save store so that it survives a restart: the orders whose draw was won and paid
// but whose delivery form was not completed (their form can be opened again), and the orders
// whose lost draw's status-6 write the server has not confirmed yet (written again).
class GiftOrderBook {
public:
    GiftOrderBook() = delete;

    static void markPaid(const Sys_Gift_Order& order);
    static bool isPaid(const Guid& order);
    // The paid orders whose form was not completed, as they were when paid (status 1).
    static std::vector<Sys_Gift_Order> paidOrders();
    static void markLost(const Sys_Gift_Order& order);
    static std::vector<Sys_Gift_Order> lostOrders();
    // Called with every accepted order write (the hub's order is the stored one): a paid order
    // that is now submitted or cancelled, and a lost order now at status 6, are forgotten.
    static void settle(const Sys_Gift_Order& accepted);

    static constexpr const char* kPaidEntry = "GiftOrders?tag=paid";
    static constexpr const char* kLostEntry = "GiftOrders?tag=lost";
};
