#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Member_Farm_Land;
struct Member_Mascot;
struct Member_Tool;

// The effects of the props used up at once, their caps, and taking them from the stock.
class PropUse {
public:
    // The code that chooses the effect: a code of 7 or more characters with a digit at
    // index 6 is cut to 7 characters ("prop_1_100" → "prop_1", "prop_13" stays).
    static std::string shortCode(const std::string& code);

    // How many items of a counted prop can still act on the creature; 0 when full.
    static std::int32_t cap(const std::string& shortCode, const Member_Mascot& m, float intimacy);

    static void strPotion(Member_Mascot& m, std::int32_t count);   // "prop_3": satiety
    static void lifePotion(Member_Mascot& m, std::int32_t count);  // "prop_4": health
    static void water(Member_Mascot& m, std::int32_t count);       // "prop_5": carried water
    static void muck(Member_Mascot& m, std::int32_t count);        // "prop_6": carried fertiliser
    static void inherit(Member_Mascot& m);                         // "prop_11": experience back
    // "prop_13": alive again with full health and no intimacy (the fruit comes back apart).
    static void revive(Member_Mascot& m);

    // Items of a prop held over all its stock records.
    static std::int32_t held(const std::vector<Member_Tool>& stock, const std::string& propGuid);
    // Takes `count` items from the prop's records in list order.
    static void take(std::vector<Member_Tool>& stock, const std::string& propGuid, std::int32_t count);

    // The ripening agent: the crop's ripe time moves earlier by value % of its growth length,
    // never before its planting. False when the farm has no record of that plot.
    static bool ripen(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, std::int32_t number,
                      std::int32_t growMinutes, std::int32_t value);
};
