// The first layout's answers to the orders: no refusal by place, the creature jumping once one
// is accepted, the out tag's sprite coming up.
#include "creature/find_nubu_manager.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"

void find_nubu_manager::answerOrder() {
    if (engine::GameObject* pose = engine::GameObject::find("EatAni")) engine::destroy(pose);
    if (auto prefab = engine::Resources::load<engine::Prefab>("obj/Jump"))
        engine::instantiate(*prefab, transform()->parent());
    if (engine::SpriteRenderer* sprite = SleepSprite.get()) sprite->setEnabled(false);
}

engine::Routine find_nubu_manager::SetOutTag() {
    co_await engine::waitSeconds(4);
    if (engine::GameObject* tag = ui_out_tag.get())
        if (auto* sprite = tag->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
}
