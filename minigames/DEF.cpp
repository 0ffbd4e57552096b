/*
 * Switches the "Shield" child on at state entry and off at exit, both through show.
 */
#include "minigames/DEF.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

void DEF::show(engine::Animator& animator, bool on) {
    // The child is looked up by name just while the reference is empty; a missing child leaves
    // nothing to switch.
    if (!Shield)
        if (engine::Transform* child = animator.transform()->find("Shield")) Shield = child->gameObject();
    if (engine::GameObject* shield = Shield.get()) shield->setActive(on);
}

void DEF::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) { show(animator, true); }
void DEF::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) { show(animator, false); }

void DEF::bind(engine::TypeBuilder<DEF>&) {}
