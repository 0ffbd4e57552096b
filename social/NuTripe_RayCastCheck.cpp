/*
 * Turns a press and a release into one GetHit call on the object under the pointer. update
 * remembers the object and the time of the press, casts again at the release and compares the two.
 * start publishes the mask switches in this class and in RayCastCheckPort; onDestroy empties both,
 * after which OpenScreenMask and CloseScreenMask do nothing.
 */
#include "social/NuTripe_RayCastCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "social/NuTripe_I_HitPro.h"
#include "ui/ports/RayCastCheckPort.h"

namespace NuTripe {

std::function<void()> RayCastCheck::GetOpen;
std::function<void()> RayCastCheck::GetClose;

namespace {

void setMask(bool on) {
    engine::GameObject* mask = engine::GameObject::find("BlackMask");
    if (auto* image = mask ? mask->getComponent<engine::Image>() : nullptr) image->setEnabled(on);
}

// Without a BlackMask object, or without an Image on it, the mask counts as off and taps go
// through.
bool maskOn() {
    engine::GameObject* mask = engine::GameObject::find("BlackMask");
    auto* image = mask ? mask->getComponent<engine::Image>() : nullptr;
    return image && image->enabled();
}

// The components are tried in order and the first that implements I_HitPro answers; null means the
// object does not react to taps.
I_HitPro* hitProOf(engine::GameObject& object) {
    for (const auto& c : object.components())
        if (auto* hit = dynamic_cast<I_HitPro*>(c.get())) return hit;
    return nullptr;
}

}  // namespace

void RayCastCheck::OpenScreenMask() {
    if (GetOpen) GetOpen();
}

void RayCastCheck::CloseScreenMask() {
    if (GetClose) GetClose();
}

void RayCastCheck::start() {
    // The actions capture nothing and look BlackMask up on each call, so they hold no pointer to
    // this detector.
    GetOpen = [] { setMask(true); };
    GetClose = [] { setMask(false); };
    // The interface's sliding windows turn the mask off through their port when they close.
    RayCastCheckPort::GetOpen = GetOpen;
    RayCastCheckPort::GetClose = GetClose;
}

void RayCastCheck::onDestroy() {
    GetOpen = nullptr;
    GetClose = nullptr;
    RayCastCheckPort::GetOpen = nullptr;
    RayCastCheckPort::GetClose = nullptr;
}

engine::GameObject* RayCastCheck::hitUnderPointer() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->screenPointToRay(engine::Input::mousePosition());
    const engine::RaycastHit2DInfo hit =
        engine::PhysicsSystem2D::of(*gameObject()->engine()).getRayIntersection(ray.origin, ray.direction);
    if (!hit) return nullptr;
    // A collider of a body answers for the body's object, as the avatar's does.
    if (engine::Rigidbody2D* body = hit.collider->attachedRigidbody()) return body->gameObject();
    return hit.collider->gameObject();
}

void RayCastCheck::update() {
    if (engine::Input::getMouseButtonDown(0)) {
        engine::GameObject* hit = hitUnderPointer();
        HitObj = hit;
        if (hit) CheckTime = engine::Time::time();
    }
    if (!engine::Input::getMouseButtonUp(0)) return;
    engine::GameObject* hit = hitUnderPointer();
    engine::GameObject* pressed = HitObj.get();
    if (!hit) {
        HitObj.reset();
        return;
    }
    // A press at 10.0 s released at 10.2 s on the same object passes; at 10.4 s it does not. A
    // press on nothing left HitObj empty, so a release over an object fails the comparison
    // whatever CheckTime still holds.
    if (engine::Time::time() - CheckTime >= kTapSeconds || hit != pressed) return;
    I_HitPro* target = hitProOf(*hit);
    if (!target) return;
    if (!maskOn()) target->GetHit();
    // A shake still running is not joined by a second one; GetHit above has already run by then.
    if (tweener && tweener->isActive()) return;
    if (auto* tweens = engine::TweenSystem::current())
        tweener = tweens->started().shakeScale(*hit->transform(), ShakeTime, {ShakeStr, ShakeStr, ShakeStr}, 10, 90);
}

void RayCastCheck::bind(engine::TypeBuilder<RayCastCheck>& type) {
    type.field("ShakeTime", &RayCastCheck::ShakeTime).field("ShakeStr", &RayCastCheck::ShakeStr);
}

}  // namespace NuTripe
