#pragma once
// sickle_setpos: places the sickle button for tall screens when it starts.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class sickle_setpos : public engine::Component {
public:
    engine::Vector3 pos;
    engine::Ref<engine::Animator> UI_seed;

protected:
    void start() override;
};
