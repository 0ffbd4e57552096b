#pragma once

#include <string>

#include "model/DateTime.h"

// The hub's timed farm tools: placing one, taking the prop from the stock, the slots of
// the farm's display, and the sun lamp.
class earth_sql_tools {
public:
    earth_sql_tools() = delete;

    // Places a tool of that prop on the current farm; false when one is still running there (or
    // the catalogue has no such prop).
    static bool write_tool_time(const std::string& propGuid);
    static void reduce_tool(const std::string& propCode);
    static void check_light_prop_v2();
    static void check_farm_tool_status();
    static void stgu_to_st_name(const std::string& propGuid, const DateTime& end);
    static std::string name_change(const std::string& code);
};
