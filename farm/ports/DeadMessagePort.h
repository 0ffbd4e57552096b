#pragma once
// The creature's death-in-battle notice "ui/BattleDeadMessage": the fatal raid it tells of, set
// right after the notice is created.
#include "model/Member_Farm_Event.h"

class DeadMessagePort {
public:
    virtual ~DeadMessagePort() = default;
    virtual void setBattleInfo(const Member_Farm_Event& raid) = 0;
};
