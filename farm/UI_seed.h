#pragma once
// UI_seed: the seed bar panel. Its animator's flag "chose" is true while the bar is open;
// the block over the bar shows while every plot is planted.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UI_seed : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_seed>& type);

    engine::Ref<engine::GameObject> ImgBlock;
    engine::Ref<engine::Animator> ani;

    // A touch released on the bar closes it.
    void TouchUp();

protected:
    void start() override;
    void update() override;
};
