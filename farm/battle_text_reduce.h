#pragma once
// battle_text_reduce: the label of a fruit the pest took; it rises 7 units, fading out, and is
// removed once nearly clear.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_text_reduce : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battle_text_reduce>& type);

    engine::Vector3 pos;
    engine::Ref<engine::SpriteRenderer> spr;
    float x = 1;

protected:
    void start() override;
    void update() override;
};
