/*
 * Eases scale and local position toward the public goals while GoMove is set; nothing here clears
 * it, so the easing holds the pose afterwards.
 */
#include "creature/FindNubuBossMove.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/Easing.h"

void FindNubuBossMove::update() {
    engine::Transform* t = transform();
    // Measured before the GoMove test and before the move: from a distance of 1, dis reads 1 while
    // the creature already stands at 0.7.
    dis = engine::Vector3::distance(t->localPosition(), LocalPos);
    if (!GoMove) return;
    t->setLocalScale(ui::easeToward(t->localScale(), Scale, 0.3f));
    t->setLocalPosition(ui::easeToward(t->localPosition(), LocalPos, 0.3f));
}

void FindNubuBossMove::setTrigger(const std::string& trigger) {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

void FindNubuBossMove::bind(engine::TypeBuilder<FindNubuBossMove>& type) {
    type.field("Scale", &FindNubuBossMove::Scale)
        .field("LocalPos", &FindNubuBossMove::LocalPos)
        .field("GoMove", &FindNubuBossMove::GoMove);
}
