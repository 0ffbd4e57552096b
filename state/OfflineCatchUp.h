#pragma once

#include <string>
#include <vector>

#include "model/DateTime.h"

struct Member_Farm;
struct Member_Farm_Land;

// The soil use of a farm's growing crops since it was last charged (also while the game
// was closed or another map was shown), as the region map shows it.
class OfflineCatchUp {
public:
    // Charges the first farm on the map; false with both outputs 0 when there is none.
    static bool UpdateNotianInfo(std::vector<Member_Farm>& farms, const std::vector<Member_Farm_Land>& lands,
                                 const std::string& mapCode, const DateTime& now, float& muck, float& water);
    // Charges one farm: water 1 and fertiliser 0.5 per hour per growing plot.
    static void charge(Member_Farm& farm, const std::vector<Member_Farm_Land>& lands, const DateTime& now, float& muck,
                       float& water);
};
