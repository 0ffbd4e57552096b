/*
 * Copies one way per call between AddPos and the second child's position; edit picks the
 * direction.
 */
#include "minigames/RunRun_GizPos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace RunRun {

void GizPos::OnDrawGizmos() {
    engine::Transform* self = transform();
    // child(1) needs this count; with any other, AddPos and the children stay untouched.
    if (self->childCount() != 2) return;
    engine::Transform* first = self->child(0);
    engine::Transform* second = self->child(1);
    if (edit)
        second->setPosition(first->position() + AddPos);
    else
        AddPos = second->position() - first->position();
}

void GizPos::bind(engine::TypeBuilder<GizPos>& type) {
    type.field("AddPos", &GizPos::AddPos).field("edit", &GizPos::edit).method("OnDrawGizmos", &GizPos::OnDrawGizmos);
}

}  // namespace RunRun
