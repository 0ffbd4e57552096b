/*
 * Lets the player drag a music item: a press clones the item, update keeps the clone under the
 * pointer, and the lift destroys it. The clone is held in colon, which all three steps share.
 * CallMusicInfo is separate from the drag and opens the music panel unless the creature is on an
 * outing.
 */
#include "creature/music_drag.h"

#include "creature/NuruStage_manager.h"
#include "creature/nubu_go_out_manager.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "ui/ports/ui_prop_manageerPort.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"

void music_drag::start() { block_massk_can = engine::GameObject::find("block_massk_can"); }

void music_drag::update() {
    engine::GameObject* copy = colon.get();
    engine::Camera* camera = engine::Camera::main();
    if (!copy || !camera) return;
    engine::Vector2 at{};
    // Desktop follows the mouse; other platforms follow the finger only while exactly one is down.
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop)
        at = engine::Input::mousePosition();
    else if (engine::Input::touchCount() == 1)
        at = engine::Input::getTouch(0).position;
    const engine::Ray ray = camera->screenPointToRay(at);
    // Places the copy size units along the ray from the camera, so size sets its depth in the
    // scene and not its scale.
    copy->transform()->setPosition(ray.origin + ray.direction * size);
}

void music_drag::musicDown() {
    engine::Transform* item = transform()->parent();
    if (!item) return;
    // One drag copy at a time: a second press before the lift replaces the first copy.
    if (engine::GameObject* old = colon.get()) engine::destroy(old);
    // The control sits inside the item, so the parent is what gets cloned, and the clone hangs
    // under this control.
    engine::GameObject* copy = engine::instantiate(*item->gameObject(), transform());
    if (!copy) return;
    colon = copy;
    engine::Transform* t = copy->transform();
    // The children are gathered before any is destroyed, so that removing one cannot shift the
    // index of the next.
    std::vector<engine::GameObject*> dropped;
    for (int index : {1, 2, 3})
        if ((index == 1 || OnOutsideUI) && index < t->childCount()) dropped.push_back(t->child(index)->gameObject());
    for (engine::GameObject* child : dropped) engine::destroy(child);
}

void music_drag::musicUp() {
    if (engine::GameObject* copy = colon.get()) engine::destroy(copy);
}

void music_drag::CallMusicInfo() {
    // The outing check comes first, so during a mission the player gets the message and neither
    // the panel nor the bag changes.
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d"))
        if (auto* outing = body->getComponent<nubu_go_out_manager>(); outing && outing->HaveMission()) {
            ui::showSceneMessage("無法使用\n努嚕外出中");
            return;
        }
    NuruStage_manager::openMusicPanel(false);
    if (engine::GameObject* bag = engine::GameObject::find("UI_prop"))
        if (auto* slide = bag->getComponent<lerp_move_ani_public>(); slide && slide->go_move)
            if (auto* bar = HubContext::portOn<ui_prop_manageerPort>("ui_prop_manageer")) bar->open_prop();
    ui::setMaskOrder(400);
}

void music_drag::bind(engine::TypeBuilder<music_drag>& type) {
    type.field("size", &music_drag::size)
        .field("OnOutsideUI", &music_drag::OnOutsideUI)
        .method("musicDown", &music_drag::musicDown)
        .method("musicUp", &music_drag::musicUp)
        .method("CallMusicInfo", &music_drag::CallMusicInfo);
}
