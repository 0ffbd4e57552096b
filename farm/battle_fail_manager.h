#pragma once
// battle_fail_manager: the loss panel "ui/Fail_UI" (its child "finish_manager"): the fruit the
// pest took in this battle, and the fallen creature when that is how the battle was lost.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_fail_manager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battle_fail_manager>& type);

    engine::Ref<engine::Text> fruitCount;
    engine::Ref<engine::Text> failText;
    // The creature's picture (an interface image: the panel is on a screen canvas).
    engine::Ref<engine::Image> nubu;

protected:
    void start() override;
};
