#pragma once
// waring_in_earth_info (on a warning sign's button, two levels below the sign): the button
// shows while its sign shows, and a touch opens the panel that explains the warning.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
template <class T> class TypeBuilder;
}

class eartn_info_wearing;

class waring_in_earth_info : public engine::Component {
public:
    static void bind(engine::TypeBuilder<waring_in_earth_info>& type);

    engine::Ref<engine::Image> img;
    engine::Ref<engine::SpriteRenderer> sprr;
    engine::Ref<eartn_info_wearing> eartn_;

    void get_mess();

protected:
    void start() override;
    void update() override;
};
