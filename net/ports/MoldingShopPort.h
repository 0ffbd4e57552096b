#pragma once

#include <vector>

#include "model/Sys_Mascot_Skin.h"

// The skin shop's creature-skin catalogue (`MoldingShop.Mascot_Skins`).
class MoldingShopPort {
public:
    virtual ~MoldingShopPort() = default;
    virtual std::vector<Sys_Mascot_Skin>& Mascot_Skins() = 0;
};
