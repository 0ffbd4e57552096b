/*
 * Holds the state and steps that a derived farm creature calls from its own frame code. Harvests
 * add up in harvest_crop; past the limit update_time raises harvest_happy, and go_harvest_happy,
 * called frame by frame, brings the creature home, cheers and clears both. Movement and facing go
 * through a NubuRig.
 */
#include "creature/FieldCreature.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "farm/earth_5_look.h"
#include "state/HubContext.h"
#include "state/PlotFields.h"

namespace {

constexpr float kStep = 0.05f;
constexpr float kWorkArrive = 0.5f;

}  // namespace

void FieldCreature::lookUpRig(engine::Vector3& parentSpot) {
    s_elf_rig_target = engine::GameObject::find("s_elf_rig_target");
    s_elf_rig_target_MX = engine::GameObject::find("s_elf_rig_target_MX");
    if (engine::Transform* root = transform()->parent()) {
        ElfRealPos = root->gameObject();
        parentSpot = root->position();
        elf_ani = root->gameObject()->getComponent<engine::Animator>();
    }
    if (engine::GameObject* look = engine::GameObject::find("earth_pos"))
        earth_5_Look = look->getComponent<earth_5_look>();
}

// Built anew from the references on each call, so its raw pointers are not kept from one frame to
// the next.
NubuRig FieldCreature::rig() {
    return {s_elf_rig_target_MX.get(), s_elf_rig_target.get(), transform(), elf_ani.get(), tilt_};
}

void FieldCreature::face(bool right) { rig().face(right); }

void FieldCreature::rota_phy_v2(bool rota) { rig().turn(rota); }

void FieldCreature::countPlantings() {
    // loadTime is also the latch: pushing it 10000 ahead after the count stops the next frames
    // from counting again.
    if (HubContext::clock() <= loadTime) return;
    int planted = 0;
    for (PlotFields* plot : HubContext::plotObjects())
        if (!plot->seed_code.empty()) ++planted;
    // Six plantings leave 2, eight leave 0; the remainder replaces whatever harvest_crop held.
    harvest_crop = static_cast<float>(planted % 4);
    loadTime = HubContext::clock() + 10000;
}

// Acts only on a change of visibility, so the random offset is drawn once per exit and not every
// frame.
void FieldCreature::sightStep(bool visible) {
    if (visible && !bodyWasVisible_) move_speed = 0.03f;
    if (!visible && bodyWasVisible_) {
        follow = true;
        x = HubContext::random().range(-ran, ran);
        y = HubContext::random().range(-ran, ran);
    }
    bodyWasVisible_ = visible;
}

void FieldCreature::update_time(std::int32_t fruit) {
    const float now = HubContext::clock();
    harvest_crop += static_cast<float>(fruit);
    // A harvest that finds the window over is added but only opens a new one. With harvest_crop at
    // 0, 20 at clock 100 opens it until 160; 15 more at 130 make 35 and start the cheer.
    if (time <= now) {
        time = now + 60;
        return;
    }
    if (harvest_crop > 30) {
        muck_time = true;
        harvest_happy = true;
    }
}

void FieldCreature::go_harvest_happy() {
    // Until both target and body have arrived, each call is just one more step; the lines below
    // run on the arriving frame.
    if (!rig().gather(body(), o_elf_pos, kStep, kWorkArrive)) return;
    if (elf_ani) elf_ani->setTrigger("harvest_happy");
    harvest_crop = 0;
    harvest_happy = false;
    time = HubContext::clock() + 60;
}

engine::GameObject* FieldCreature::body() const { return engine::GameObject::find("elf_v7_3d"); }

void FieldCreature::bind(engine::TypeBuilder<FieldCreature>& type) {
    type.field("ran", &FieldCreature::ran)
        .field("x", &FieldCreature::x)
        .field("y", &FieldCreature::y)
        .field("time", &FieldCreature::time)
        .field("go_muck_test", &FieldCreature::go_muck_test)
        .method("update_time", &FieldCreature::update_time);
}
