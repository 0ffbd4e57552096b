#pragma once
// RunRun2.GrassAtk: a thrown shot that stops spinning when it lands and is gone 0.5 s later;
// the scene may set FallDown to fade it out over 3 s.
#include "engine/core/Ref.h"
#include "minigames/RunRun2_ThrownAtk.h"

namespace engine {
class SpriteRenderer;
}

namespace RunRun2 {

class GrassAtk : public ThrownAtk {
public:
    static void bind(engine::TypeBuilder<GrassAtk>& type);

    engine::Ref<engine::SpriteRenderer> GetRenderer;
    bool FallDown = false;
    bool once = false;

    void onCollisionEnter2D(const engine::Collision2D& c) override;

protected:
    void start() override;
    void update() override;
};

}  // namespace RunRun2
