#pragma once
// FindNubuBossMove (on the stage creature "find_nubu_boss"): once a tab of the stage opens,
// eases the creature to its small pose, 0.3 of the way a frame; the stage reads `dis` and
// takes a distance below 0.4 as arrived. Others set the creature's animation triggers through it.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "state/ports/find_nubu_bossPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class FindNubuBossMove : public engine::Component, public find_nubu_bossPort {
public:
    static void bind(engine::TypeBuilder<FindNubuBossMove>& type);

    engine::Vector3 Scale;
    engine::Vector3 LocalPos;
    bool GoMove = false;
    // Distance of the local position from LocalPos at the start of this frame.
    float dis = 0;

    void setTrigger(const std::string& trigger) override;

protected:
    void update() override;
};
