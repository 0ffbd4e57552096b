/*
 * Turns the progress of an animator state into one call on the Enemy_1 above the animator, with
 * `atk` as the latch between enter and update.
 */
#include "minigames/RunRun2_EnemyAtk.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "minigames/RunRun2_Enemy_1.h"

namespace RunRun2 {

void EnemyAtk::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    (void)animator;
    (void)state;
    atk = false;
}

void EnemyAtk::onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    // A normalized time of 1 is one full pass of the clip.
    if (state.normalizedTime <= 1 || atk) return;
    // Set before the search, so a missing shooter is not looked for again each frame.
    atk = true;
    Enemy_1* shooter = animator.getComponentInParent<Enemy_1>();
    if (!shooter) return;
    if (GetAtk == AtkType::Wood)
        shooter->Wood_InsAtk();
    else if (GetAtk == AtkType::Grass)
        shooter->Grass_InsAtk();
}

void EnemyAtk::bind(engine::TypeBuilder<EnemyAtk>& type) { type.field("GetAtk", &EnemyAtk::GetAtk); }

}  // namespace RunRun2
