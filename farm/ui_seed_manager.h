#pragma once
// ui_seed_manager: on "ui_seed_manager"; holds the seed bag template the hub copies into
// the strip, and closes the bar when the grocery shop opens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/ports/ui_seed_managerPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_seed_manager : public engine::Component, public ui_seed_managerPort {
public:
    static void bind(engine::TypeBuilder<ui_seed_manager>& type);

    engine::Ref<engine::GameObject> seed_bag_;

    engine::GameObject* seed_bag() const override { return seed_bag_.get(); }
    // Closes the bar, returns every plot to its normal size and drops the touch controller's
    // selected plot.
    void ui_seed_close();
};
