#pragma once
// play_ani: plays its legacy animation when it starts.
#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class play_ani : public engine::Component {
public:
    static void bind(engine::TypeBuilder<play_ani>& type);

    engine::Ref<engine::Animation> ani;

protected:
    void start() override;
};
