#pragma once
// RunRun2.WoodAtk: a shot that flies along x, slowly at first and fast after a delay of 0.5 to
// 1 s.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun2 {

class WoodAtk : public engine::Component {
public:
    static void bind(engine::TypeBuilder<WoodAtk>& type);

    float Speed = -8;
    float StarSpeed = -2;
    bool Move = false;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine delay();
};

}  // namespace RunRun2
