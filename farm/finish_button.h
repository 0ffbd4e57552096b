#pragma once
// finish_button: the button that leaves the victory menu. Hidden (scale 0) until the menu is in
// place and 0.7 s per prize row after that, so that it shows after the last row began to grow;
// with no prize at all it shows as soon as the menu is in place.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "ui/button_ani_public.h"
#include "ui/menu_isok.h"

namespace engine {
template <class T> class TypeBuilder;
}

class finish_button : public engine::Component {
public:
    static void bind(engine::TypeBuilder<finish_button>& type);

    static constexpr float kPerRow = 0.7f;

    float get_time = 0;
    std::int32_t get_prop_i = 0;
    engine::Vector3 o_size;
    bool ok = false;
    engine::Ref<button_ani_public> button;
    engine::Ref<menu_isok> menu;

protected:
    void start() override;
    void update() override;

private:
    bool shown = false;
};
