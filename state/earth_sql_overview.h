#pragma once

#include <string>

// The region map's view of a farm: its soil charged up to now.
class earth_sql_overview {
public:
    earth_sql_overview() = delete;
    // False with both outputs 0 when the player has no farm on the map.
    static bool UpdateNotianInfo(const std::string& mapCode, float& muck, float& water);
};
