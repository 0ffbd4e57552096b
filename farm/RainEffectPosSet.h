#pragma once
// RainEffectPosSet: an effect that stays on the same side of a sprite that turns left or right:
// mirrored in x (and brought to depth 0) while the sprite is flipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}

class RainEffectPosSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<RainEffectPosSet>& type);

    engine::Ref<engine::SpriteRenderer> filpWith;
    engine::Vector3 pos;

protected:
    void start() override;
    void update() override;
};
