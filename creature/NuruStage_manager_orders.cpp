// The second layout's answers to the orders: refused in the village, the creature flying off
// once one is accepted, the out tag coming up.
#include "creature/NuruStage_manager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "ui/MessageBoxVer002.h"

// True refuses the order. Without a parent or a prefab the order is still refused, just without a
// box to say so.
bool NuruStage_manager::placeRefusal() {
    if (engine::SceneManager::activeName() != "NuTribe") return false;
    engine::Transform* root = transform()->parent();
    auto prefab = root ? engine::Resources::load<engine::Prefab>("Message/MessageBoxVer002") : nullptr;
    if (!prefab) return true;
    engine::GameObject* box = engine::instantiate(*prefab, root);
    if (auto* message = box->getComponent<MessageBoxVer002>()) {
        // There is nothing to decide, so the box loses its cancel button.
        if (engine::GameObject* cancel = message->Cancel.get()) cancel->setActive(false);
        message->ShowText = "在努部落中無法使用喔！";
    }
    // A canvas already on the box is reused and one is added only where it is missing, so the
    // sorting values below always have a target.
    auto* canvas =
        box->getComponent<engine::Canvas>() ? box->getComponent<engine::Canvas>() : box->addComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 400;
    canvas->sortingLayerName = "New Layer";
    return true;
}

// Looked up on each call instead of kept as a flag, so the answer follows the object's presence in
// the scene.
bool NuruStage_manager::musicPlaying() const { return engine::GameObject::find("nubu_music(Clone)") != nullptr; }

void NuruStage_manager::answerOrder() {
    if (engine::GameObject* g = engine::GameObject::find("EatAni")) engine::destroy(g);
    if (engine::GameObject* boss = NuruObj.get())
        if (auto* animator = boss->getComponent<engine::Animator>()) animator->play("飛");
    // SleepSprite is the creature's own renderer, set in get_intimate(). Only the drawing stops;
    // the object itself stays active, with its animator.
    if (engine::SpriteRenderer* sprite = SleepSprite.get()) sprite->setEnabled(false);
}

engine::Routine NuruStage_manager::SetOutTag() {
    co_await engine::waitSeconds(4);
    // Fetched after the four seconds, not before, so a tag that has gone in the meantime simply
    // ends the routine.
    engine::GameObject* tag = ui_out_tag.get();
    if (!tag) co_return;
    // The object is activated before its sprite and animator are used, so that the "go" trigger
    // reaches an active object.
    tag->setActive(true);
    if (auto* sprite = tag->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
    if (auto* animator = tag->getComponent<engine::Animator>()) animator->setTrigger("go");
}
