/*
 * Calls BigknightSet_Small on the RunRun2 player as the state is left, and does nothing where the
 * animator has no such component.
 */
#include "minigames/BigKnight.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "minigames/RunRun2_PlayerControl.h"

void BigKnight::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* player = animator.getComponent<RunRun2::PlayerControl>()) player->BigknightSet_Small();
}

void BigKnight::bind(engine::TypeBuilder<BigKnight>&) {}
