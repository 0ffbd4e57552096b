#pragma once
// error_login: a pop panel that grows in from nothing to its start scale and squeezes to
// `size` × that scale while `touch` is set (the log-in error panel and its kin).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "engine/ui/Image.h"

namespace engine {
template <class T> class TypeBuilder;
}

class error_login : public engine::Component {
public:
    static void bind(engine::TypeBuilder<error_login>& type);

    bool touch = false;
    float speed = 0.7f;
    float size = 0.8f;
    engine::Vector3 o_size;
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
