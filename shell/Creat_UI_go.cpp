#include "shell/Creat_UI_go.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

void Creat_UI_go::go() {
    if (auto* animator = Creat_user ? Creat_user->getComponent<engine::Animator>() : nullptr)
        animator->setTrigger("go");
}
