/*
 * Enables the Animator on its own object at start, and does nothing if there is none.
 */
#include "farm/battle_bug_gift.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"

void battle_bug_gift::start() {
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(true);
}

void battle_bug_gift::bind(engine::TypeBuilder<battle_bug_gift>&) {}
