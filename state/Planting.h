#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DateTime.h"
#include "model/Guid.h"

struct Member_Farm;
struct Member_Farm_Event;
struct Member_Farm_Land;
struct Member_Seed;
struct PlotFields;
struct Sys_Seed;
namespace engine {
class Random;
}

// Plots and their records: a seed taken at planting, a planted plot stored, loaded and
// cleared, the pest raid of a new crop, and the starter seeds.
class Planting {
public:
    // Takes one seed of that code from the first stock record holding one. The count left in
    // that record, or -1 when there was none to take.
    static std::int32_t takeSeed(std::vector<Member_Seed>& stock, const std::vector<Sys_Seed>& catalogue,
                                 const std::string& seedCode);
    // Planting costs the farm 1 water and 1 fertiliser, neither going below 0.
    static void plantingCost(Member_Farm& farm);

    // Copies a planted plot into its record of the farm, or a new record.
    static void store(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, const PlotFields& plot);
    // The plot's planted record into the object; false (object unchanged) when there is none.
    static bool load(const std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, PlotFields& plot);
    // The record's ripe time into the object; false when the plot has no record.
    static bool loadEndTime(const std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, PlotFields& plot);
    // Clears the plot's record after the harvest; false when it has none.
    static bool clear(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, std::int32_t number);

    // A raid on the new crop when the farm has fewer than 4 pending and a draw of 0 … 100
    // is at most the seed's pest chance: it arrives 0 … 1439 minutes after the crop ripens
    // and leaves 30 minutes later. True when one was added.
    static bool scheduleRaid(std::vector<Member_Farm_Event>& raids, const std::string& farmGuid,
                             std::int32_t pestChance, const DateTime& ripe, const DateTime& now,
                             engine::Random& random);

    // Planted plot objects.
    static std::int32_t crops(const std::vector<PlotFields*>& plots);

    // The starter seeds: 50 of "柳丁" when the stock holds exactly one record. True when given.
    static bool seedGift(std::vector<Member_Seed>& stock, const std::vector<Sys_Seed>& catalogue, const Guid& owner);

private:
    static Member_Farm_Land* find(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                                  std::int32_t number);
};
