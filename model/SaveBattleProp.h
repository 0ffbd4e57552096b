#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Member_Farm_Event.h"

// One reported pest battle and the names of the props it won.
struct SaveBattleProp {
    std::optional<Member_Farm_Event> _Event;
    std::vector<std::string> PropName;
};
