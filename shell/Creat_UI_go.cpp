/*
 * Fires one trigger on the Animator of the referenced object; with no object or no Animator a
 * press does nothing.
 */
#include "shell/Creat_UI_go.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void Creat_UI_go::go() {
    if (auto* animator = Creat_user ? Creat_user->getComponent<engine::Animator>() : nullptr)
        animator->setTrigger("go");
}

void Creat_UI_go::bind(engine::TypeBuilder<Creat_UI_go>& type) {
    type.field("Creat_user", &Creat_UI_go::Creat_user).method("go", &Creat_UI_go::go);
}
