#pragma once
// sprr_get_size: a sprite-size probe that logs its sprite's size in pixels once a second while
// the diagnostic switch is on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"

class sprr_get_size : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    float time = 0;

protected:
    void start() override;
    void update() override;
};
