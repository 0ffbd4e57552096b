#include "creature/TouchAddInti.h"

#include "creature/NubuStroke.h"
#include "creature/NuruStage_manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

void TouchAddInti::start() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    if (engine::Transform* manager = root ? root->find("find_nubu_manager") : nullptr)
        find_Nubu = manager->gameObject()->getComponent<NuruStage_manager>();
}

void TouchAddInti::dragNubuBoss() {
    if (!creature::strokeFrame(TouchTime, Stoptime, outImage, 1.0f)) return;
    if (NuruStage_manager* stage = find_Nubu.get()) creature::strokeStep(*stage, "bone_1");
}

void TouchAddInti::stopDragNubuBoss() { creature::strokeEnd(TouchTime, Stoptime); }

void TouchAddInti::bind(engine::TypeBuilder<TouchAddInti>& type) {
    type.method("dragNubuBoss", &TouchAddInti::dragNubuBoss)
        .method("stopDragNubuBoss", &TouchAddInti::stopDragNubuBoss)
        .method("EnterImg", &TouchAddInti::EnterImg)
        .method("OutImg", &TouchAddInti::OutImg);
}
