#pragma once
// GoostGold: what the farm's seasonal pickups may still pay today, copied from the device's
// record by an event maker and written back there on every spend. The rare gold and bean steps
// that ghosts and snowflakes share live here too.
#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "model/Guid.h"

namespace engine {
class GameObject;
}

class GoostGold {
public:
    GoostGold() = delete;

    static bool GetGoostGold;
    static std::int32_t Farm_CoinGet;
    static std::int32_t Bat_CoinGet;
    static std::int32_t Mummy_CoinGet;
    static std::int32_t Pumpkin_Time;

    // The gold flag and the bean budgets of ghosts and bats.
    static void loadPickupBudgets();
    // All five.
    static void loadAll();

    // One draw in 0..100; below 3 and while today's gold is unpaid it pays 1 gold (uploaded at
    // once) and announces it with `goldPanel` under "main_canvas". True when it paid.
    static bool payRareGold(const engine::GameObject* goldPanel);
    // One bean from `Farm_CoinGet` with a flying `beanIcon` from `from`; false when spent out.
    static bool payBean(engine::Vector3 from, const engine::GameObject* beanIcon);
    // Gold first, else a bean; never both.
    static void payPickup(engine::Vector3 from, const engine::GameObject* goldPanel,
                          const engine::GameObject* beanIcon);
    // A grant kept in memory goes to the server with the hub's next delayed upload.
    static void markForUpload();
    // Asks the server for a pickup from the day's budgets it keeps: `count` coins of the currency
    // `unit` (1 gold, 2 beans), or with unit 0 one prop `prop` into the stock record `stock`. Its
    // answer's balances and stock replace the game's.
    static void claim(std::int32_t unit, std::int32_t count, const std::string& prop = {}, const Guid& stock = {});
    // A flying bean icon from `from` to the bean counter.
    static void flyBean(engine::Vector3 from, const engine::GameObject* beanIcon);

    static void reset();
};
