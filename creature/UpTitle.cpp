/*
 * Connects the title bar's two click areas to the stage controller and copies the creature's name
 * and character from it at start. Each action looks the controller up again through stage() and
 * does nothing when it is absent.
 */
#include "creature/UpTitle.h"

#include "creature/NuruStage_manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/RayCastCheckPort.h"

// The search goes up to the parent and down to a direct child by name. A missing parent, child or
// component gives null, so callers must test the result.
NuruStage_manager* UpTitle::stage() const {
    engine::Transform* root = transform()->parent();
    engine::Transform* manager = root ? root->find("find_nubu_manager") : nullptr;
    return manager ? manager->gameObject()->getComponent<NuruStage_manager>() : nullptr;
}

void UpTitle::start() {
    // The clicks are hooked up before the controller is looked for, so they still work if it turns
    // up after start().
    if (engine::EventTrigger* close = Close.get())
        close->add(engine::EventTriggerType::PointerClick, [this](engine::PointerEventData&) { CloseBut(); });
    if (engine::EventTrigger* status = NuruStatus.get())
        status->add(engine::EventTriggerType::PointerClick, [this](engine::PointerEventData&) { LookStatus(); });
    const NuruStage_manager* controller = stage();
    if (!controller) return;
    if (engine::Text* name = StyleName.get()) name->text = controller->GetMascot.sm_name;
    if (engine::Text* style = StyleText.get()) style->text = "性格: " + controller->GetMascot.sm_style + "  ▶";
}

void UpTitle::CloseBut() {
    NuruStage_manager* controller = stage();
    if (!controller) return;
    controller->check_music();
    controller->NubuBackScenes();
    controller->desThis();
    if (engine::Transform* root = transform()->parent())
        if (auto* slide = root->gameObject()->getComponent<lerp_move_ani_public>()) {
            slide->set_go_move();
            slide->UI_lv_judge();
        }
    // GetClose may be empty, hence the test before the call.
    if (engine::SceneManager::activeName() == "NuTribe" && RayCastCheckPort::GetClose) RayCastCheckPort::GetClose();
}

void UpTitle::LookStatus() {
    if (NuruStage_manager* controller = stage()) controller->ButNuruStyle();
}

void UpTitle::bind(engine::TypeBuilder<UpTitle>& type) {
    type.field("NuruStatus", &UpTitle::NuruStatus)
        .field("Close", &UpTitle::Close)
        .field("StyleText", &UpTitle::StyleText)
        .field("StyleName", &UpTitle::StyleName)
        .method("CloseBut", &UpTitle::CloseBut)
        .method("LookStatus", &UpTitle::LookStatus);
}
