#pragma once
// KeyTip: the key tip over a locked farm ("ui/KeyTip"): the player's keys left and the button
// that asks the field lock to unlock the farm with one.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class KeyTip : public engine::Component {
public:
    engine::Ref<engine::Text> KeyCount;

    void PressKey();
    // Keys earned and not used, from the player's key record (0 without one).
    static std::int32_t keysLeft();

protected:
    void start() override;
};
