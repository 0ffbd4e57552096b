#include "creature/TouchAddintiCry.h"

#include "creature/NubuStroke.h"
#include "creature/NuruStage_manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

void TouchAddintiCry::start() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    if (engine::Transform* manager = root ? root->find("find_nubu_manager") : nullptr)
        find_Nubu = manager->gameObject()->getComponent<NuruStage_manager>();
}

void TouchAddintiCry::dragNubuBoss() {
    if (!creature::strokeFrame(TouchTime, Stoptime, outImage, 0.5f)) return;
    if (NuruStage_manager* stage = find_Nubu.get()) creature::strokeStep(*stage, "heartpos");
}

void TouchAddintiCry::stopDragNubuBoss() { creature::strokeEnd(TouchTime, Stoptime); }

void TouchAddintiCry::bind(engine::TypeBuilder<TouchAddintiCry>& type) {
    type.method("dragNubuBoss", &TouchAddintiCry::dragNubuBoss)
        .method("stopDragNubuBoss", &TouchAddintiCry::stopDragNubuBoss)
        .method("EnterImg", &TouchAddintiCry::EnterImg)
        .method("OutImg", &TouchAddintiCry::OutImg);
}
