#pragma once
// RunRun2.IronAtk: a thrown shot that bounces once off the ground with a second throw and is
// gone 0.5 s after it lands again.
#include "minigames/RunRun2_ThrownAtk.h"

namespace RunRun2 {

class IronAtk : public ThrownAtk {
public:
    static void bind(engine::TypeBuilder<IronAtk>& type);

    float LeftRigMin2 = -250, LeftRigMax2 = -150;
    float UpRigMin2 = 300, UpRigMax2 = 400;
    bool firstEnter = true;

    void onCollisionEnter2D(const engine::Collision2D& c) override;
};

}  // namespace RunRun2
