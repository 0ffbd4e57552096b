/*
 * Sets the animator's "Atk" integer to 0 on state entry; bind registers no members.
 */
#include "minigames/NuruAtkJudge.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"

void NuruAtkJudge::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.setInteger("Atk", 0);
}

void NuruAtkJudge::bind(engine::TypeBuilder<NuruAtkJudge>&) {}
