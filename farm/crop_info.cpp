/*
 * Holds the grow animation back until both a time set in start and the start_growing flag allow
 * it.
 */
#include "farm/crop_info.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void crop_info::start() { time = static_cast<float>(engine::Time::time()) + 5; }

void crop_info::update() {
    // If the flag comes late, say after 8 s, the trigger goes out on that frame without another
    // wait.
    if (!start_growing || engine::Time::time() <= time) return;
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("go");
}

void crop_info::set_scale() {
    // The animator is switched off first so that it does not go on driving the scale set next.
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(false);
    transform()->setLocalScale({1, 1, 1});
}

void crop_info::bind(engine::TypeBuilder<crop_info>& type) {
    type.field("start_growing", &crop_info::start_growing).method("set_scale", &crop_info::set_scale);
}
