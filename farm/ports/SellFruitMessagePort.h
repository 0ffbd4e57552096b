#pragma once
#include "model/SeedDataTemp.h"

// The sell dialog "ui/SellFruitMessage_v2" as a market row opens it.
class SellFruitMessagePort {
public:
    virtual ~SellFruitMessagePort() = default;
    // The row to sell from; its Count is the number the player holds.
    virtual void setData(const SeedDataTemp& row) = 0;
};
