#pragma once
// ShopUI_bianbianSet: a strip of a shop panel that the player drags sideways while the panel
// is open; let go, it springs back inside its limits (0.3 of the way a frame on each side it
// has passed).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class lerp_move_ani_public;

class ShopUI_bianbianSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ShopUI_bianbianSet>& type);

    float Max_x = 0;
    float Min_x = 0;
    float Max_y = 0;
    float Min_y = 0;
    engine::Ref<lerp_move_ani_public> lerp_;
    bool touch = false;

    void TouchDown() { touch = true; }
    void TouchUp() { touch = false; }

protected:
    void update() override;

private:
    void springBack();
};
