/*
 * Pointer events drive the stroke: EnterImg and OutImg keep outImage, dragNubuBoss advances the
 * stroke and switches the "Touch" animation on, and stopDragNubuBoss ends it. The shared stroke
 * functions work with TouchTime and Stoptime, and update compares Stoptime with the clock to
 * switch the animation off.
 */
#include "creature/NoneMood_AddAni.h"

#include "creature/NubuStroke.h"
#include "creature/find_nubu_manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void NoneMood_AddAni::start() {
    // Climbs from this object to the mood object and on to the panel, whose child holds the
    // manager; a missing level leaves the references empty.
    engine::Transform* mood = transform()->parent();
    engine::Transform* panel = mood ? mood->parent() : nullptr;
    if (engine::Transform* manager = panel ? panel->find("find_nubu_manager") : nullptr)
        find_Nubu = manager->gameObject()->getComponent<find_nubu_manager>();
    if (mood) ani = mood->gameObject()->getComponent<engine::Animator>();
}

void NoneMood_AddAni::update() {
    if (Stoptime < engine::Time::time())
        if (engine::Animator* a = ani.get()) a->setBool("Touch", false);
}

void NoneMood_AddAni::dragNubuBoss() {
    // On false, neither the intimacy step nor the animation happens in this call.
    if (!creature::strokeFrame(TouchTime, Stoptime, outImage, 1.0f)) return;
    if (find_nubu_manager* stage = find_Nubu.get()) creature::strokeStep(*stage, "heartpos");
    if (engine::Animator* a = ani.get()) a->setBool("Touch", true);
}

// The animator is left alone here; update turns "Touch" off once Stoptime lies behind the clock.
void NoneMood_AddAni::stopDragNubuBoss() { creature::strokeEnd(TouchTime, Stoptime); }

void NoneMood_AddAni::bind(engine::TypeBuilder<NoneMood_AddAni>& type) {
    type.field("TouchTime", &NoneMood_AddAni::TouchTime)
        .field("Stoptime", &NoneMood_AddAni::Stoptime)
        .field("outImage", &NoneMood_AddAni::outImage)
        .method("dragNubuBoss", &NoneMood_AddAni::dragNubuBoss)
        .method("stopDragNubuBoss", &NoneMood_AddAni::stopDragNubuBoss)
        .method("EnterImg", &NoneMood_AddAni::EnterImg)
        .method("OutImg", &NoneMood_AddAni::OutImg);
}
