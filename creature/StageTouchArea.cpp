/*
 * Turns drag events into strokes on the stage manager, which is looked up once at start. The
 * timers and the inside/outside flag are kept between events, and strokeFrame decides from them
 * when a step is due.
 */
#include "creature/StageTouchArea.h"

#include "creature/NubuStroke.h"
#include "creature/NuruStage_manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

// Without the expected two parents or the manager object, find_Nubu keeps its value, and drags
// then run the timing without a stroke.
void StageTouchArea::start() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    if (engine::Transform* manager = root ? root->find("find_nubu_manager") : nullptr)
        find_Nubu = manager->gameObject()->getComponent<NuruStage_manager>();
}

void StageTouchArea::dragNubuBoss() {
    if (!creature::strokeFrame(TouchTime, Stoptime, outImage, step_)) return;
    if (NuruStage_manager* stage = find_Nubu.get()) creature::strokeStep(*stage, anchor_);
}

void StageTouchArea::stopDragNubuBoss() { creature::strokeEnd(TouchTime, Stoptime); }

void StageTouchArea::bind(engine::TypeBuilder<StageTouchArea>& type) {
    type.method("dragNubuBoss", &StageTouchArea::dragNubuBoss)
        .method("stopDragNubuBoss", &StageTouchArea::stopDragNubuBoss)
        .method("EnterImg", &StageTouchArea::EnterImg)
        .method("OutImg", &StageTouchArea::OutImg);
}
