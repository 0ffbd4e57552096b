#pragma once
// KeyTip: the key tip over a locked farm ("ui/KeyTip"): the player's keys left and the button
// that asks the field lock to unlock the farm with one.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class KeyTip : public engine::Component {
public:
    static void bind(engine::TypeBuilder<KeyTip>& type);

    engine::Ref<engine::Text> KeyCount;

    void PressKey();
    // Keys earned and not used, from the player's key record (0 without one).
    static std::int32_t keysLeft();

protected:
    void start() override;
};
