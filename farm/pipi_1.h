#pragma once
// pipi_1: mirrors an object with a sprite it follows: its own sprite takes the followed
// sprite's horizontal flip, and while that sprite is flipped the object stands mirrored
// about its parent's vertical axis.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}

class pipi_1 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<pipi_1>& type);

    engine::Ref<engine::SpriteRenderer> FlipWith;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Vector3 GetVector;
    bool NotUseSprite = false;

protected:
    void start() override;
    void update() override;
};
