#pragma once

#include <vector>

#include "model/Sys_Gift_Order.h"

// The exchange order list "ui/GetOrderMain".
class GetOrderMainPort {
public:
    virtual ~GetOrderMainPort() = default;
    virtual void setSys_Gift_Orders(const std::vector<Sys_Gift_Order>& orders) = 0;
};
