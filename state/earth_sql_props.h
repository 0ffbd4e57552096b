#pragma once

#include <cstdint>
#include <string>

// The hub's props used up at once: their effects on the creature, its fruit and the plots,
// and taking them from the in-memory stock (the local table follows it when the server
// confirms the upload).
class earth_sql_props {
public:
    earth_sql_props() = delete;

    // Counted use: applies at most what the creature can take and the stock holds; returns
    // the count used and taken.
    static std::int32_t judge_prop_use(const std::string& code, std::int32_t count);
    // Single use from a prop button.
    static void judge_prop_use(const std::string& code);
    // The ripening agent on a plot of the current farm.
    static void check_use_prop_1(const std::string& code, std::int32_t plotNumber);

    static void use_StrPotion(std::int32_t count);
    static void use_LifePotion(std::int32_t count);
    static void use_BottonOfWater(std::int32_t count);
    static void use_BagOfMuck(std::int32_t count);
    static void use_Prop9(std::int32_t count);
    static void use_prop_11();
    static void use_prop_12();
    static void use_prop_13();
    static void updateUI();

private:
    static bool onErrand();
    static float intimacy();
    static void carried(std::int32_t count, bool water);
};
