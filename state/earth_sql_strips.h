#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

// The item strips the hub fills: the shop's seed and prop pages, the planting bar, the prop
// bar and the fruit strip of the belly panels.
class earth_sql_strips {
public:
    earth_sql_strips() = delete;

    // The seed page of the shop panel (its item template copied under "itiem_pos").
    static void shop_get_data_2(engine::GameObject& shopPanel);
    // The prop page: the props on sale (st_show 0) with the counts the player holds.
    static void shop_prop_get(engine::GameObject& shopPanel);
    // The planting bar under "seed_club": one bag per held seed.
    static void get_player_seed_data();
    // The prop bar under "prop_club": fills it, or refreshes the counts of items it has.
    static void ui_prop();
    // The living fruit of the store as a strip of the panel (of its "fruit_pos" in the fruit
    // exchange); the number of fruit items made.
    static std::int32_t UI_elf_eat_fruit(engine::GameObject& panel);
    // The first status panel's fruit strip: one item per living belly row, 0.63 world units
    // apart; the fruit they hold go into earth_sql::all_fruit_count.
    static void UI_elf_open();
    // Forgets the seed pictures kept for the planting bar (tests).
    static void reset();
};
