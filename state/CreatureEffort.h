#pragma once

#include <string_view>

struct Member_Farm;
struct Member_Mascot;

// What efforts cost the creature in satiety, and what its watering and fertilising runs
// deliver to the farm.
class CreatureEffort {
public:
    // Satiety −= (100 − vitality) × amount × 0.01, not below 0.
    static void satietyCost(Member_Mascot& m, float amount);
    // The carried water poured into the farm up to a shown water of 80 (none above it).
    static void water(Member_Mascot& m, Member_Farm& farm, float shownWater);
    // The carried fertiliser spread up to a shown fertiliser of 100 (none above it).
    static void fertilise(Member_Mascot& m, Member_Farm& farm, float shownMuck);

    // Great-circle distance in km, rounded to 4 decimals (ties to even).
    static double GetDistance(double lat1, double lon1, double lat2, double lon2);
    // The effort amount of travelling from one area code to another ("tpe", "khh", ...).
    // An area not in the table counts as the first, "tpe"; Changhua is "chw", or "cwh" as its
    // scenes are named.
    static float travelAmount(std::string_view fromArea, std::string_view toArea);
};
