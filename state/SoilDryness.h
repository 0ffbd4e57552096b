#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DateTime.h"

struct Member_Farm;
struct Member_Farm_Land;

// The dryness bookkeeping of a farm's plots, so that it survives a scene change or a restart.
// Records are those of the current farm (by the text of its GUID) and of the plot number.
class SoilDryness {
public:
    static void write_dry_time(std::vector<Member_Farm>& farms, const std::string& farmGuid, const DateTime& date);
    // Sets the plot's weather loss and starts its dry stretch; false when it has no record.
    static bool write_wither_loss(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, std::int32_t loss,
                                  std::int32_t number, const DateTime& now);
    // Whole seconds of dryness: the stored total plus the time since the stretch began
    // (none when the stretch was never stamped).
    static std::int32_t dry_total_check(const std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                                        std::int32_t number, const DateTime& now);
    static void write_dry_total(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, std::int32_t number,
                                float seconds);
    static void update_dry_time(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, std::int32_t number,
                                const DateTime& now);
};
