#pragma once
// ui_message: the pop panel of the message boxes. Its scale eases toward size2 while `touch`
// is set and toward size1 otherwise; with change_color its image takes `color` while set.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "engine/ui/Image.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_message : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_message>& type);

    bool touch = false;
    float speed = 0.7f;
    engine::Vector3 size1;
    engine::Vector3 size2{1, 1, 1};
    bool change_color = false;
    engine::Color color;
    engine::Color o_color;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::GameObject> Color_target;

    void touch_pro();
    void sound_play();
    void music_lis();

protected:
    void start() override;
    void update() override;
};
