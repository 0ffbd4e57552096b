#pragma once
// RunRun2.AtkItemMove: a thrown shot that lasts 15 s and bursts on the player unless the player
// blocks; the burst, named "EnemyAtk", hurts for 0.3 s.
#include "minigames/RunRun2_ThrownAtk.h"

namespace RunRun2 {

class AtkItemMove : public ThrownAtk {
public:
    static void bind(engine::TypeBuilder<AtkItemMove>& type);

    void onCollisionEnter2D(const engine::Collision2D& c) override;
    void onCollisionStay2D(const engine::Collision2D& c) override;

protected:
    void start() override;
    float throwSpin() const override { return 600; }

private:
    void touchPlayer(const engine::Collision2D& c);
};

}  // namespace RunRun2
