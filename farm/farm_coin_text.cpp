/*
 * Keeps a displayed number chasing the member record's farm coins. start() copies the current
 * value, so nothing rolls on load; each update() then moves Farm_Coin one step and writes it out
 * formatted.
 */
#include "farm/farm_coin_text.h"

#include <cstdlib>

#include "engine/core/Registry.h"
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"

void farm_coin_text::start() {
    if (!text) text = getComponent<engine::Text>();
    Farm_Coin = HubContext::member().mbr_farm_coin;
}

void farm_coin_text::update() {
    Farm_Coin = rollToward(Farm_Coin, HubContext::member().mbr_farm_coin);
    if (engine::Text* t = text.get()) t->text = format(Farm_Coin);
}

std::int32_t farm_coin_text::rollToward(std::int32_t shown, std::int32_t coins) {
    // The difference of two 32-bit values may not fit in 32 bits.
    std::int64_t rest = static_cast<std::int64_t>(coins) - shown;
    if (rest == 0) return shown;
    const std::int64_t sign = rest > 0 ? 1 : -1;
    rest = std::llabs(rest);
    std::int64_t value = shown;
    // Each step is used at most once per call and only if it fits, so the value never overshoots:
    // 0 toward 1234 gives 1111, 1222, 1233, 1234.
    for (std::int64_t step : {1000, 100, 10}) {
        if (rest >= step) {
            value += sign * step;
            rest -= step;
        }
    }
    if (rest > 0) value += sign;
    return static_cast<std::int32_t>(value);
}

std::string farm_coin_text::format(std::int32_t coins) {
    const bool negative = coins < 0;
    // Widened before negating, as the lowest 32-bit value has no positive counterpart.
    std::string digits = std::to_string(negative ? -static_cast<std::int64_t>(coins) : coins);
    if (coins == 0) return "0";
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return negative ? "-" + out : out;
}

void farm_coin_text::bind(engine::TypeBuilder<farm_coin_text>& type) {
    type.field("Farm_Coin", &farm_coin_text::Farm_Coin).field("text", &farm_coin_text::text);
}
