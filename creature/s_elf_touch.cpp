/*
 * Opens a stage from a prefab under the main canvas and hides whichever sprite stands for the
 * creature at that moment. start() loads the prefab and finds the body sprite in advance,
 * s_elf_touch__() does the opening, and update() separately keeps this object's facing matched to
 * the movement target.
 */
#include "creature/s_elf_touch.h"

#include "creature/Facing.h"
#include "creature/s_elf_AI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/find_nubu_managerPort.h"

namespace {
constexpr const char* kStage = "ui/find_nubuV2";
}

void s_elf_touch::start() {
    find_nubu_ui = engine::Resources::load<engine::Prefab>(kStage);
    s_elf_rig_target_MX = engine::GameObject::find("s_elf_rig_target_MX");
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d"))
        elf_v7_3d = body->getComponent<engine::SpriteRenderer>();
}

void s_elf_touch::update() { creature::mirrorFacing(transform(), s_elf_rig_target_MX.get()); }

void s_elf_touch::s_elf_touch__() {
    // Tries the load again in case the one in start() gave nothing.
    if (!find_nubu_ui) find_nubu_ui = engine::Resources::load<engine::Prefab>(kStage);
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    // Leaving here comes before any sprite is touched, so the creature stays in view when the
    // stage cannot be opened.
    if (!find_nubu_ui || !canvas) {
        engine::Log::error("creature stage: ", kStage, find_nubu_ui ? " has no main_canvas" : " is missing");
        return;
    }
    engine::GameObject* stage = engine::instantiate(*find_nubu_ui, canvas->transform());
    if (!stage) return;
    stage->transform()->setLocalPosition({360, 0, 0});
    Lerp_Move_ = stage->getComponent<lerp_move_ani_public>();
    // The lookup yields the port interface, so a cast is needed to keep it as a component; the
    // result is null if the object is not one.
    if (engine::Transform* manager = stage->transform()->find("find_nubu_manager"))
        Find_Nubu_ = dynamic_cast<engine::Component*>(manager->gameObject()->getComponent<find_nubu_managerPort>());
    if (lerp_move_ani_public* slide = Lerp_Move_.get()) slide->set_go_move();

    engine::GameObject* creature = engine::GameObject::find("s_elf");
    const s_elf_AI* ai = creature ? creature->getComponent<s_elf_AI>() : nullptr;
    // The body sprite is the default, also when no s_elf_AI is found. SitDown or Sleep replaces it
    // with that rest sprite, and if the replacement is empty nothing is hidden, as there is no
    // return to the body.
    engine::SpriteRenderer* shown = elf_v7_3d.get();
    if (ai && ai->NubuStatus == Nubu_Status::SitDown) shown = ai->TSitSPrite.get();
    if (ai && ai->NubuStatus == Nubu_Status::Sleep) shown = ai->TSleepSprite.get();
    if (shown) shown->setEnabled(false);
}

void s_elf_touch::bind(engine::TypeBuilder<s_elf_touch>& type) {
    type.field("elf", &s_elf_touch::elf).method("s_elf_touch__", &s_elf_touch::s_elf_touch__);
}
