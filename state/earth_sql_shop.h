#pragma once

#include <cstdint>
#include <string>

// The hub's coins and purchases. A purchase checks the catalogue row, the price's currency
// and the coins before anything changes, then charges and grants together and asks the server
// for the same purchase, whose answer brings the balances and stock as the server keeps them;
// one that cannot be granted takes nothing and says so.
class earth_sql_shop {
public:
    earth_sql_shop() = delete;

    static constexpr const char* kRefusal = "購買失敗";

    static void get_coin(std::int32_t& gold, std::int32_t& farmCoin);
    static void reduce_coin(std::int32_t gold, std::int32_t farmCoin);
    static void updata_coin(std::int32_t coin, std::int32_t which);
    enum class Exchanged { Done, NoCount, TooFewGold, TooManyFarmCoins };
    static constexpr std::int32_t kFarmCoinsPerGold = 13;
    // `gold` gold coins for 13 farm coins each, from the balances as they are now; the server
    // is asked for the same exchange and its answer brings both balances as it keeps them.
    static Exchanged exchange_coin(std::int32_t gold);
    // `count` seeds (10 per pack) or props for `cost` coins of the row's currency.
    static bool buy_seed(const std::string& seedName, std::int32_t count, std::int32_t cost);
    static bool buy_prop(const std::string& propName, std::int32_t count, std::int32_t cost);
    static bool output_seed_info(const std::string& seedName, std::int32_t& grow, std::int32_t& harvest,
                                 std::int32_t& wither, std::int32_t& harvestCount);
    static std::string name_get_code(const std::string& seedName);
    static bool prop_description(const std::string& propName, std::string& text);

private:
    static void refuse();
};
