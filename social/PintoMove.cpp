/*
 * Runs one flying piece as a timed sequence: start() sets up cover, effect and trail and pops the
 * piece up, SetMove() raises GOGO after 1.5 seconds, and update() consumes that flag to launch the
 * flight or destroy the piece. Arrival is judged by the distance to the target, not by the end of
 * a tween. onDestroy() takes the cover down whichever way the piece ends.
 */
#include "social/PintoMove.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "social/ScanCamera.h"
#include "ui/FollowEffecct.h"

void PintoMove::start() {
    engine::Transform* parent = transform()->parent();
    if (parent)
        if (engine::Transform* cover = parent->find("Mask")) {
            Mask = cover->gameObject();
            cover->gameObject()->setActive(true);
        }
    if (engine::GameObject* fx = InsEffect.get()) engine::instantiate(*fx, parent)->setActive(true);
    if (engine::GameObject* line = Line.get()) {
        // The trail is made beside the piece, not under it, so destroying the piece does not take
        // the trail with it.
        engine::GameObject* trail = engine::instantiate(*line, parent);
        trail->setActive(true);
        InSline = trail;
        FollowEffecct* follow = trail->getComponent<FollowEffecct>();
        if (!follow) follow = trail->addComponent<FollowEffecct>();
        follow->Target = gameObject();
    }
    transform()->setLocalScale({0, 0, 0});
    if (auto* tweens = engine::TweenSystem::current()) tweens->scale(*transform(), {2, 2, 2}, 0.3f);
    startRoutine(SetMove());
}

engine::Routine PintoMove::SetMove() {
    co_await engine::waitSeconds(1.5);
    GOGO = true;
}

void PintoMove::update() {
    if (GOGO) {
        GOGO = false;
        // CodeChek() sets Die right after creating the piece, well inside the 1.5-second wait, so
        // a repeated piece pops up and vanishes without flying.
        if (Die) {
            engine::destroy(gameObject());
            return;
        }
        if (engine::GameObject* to = target.get())
            if (auto* tweens = engine::TweenSystem::current()) {
                tweens->move(*transform(), to->transform()->position(), 0.5f);
                tweens->scale(*transform(), {1, 1, 1}, 0.5f);
                // 720 degrees are two full turns, so the piece lands at the angle it started from.
                tweens->rotate(*transform(), transform()->localEulerAngles() + engine::Vector3{0, 0, 720}, 0.5f);
            }
    }
    engine::GameObject* to = target.get();
    if (landed_ || !to || engine::Vector3::distance(transform()->position(), to->transform()->position()) > kArrived)
        return;
    // Keeps the landing from running twice should update() come again.
    landed_ = true;
    if (to->transform()->childCount() > 0) to->transform()->child(0)->gameObject()->setActive(true);
    if (ScanCamera* panel = gameObject()->getComponentInParent<ScanCamera>()) panel->PlayDownPinto();
    if (engine::GameObject* fx = Effecct.get()) {
        engine::GameObject* made = engine::instantiate(*fx, transform()->parent());
        made->setActive(true);
        made->transform()->setPosition(transform()->position());
    }
    engine::destroy(gameObject());
}

void PintoMove::onDestroy() {
    if (engine::GameObject* cover = Mask.get(); cover && cover->activeSelf()) cover->setActive(false);
}

void PintoMove::bind(engine::TypeBuilder<PintoMove>& type) {
    type.field("target", &PintoMove::target)
        .field("InsEffect", &PintoMove::InsEffect)
        .field("Effecct", &PintoMove::Effecct)
        .field("Line", &PintoMove::Line)
        .field("InSline", &PintoMove::InSline)
        .field("GOGO", &PintoMove::GOGO)
        .field("Die", &PintoMove::Die)
        .field("Mask", &PintoMove::Mask);
}
