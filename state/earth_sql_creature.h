#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/Sys_Mascot.h"
#include "state/CreatureDecay.h"

// The hub's creature rules: needs and their decay, efforts, the belly store, levels,
// errands and the new creature after a death. The creature is element 0 of pubMemberMascot.
class earth_sql_creature {
public:
    earth_sql_creature() = delete;

    // Decay since the last update (starvation included), then the creature is uploaded.
    static void check_str_auto_reduce();
    // An effort's satiety cost; mode 2 waters and mode 3 fertilises the current farm.
    static void reduce_nubu_energy(float amount, int mode);
    // The satiety cost of travelling from the shown map's area to another area.
    static void change_map_reduce_str(const std::string& targetArea);
    static double GetDistance(double lat1, double lon1, double lat2, double lon2);
    static void NubuDeadLostFruit();
    // Killed by a pest, in a raid while away or in the battle scene alike: no hit points, the
    // time of death, the belly's fruit dead and the cause kept on the device.
    static void NubuKilledByBug();
    static void update_belly(const std::string& seedCode, std::int32_t count);
    static bool BellyHaveSpace();
    static float get_intimate();
    static void update_intimate(float intimacy);
    static void get_mascot_inf_for_eat(std::int32_t& hp, std::int32_t& satiety, float& vitality);
    // ss_feed of the first seed of that name; false when none has it.
    static bool get_fruit_feed_value(const std::string& fruitName, std::int32_t& feed);
    // The living fruit of that code in the belly.
    static std::int32_t living_fruit_count(const std::string& fruitCode);
    // A feed: `eaten` fruit taken from the living row of that code and the creature's new
    // satiety and health; false, and nothing changed, when the row holds fewer.
    static bool reduce_fruit_count_feed(const std::string& fruitCode, std::int32_t eaten, std::int32_t satiety,
                                        float hp);
    // Developer tools on the local table only.
    static void reset_intimate();
    static void reduce_elf_eat();

    static std::int32_t ExeJudge(std::int32_t level);
    static std::int32_t NubuLV();
    static std::int32_t NubuLV(std::int32_t& rest, std::int32_t& next);
    static void check_save_water_muck(std::int32_t& water, std::int32_t& muck);
    static bool order_go_find_water();
    static bool order_go_find_muck();
    static void getNewNubu();
    static std::int32_t GetSleepProbability(const std::string& code);
    static std::optional<Sys_Mascot> GetSysMascot();
    static std::string GetStyle(const std::string& code);

    static CreatureDecay& decay();

private:
    static bool orderErrand(std::int32_t mission);
    static std::optional<Sys_Mascot> kind(const std::string& code);
    static void runOnTable(const std::string& sql);
};
