/*
 * Runs the drag of an incense stick and lights a real one when it is dropped on the censer.
 * StopMoveCamera holds the camera and makes a copy of Xin, update keeps that copy under the
 * pointer through MoveXin, and GoMoveCamera ends the drag and tests what lies under the pointer. A
 * hit leads to AddXinXinInXinLu. The static list AllXinXin holds the sticks in child order, and a
 * stick's active flag tells whether it is lit. Burn times are kept in XinXin under the stick's
 * object name, so renaming a stick detaches it from its record.
 */
#include "economy/AddXinXinICon.h"

#include "economy/XinXin.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics3D.h"
#include "farm/FarmCamera.h"
#include "farm/get_map_name.h"
#include "model/DateTime.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"

std::vector<engine::Ref<engine::GameObject>> AddXinXinICon::AllXinXin;

namespace {

// Off the desktop the first finger counts; with no finger down the mouse position is used instead.
engine::Vector2 pointer() {
    if (platform::Services::current().device.platformKind() != platform::PlatformKind::Desktop &&
        engine::Input::touchCount() > 0)
        return engine::Input::getTouch(0).position;
    return engine::Input::mousePosition();
}

void playOnce(const std::string& clip) {
    engine::GameObject* g = engine::GameObject::find("audio_open");
    auto* source = g ? g->getComponent<engine::AudioSource>() : nullptr;
    if (source && !clip.empty()) source->playOneShot(clip);
}

}  // namespace

void AddXinXinICon::start() {
    if (get_map_name::Map_code != kMap) {
        engine::destroy(gameObject());
        return;
    }
    InitXinXin();
}

// The list is cleared before the search, so references from an earlier scene do not remain when
// "XinXinClub" is absent. A drop then finds no stick to light.
void AddXinXinICon::InitXinXin() {
    AllXinXin.clear();
    engine::GameObject* club = engine::GameObject::find("XinXinClub");
    if (!club) return;
    for (engine::Transform* t : club->transform()->children()) AllXinXin.emplace_back(t->gameObject());
}

void AddXinXinICon::update() {
    MoveXin();
    if (engine::DevelopmentKeys::down(engine::KeyCode::Q)) ResetXinXin();
}

// A copy left from an earlier drag is destroyed first, so there is one at most. The closing
// MoveXin places the new copy at once instead of leaving it at the template's position until the
// next update.
void AddXinXinICon::StopMoveCamera() {
    if (engine::GameObject* old = ColonXin.get()) engine::destroy(old);
    FarmCamera::MoveEnable = false;
    if (engine::GameObject* tpl = Xin.get()) {
        ColonXin = engine::instantiate(*tpl);
        ColonXin->setActive(true);
    }
    MoveXin();
}

void AddXinXinICon::MoveXin() {
    engine::GameObject* copy = ColonXin.get();
    engine::Camera* camera = engine::Camera::main();
    if (!copy || !camera) return;
    const engine::Ray ray = camera->screenPointToRay(pointer());
    copy->transform()->setPosition(ray.origin + ray.direction * ScaleOfXinxin);
}

// The camera is freed before the hit test and the copy is destroyed after it, so the drag ends the
// same way whether or not it met the censer.
void AddXinXinICon::GoMoveCamera() {
    FarmCamera::MoveEnable = true;
    engine::Camera* camera = engine::Camera::main();
    engine::Engine* e = engine::Engine::current();
    if (camera && e) {
        const engine::Ray ray = camera->screenPointToRay(pointer());
        const engine::RaycastHit3D hit = engine::Physics3D::of(*e).raycast(ray.origin, ray.direction);
        if (hit && hit.collider->gameObject()->name() == "CenserTrigger") AddXinXinInXinLu();
    }
    if (engine::GameObject* copy = ColonXin.get()) engine::destroy(copy);
    ColonXin = nullptr;
}

// Lights one stick per call, the first inactive one: with the first two lit, the third is taken.
// When all are lit, the event is still logged but no record changes. The records are loaded before
// one is altered and saved.
void AddXinXinICon::AddXinXinInXinLu() {
    platform::Services::current().analytics.logEvent(kDropEvent);
    XinXin::load();
    for (const engine::Ref<engine::GameObject>& ref : AllXinXin) {
        engine::GameObject* stick = ref.get();
        if (!stick || stick->activeSelf()) continue;
        stick->setActive(true);
        const engine::Vector3 p = stick->transform()->position();
        // p holds the resting place from before the lift. A stick resting at y 1.0 with DisOfXinlu
        // 0.5 starts at 1.5 and falls back to 1.0.
        stick->transform()->setPosition(p + engine::Vector3{0, DisOfXinlu, 0});
        startRoutine(dropIn(ref, p.y + DisOfXinlu, p.y));
        const DateTime now = HubContext::now();
        XinXin::XinTimeInfo& r = XinXin::record(stick->name());
        r.StartTime = now;
        r.EndTime = now + std::chrono::hours(1);
        XinXin::SaveToEs2();
        // Tested after this stick became active, so the one that completes the set triggers the
        // extra sound. A reference that has gone null prevents it.
        bool all = true;
        for (const engine::Ref<engine::GameObject>& s : AllXinXin) all = all && s && s->activeSelf();
        if (all) ADDXinXinKiKonKin();
        return;
    }
}

// A straight fall over 0.2 seconds: from 1.5 to 1.0, y is 1.25 after 0.1 seconds. The cap on t
// makes a long frame land exactly on toY. The reference is taken by value because the routine runs
// on after its caller returns, and the loop ends if the stick is destroyed.
engine::Routine AddXinXinICon::dropIn(engine::Ref<engine::GameObject> stick, float fromY, float toY) {
    const float start = static_cast<float>(engine::Time::time());
    while (stick) {
        const float t = std::min(1.0f, (static_cast<float>(engine::Time::time()) - start) / 0.2f);
        engine::Vector3 p = stick->transform()->position();
        p.y = fromY + (toY - fromY) * t;
        stick->transform()->setPosition(p);
        if (t >= 1) break;
        co_await engine::nextFrame();
    }
    ADDXinXinSound();
}

void AddXinXinICon::ADDXinXinSound() { playOnce(AddSound); }

void AddXinXinICon::ADDXinXinKiKonKin() { playOnce(KiKonKing); }

// Only hides the sticks; the burn times in XinXin stay as they are.
void AddXinXinICon::ResetXinXin() {
    for (const engine::Ref<engine::GameObject>& s : AllXinXin)
        if (engine::GameObject* g = s.get()) g->setActive(false);
}

void AddXinXinICon::resetStatics() { AllXinXin.clear(); }

void AddXinXinICon::bind(engine::TypeBuilder<AddXinXinICon>& type) {
    type.field("Xin", &AddXinXinICon::Xin)
        .field("DisOfXinlu", &AddXinXinICon::DisOfXinlu)
        .field("AddSound", &AddXinXinICon::AddSound)
        .field("KiKonKing", &AddXinXinICon::KiKonKing)
        .field("ScaleOfXinxin", &AddXinXinICon::ScaleOfXinxin)
        .method("StopMoveCamera", &AddXinXinICon::StopMoveCamera)
        .method("GoMoveCamera", &AddXinXinICon::GoMoveCamera)
        .method("AddXinXinInXinLu", &AddXinXinICon::AddXinXinInXinLu)
        .method("ResetXinXin", &AddXinXinICon::ResetXinXin);
}
