#pragma once
// gold_coin_text: the gold counter. It rolls toward the player's gold coins in the same steps
// as the farm-coin counter, so a change made anywhere is counted up or down within a few frames.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class gold_coin_text : public engine::Component {
public:
    static void bind(engine::TypeBuilder<gold_coin_text>& type);

    std::int32_t gold_Coin = 0;
    engine::Ref<engine::Text> text;

protected:
    void awake() override;
    void update() override;
};
