#pragma once
// battle_prop_get: a prize row of the victory menu ("obj/battle_get"). It waits at scale 0 until
// the menu is in place, then `order` × 0.5 s, and grows to full size.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/menu_isok.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_prop_get : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battle_prop_get>& type);

    static constexpr double kStagger = 0.5;

    std::int32_t order = 0;
    bool startw = false;
    engine::Ref<menu_isok> menu;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine grow();
};
