/*
 * Ties a 3D collider to its engine's Physics3D: enabling adds it to the list that ray casts walk,
 * and disabling takes it out.
 */
#include "engine/physics/Collider3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Physics3D.h"

namespace engine {

void Collider3D::onEnable() { Physics3D::of(*gameObject()->engine()).add(*this); }

void Collider3D::onDisable() {
    if (Physics3D* p = Physics3D::find(*gameObject()->engine())) p->remove(*this);
}

void Collider3D::bind(TypeBuilder<Collider3D>& type) {
    type.field("center", &Collider3D::center).field("isTrigger", &Collider3D::isTrigger);
}

}  // namespace engine
