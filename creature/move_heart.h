#pragma once
// move_heart (the stroke heart "obj/heart"): drifts up and to one side while it fades, and
// removes itself once it is transparent (2 s from full colour).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class move_heart : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;
    // Sideways speed, world units per second.
    float x = 0;

protected:
    void start() override;
    void update() override;
};
