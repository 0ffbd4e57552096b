#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DateTime.h"
#include "model/Guid.h"

struct Member_Farm;
struct Member_Farm_Tool;
struct Member_Tool;

// Props placed on a farm for some hours (pest catcher, rain cover, sun lamp) and the sun
// lamp, which dries an over-watered farm down to a shown water of 85.
class FarmTools {
public:
    // The code base of a prop code: "prop_1_100" → "prop_1", "prop_11" → "prop_11".
    static std::string name_change(const std::string& code);

    // True when the farm holds a tool of that prop still running at `now`; an expired one
    // left in the list does not count.
    static bool hasTool(const std::vector<Member_Farm_Tool>& tools, const std::string& farmGuid,
                        const std::string& propGuid, const DateTime& now);
    // A timed tool of that prop on the farm from now for `hours`.
    static Member_Farm_Tool place(const std::string& farmGuid, const std::string& propGuid, std::int32_t hours,
                                  const DateTime& now);
    // One from the first stock record of that prop holding any; false when none holds one.
    static bool takeOne(std::vector<Member_Tool>& stock, const std::string& propGuid);

    // What the farm gauge shows of the current farm.
    struct Gauge {
        float real_water = 0;    // the water shown
        float water_value = 0;   // the farm's water as last copied
        float reduce_water = 0;  // used by the crops and not yet booked
        std::int32_t planted = 0;
    };
    enum class LampStep { None, Running, Expired };
    // One step of a lamp. Expired: the farm gets the water still owed taken off and the
    // caller removes the lamp; Running: the caller uploads it.
    static LampStep sunLamp(Member_Farm& farm, Member_Farm_Tool& lamp, const Gauge& gauge, const DateTime& now);
    // The last lamp among the farm's tools, or null. `lampTools` are the lamp props' GUID texts.
    static Member_Farm_Tool* findLamp(std::vector<Member_Farm_Tool>& tools, const std::string& farmGuid,
                                      const std::vector<std::string>& lampTools);
};
