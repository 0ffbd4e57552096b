#pragma once
// SaveBattleProp: one fight of a battle report with the names of the prizes drawn for it, in
// draw order, brackets full width (none for a lost fight).
#include <string>
#include <vector>

#include "model/Member_Farm_Event.h"

struct SaveBattleProp {
    Member_Farm_Event _Event;
    std::vector<std::string> PropName;
};
