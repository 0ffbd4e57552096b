#pragma once

#include <optional>
#include <vector>

#include "model/Member_HouseSkin.h"
#include "model/Member_House_Item.h"
#include "model/Member_Item.h"

// The village's records of the player (`NuTripe.GetPlayerData`); an empty optional is unset.
class NuTripeGetPlayerDataPort {
public:
    virtual ~NuTripeGetPlayerDataPort() = default;
    virtual std::optional<Member_Item>& M_Item() = 0;
    virtual std::optional<std::vector<Member_HouseSkin>>& M_HouseSkin() = 0;
    virtual std::optional<std::vector<Member_House_Item>>& M_House_Items() = 0;
};
