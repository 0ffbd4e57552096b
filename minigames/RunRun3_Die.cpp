/*
 * Holds the companion still during the death clip, then hands it over to
 * PlayerControl::PlayNuruAni(). Entering saves its position and turns its Animator off, updates
 * put it back there until the clip ends, and leaving turns the Animator on again. Without a
 * PlayerControl or companion, nothing is held or started.
 */
#include "minigames/RunRun3_Die.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "minigames/RunRun3_PlayerControl.h"

namespace RunRun3 {

namespace {

engine::GameObject* companion(engine::Animator& animator, PlayerControl*& player) {
    player = animator.getComponent<PlayerControl>();
    return player ? player->Nuru.get() : nullptr;
}

void animate(engine::GameObject* elf, bool on) {
    if (auto* anim = elf ? elf->getComponent<engine::Animator>() : nullptr) anim->setEnabled(on);
}

}  // namespace

void Die::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    PlayerControl* player = nullptr;
    engine::GameObject* elf = companion(animator, player);
    if (!elf) return;
    NuruPos = elf->transform()->position();
    animate(elf, false);
}

void Die::onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    PlayerControl* player = nullptr;
    engine::GameObject* elf = companion(animator, player);
    if (!elf || PlayerNuru) return;
    elf->transform()->setPosition(NuruPos);
    // normalizedTime reaches 1 when the clip has played through once.
    if (state.normalizedTime < 1) return;
    // Ends the hold above, so the companion can move again while the state lasts.
    PlayerNuru = true;
    player->PlayNuruAni();
}

void Die::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    PlayerControl* player = nullptr;
    animate(companion(animator, player), true);
    PlayerNuru = false;
}

void Die::bind(engine::TypeBuilder<Die>&) {}

}  // namespace RunRun3
