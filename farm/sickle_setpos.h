#pragma once
// sickle_setpos: places the sickle button for tall screens when it starts.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/animation/Animator.h"

class sickle_setpos : public engine::Component {
public:
    engine::Vector3 pos;
    engine::Ref<engine::Animator> UI_seed;

protected:
    void start() override;
};
