#pragma once

#include <string>
#include <vector>

#include "model/DateTime.h"

struct Member_Farm;
struct Member_Farm_Land;
struct Member_Farm_Tool;
struct PlotFields;
struct Sys_Weather_Event;

// Rain into farm water: the catch-up of the rain fallen since a farm's last weather
// update, the tick while it rains, the rain cover, and the wet time of over-watered plots.
class RainWater {
public:
    // Farm water above this is not raised by rain.
    static constexpr double kFull = 200;

    // Water per second of an event; 0 for an event without length.
    static float CalculationRainVelocity(const Sys_Weather_Event& e);
    // Water of the part of the rain interval [w0, w1] outside the cover interval.
    static float JudgeRainStatus(const DateTime& coverStart, const DateTime& coverEnd, const DateTime& w0,
                                 const DateTime& w1, float rate);

    struct Cover {
        bool found = false;
        DateTime start, end;                    // the last cover record's bounds
        std::vector<Member_Farm_Tool> expired;  // taken out of the list: delete them on the server
    };
    // The rain cover of a farm among the placed tools. `coverTools` are the GUID texts of
    // the cover props. An expired cover still reports its bounds, and every record of it is
    // taken out of `tools`.
    static Cover findCover(std::vector<Member_Farm_Tool>& tools, const std::string& farmGuid,
                           const std::vector<std::string>& coverTools, const DateTime& now);

    // Catches a farm up on the rain of its area's events (`farm` null: nothing to add to) and
    // moves its weather time to now; a locked farm is held at 80. Returns the index of the
    // event raining now, or -1.
    static int catchUp(Member_Farm* farm, const std::vector<Sys_Weather_Event>& events, const Cover& cover,
                       const DateTime& now);
    // One 10-second rain tick on a farm.
    static void tick(Member_Farm& farm, const Sys_Weather_Event& e, bool covered, const DateTime& now);

    // Brings the time a farm has been too wet since its last accrual into the planted plots'
    // damage totals (records and objects), and moves the farm's reference time to now.
    static void wetTime(Member_Farm* farm, std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                        const std::vector<PlotFields*>& plots, const DateTime& now);
};
