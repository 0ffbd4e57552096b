#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PlotFields;

// The hub's raid and battle records and the reward draws over the prop catalogue.
class earth_sql_battle {
public:
    earth_sql_battle() = delete;

    // Removes the raid named by the hub's event_guid (or the given GUID) and deletes it on
    // the server at once, even when none matched.
    static void delete_event();
    static void delete_event_in_map(const std::string& raidGuid);
    static void battle_elf_hp_reduce(float damage);
    static void battle_bug_steal_crop(const PlotFields& battlePlot);
    // The daily spin's capsule: draws a prize and hands it to the prize display.
    static void Get_tool_data();
    // One capsule prize of that prop code: stock, member and farms uploaded.
    static void get_prop(const std::string& propCode);
    // 1 … 4 battle prize codes (none when the battle pool is empty).
    static std::vector<std::string> battle_get();
    // A battle's farm-coin prize onto the member record, uploaded.
    static void battle_update_coin(std::int32_t coin);
    static void battle_get_prop(const std::string& propName, std::int32_t count);

private:
    static void deleteRaids(const std::string& raidGuid);
};
