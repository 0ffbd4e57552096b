/*
 * Drives a creature frame by frame: it reads the main camera's position, lets the rig follow it,
 * then checks whether enough plantings are waiting for a run to the field. The flag muck_time
 * joins these steps: muck() raises it, cameraStep() stands aside while it is set, and update()
 * lowers it once no run or cheer is pending.
 */
#include "creature/s_elf_ai_v2.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/earth_5_look.h"
#include "state/HubContext.h"

namespace {

// Offset of the gathering point from the field: a field at (2, 1, 0) gives (2, 7, 0).
constexpr engine::Vector3 kWorkFromField{0, 6, 0};
constexpr float kStep = 0.05f;
constexpr float kWorkArrive = 0.5f;

}  // namespace

void s_elf_ai_v2::start() {
    lookUpRig(o_elf_pos);
    notian = engine::GameObject::find("notian_dry");
    muck_obj = engine::GameObject::find("muck_V1");
    if (muck_obj) muck_obj->setActive(false);
    water_obj = engine::GameObject::find("water_V1");
    if (auto* particles = water_obj ? water_obj->getComponent<engine::ParticleSystem>() : nullptr)
        particles->stop(true);
    planting_crop = 0;
    harvest_crop = 0;
    loadTime = HubContext::clock() + 0.5f;
}

void s_elf_ai_v2::update() {
    if (go_muck_test && elf_ani) elf_ani->setTrigger("happy");
    if (engine::Camera* camera = engine::Camera::main()) t_pos = camera->transform()->position();
    cameraStep();
    muck();
    countPlantings();
    if (harvest_happy) go_harvest_happy();
    // Nothing else ends a run here: with neither a run nor a cheer pending it is over.
    if (planting_crop < 4 && !harvest_happy) muck_time = false;

    engine::GameObject* b = body();
    auto* sprite = b ? b->getComponent<engine::SpriteRenderer>() : nullptr;
    // A missing body or sprite counts as not visible.
    sightStep(sprite && sprite->isVisible());
}

void s_elf_ai_v2::cameraStep() {
    if (muck_time) return;
    rig().follow(t_pos, {x, y, 0}, move_speed, earth_5_Look.get(), o_elf_pos, t_R_pos);
}

// Does nothing with 3 plantings; with 4 the run starts and this advances it one step per frame.
// Until gather() reports arrival the count stays as it is, which brings the next frame back here.
void s_elf_ai_v2::muck() {
    engine::GameObject* field = notian.get();
    if (planting_crop < 4 || !field || !s_elf_rig_target_MX.get() || !body()) return;
    muck_time = true;
    if (!rig().gather(body(), field->transform()->position() + kWorkFromField, kStep, kWorkArrive)) return;
    if (engine::GameObject* effect = muck_obj.get()) {
        effect->setActive(true);
        if (auto* particles = effect->getComponent<engine::ParticleSystem>()) {
            particles->simulate(0, true, true);
            particles->play();
        }
    }
    if (elf_ani) elf_ani->setTrigger("happy");
    // Cleared only on arrival, since this count keeps the run going; clearing it earlier would end
    // the run on the way.
    planting_crop = 0;
}

void s_elf_ai_v2::bind(engine::TypeBuilder<s_elf_ai_v2>& type) { type.inherit(&FieldCreature::bind); }
