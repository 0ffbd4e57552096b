#pragma once
// farm_coin_text: the farm-coin counter of the heads-up display. It rolls toward the player's
// farm coins by at most 1000 + 100 + 10 + 1 a frame, so a big payout visibly counts up.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class farm_coin_text : public engine::Component {
public:
    static void bind(engine::TypeBuilder<farm_coin_text>& type);

    std::int32_t Farm_Coin = 0;
    engine::Ref<engine::Text> text;

    // "1,234"; "0" for nothing.
    static std::string format(std::int32_t coins);
    // The value one frame closer to `coins`.
    static std::int32_t rollToward(std::int32_t shown, std::int32_t coins);

protected:
    void start() override;
    void update() override;
};
