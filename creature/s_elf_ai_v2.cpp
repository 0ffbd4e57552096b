#include "creature/s_elf_ai_v2.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/earth_5_look.h"
#include "state/HubContext.h"
#include "state/PlotFields.h"

namespace {

constexpr engine::Vector3 kWorkFromField{0, 6, 0};
constexpr float kStep = 0.05f;
constexpr float kWorkArrive = 0.5f;

}  // namespace

void s_elf_ai_v2::start() {
    s_elf_rig_target = engine::GameObject::find("s_elf_rig_target");
    s_elf_rig_target_MX = engine::GameObject::find("s_elf_rig_target_MX");
    if (engine::Transform* root = transform()->parent()) {
        ElfRealPos = root->gameObject();
        o_elf_pos = root->position();
        elf_ani = root->gameObject()->getComponent<engine::Animator>();
    }
    if (engine::GameObject* look = engine::GameObject::find("earth_pos"))
        earth_5_Look = look->getComponent<earth_5_look>();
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
    if (HubContext::clock() > loadTime) {
        int planted = 0;
        for (PlotFields* plot : HubContext::plotObjects())
            if (!plot->seed_code.empty()) ++planted;
        harvest_crop = static_cast<float>(planted % 4);
        loadTime = HubContext::clock() + 10000;
    }
    if (harvest_happy) go_harvest_happy();
    // Nothing else ends a run here: with neither a run nor a cheer pending it is over.
    if (planting_crop < 4 && !harvest_happy) muck_time = false;

    engine::GameObject* b = body();
    auto* sprite = b ? b->getComponent<engine::SpriteRenderer>() : nullptr;
    const bool visible = sprite && sprite->isVisible();
    if (visible && !bodyWasVisible_) move_speed = 0.03f;
    if (!visible && bodyWasVisible_) {
        follow = true;
        x = HubContext::random().range(-ran, ran);
        y = HubContext::random().range(-ran, ran);
    }
    bodyWasVisible_ = visible;
}

NubuRig s_elf_ai_v2::rig() {
    return {s_elf_rig_target_MX.get(), s_elf_rig_target.get(), transform(), elf_ani.get(), -25};
}

void s_elf_ai_v2::cameraStep() {
    if (muck_time) return;
    rig().follow(t_pos, {x, y, 0}, move_speed, earth_5_Look.get(), o_elf_pos, t_R_pos);
}

void s_elf_ai_v2::face(bool right) { rig().face(right); }

void s_elf_ai_v2::rota_phy_v2(bool rota) { rig().turn(rota); }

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
    planting_crop = 0;
}

void s_elf_ai_v2::update_time(std::int32_t fruit) {
    const float now = HubContext::clock();
    harvest_crop += static_cast<float>(fruit);
    if (time <= now) {
        time = now + 60;
        return;
    }
    if (harvest_crop > 30) {
        muck_time = true;
        harvest_happy = true;
    }
}

void s_elf_ai_v2::go_harvest_happy() {
    if (!rig().gather(body(), o_elf_pos, kStep, kWorkArrive)) return;
    if (elf_ani) elf_ani->setTrigger("harvest_happy");
    harvest_crop = 0;
    harvest_happy = false;
    time = HubContext::clock() + 60;
}

engine::GameObject* s_elf_ai_v2::body() const { return engine::GameObject::find("elf_v7_3d"); }

void s_elf_ai_v2::bind(engine::TypeBuilder<s_elf_ai_v2>& type) {
    type.field("ran", &s_elf_ai_v2::ran)
        .field("x", &s_elf_ai_v2::x)
        .field("y", &s_elf_ai_v2::y)
        .field("time", &s_elf_ai_v2::time)
        .field("go_muck_test", &s_elf_ai_v2::go_muck_test)
        .method("update_time", &s_elf_ai_v2::update_time);
}
