#pragma once
// FollowEffecct: an effect that follows its target and goes 15 s after it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class FollowEffecct : public engine::Component {
public:
    static void bind(engine::TypeBuilder<FollowEffecct>& type);

    engine::Ref<engine::GameObject> Target;

protected:
    void start() override;
    void update() override;
};
