#pragma once
// option_but_color: the option menu's button tinted while the menu on "new_option_manager"
// is open, in its own colour otherwise.
#include "engine/core/Component.h"
#include "engine/draw/Color.h"

namespace engine {
template <class T> class TypeBuilder;
}

class option_but_color : public engine::Component {
public:
    static void bind(engine::TypeBuilder<option_but_color>& type);

    engine::Color color;
    engine::Color o_color;

protected:
    void start() override;
    void update() override;
};
