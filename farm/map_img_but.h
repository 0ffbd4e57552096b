#pragma once
// map_img_but: a card button of the older region-map panel; its mode picks the choose
// operation of map_manager. A press released within 0.3 s is a tap; a longer one is a drag.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class map_manager;

class map_img_but : public engine::Component {
public:
    static void bind(engine::TypeBuilder<map_img_but>& type);

    std::int32_t mode = 0;
    float time = 0;

    void click();
    void touch_down();
    void touch_up();

private:
    void run();
    map_manager* manager() const;
};
