#pragma once
// play_ani: plays its legacy animation when it starts.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animation.h"

class play_ani : public engine::Component {
public:
    engine::Ref<engine::Animation> ani;

protected:
    void start() override;
};
