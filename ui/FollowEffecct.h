#pragma once
// FollowEffecct: an effect that follows its target and goes 15 s after it starts.
#include "engine/Component.h"
#include "engine/Ref.h"

class FollowEffecct : public engine::Component {
public:
    engine::Ref<engine::GameObject> Target;

protected:
    void start() override;
    void update() override;
};
