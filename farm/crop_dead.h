#pragma once
// crop_dead: added to a harvested crop object; it rises one unit, easing a tenth of the way
// per frame, fades by the frame time and is destroyed once transparent.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/SpriteRenderer.h"

class crop_dead : public engine::Component {
public:
    engine::Vector3 pos;
    engine::Ref<engine::SpriteRenderer> sprite;
    float a = 1;

protected:
    void start() override;
    void update() override;
};
