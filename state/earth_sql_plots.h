#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"

class notian_infoPort;
struct PlotFields;

// The hub's plot rules: seeds taken at planting, plot records stored, loaded and cleared,
// raids scheduled, starter seeds, experience, and the dryness bookkeeping. Plots belong to
// the current farm (the hub's mf_gu_id).
class earth_sql_plots {
public:
    earth_sql_plots() = delete;

    // Takes one seed; the count left, or -1 when none was in stock (nothing planted).
    static std::int32_t seed_count_update(const std::string& seedCode);
    static void earth_savedata(PlotFields& plot);
    static void earth_load_data(PlotFields& plot);
    static void earth_update_endTime(PlotFields& plot);
    static void earth_data_clear(const PlotFields& plot);
    static void update_exe(std::int32_t amount);
    static std::int32_t earth_crop();
    // ss_grow_length, ss_harvest_length, ss_wither_length and ss_name of a seed code.
    static bool get_seed_info(const std::string& seedCode, std::int32_t& grow, std::int32_t& harvest,
                              std::int32_t& wither, std::string& name);
    static void seedGift();

    static void write_dry_time(const DateTime& date);
    static void write_wither_loss(std::int32_t loss, std::int32_t number);
    static std::int32_t dry_total_check(std::int32_t number);
    static void write_dry_total(std::int32_t number, float seconds);
    static void update_dry_time(std::int32_t number);
};
