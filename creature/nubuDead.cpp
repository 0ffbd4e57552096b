/*
 * A tap calls nububut by its bound name; the bound nubuIsDead flag alone decides whether the stage
 * opens.
 */
#include "creature/nubuDead.h"

#include "creature/OpenStage.h"
#include "engine/core/Registry.h"

void nubuDead::nububut() {
    if (!nubuIsDead) creature::openStage();
}

void nubuDead::bind(engine::TypeBuilder<nubuDead>& type) {
    type.field("nubuIsDead", &nubuDead::nubuIsDead).method("nububut", &nubuDead::nububut);
}
