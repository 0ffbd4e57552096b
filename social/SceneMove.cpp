/*
 * Turns pointer movement into sideways camera travel. In each frame that has a camera, update()
 * either shifts it by the drag or lets coast() spend the last drag's speed, and then bound()
 * corrects the result, so the limits apply after both kinds of move. MoveSPeed links these steps:
 * a drag writes it, coast() shrinks it and bound() zeroes it at an edge. The fades are routines
 * that span many frames while update() goes on running, and Changeing marks the time in which the
 * way home is still dark.
 */
#include "social/SceneMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/tween/TweenWait.h"
#include "engine/ui/Canvas.h"
#include "platform/services/Services.h"
#include "social/NuTripe_Player.h"

namespace {

// Falls back to the main camera when the reference yields nothing. The result can still be null,
// so each caller tests it.
engine::Transform* cameraOf(const engine::Ref<engine::GameObject>& camera) {
    if (engine::GameObject* g = camera.get()) return g->transform();
    engine::Camera* main = engine::Camera::main();
    return main ? main->transform() : nullptr;
}

void shiftX(engine::Transform& t, float dx) {
    const engine::Vector3 p = t.position();
    t.setPosition({p.x + dx, p.y, p.z});
}

// Fades the picture of "TransitionsMask" to `alpha` and resumes when it is done.
engine::Routine fadeMask(float alpha) {
    engine::GameObject* mask = engine::GameObject::find("TransitionsMask");
    auto* image = mask ? mask->getComponent<engine::Image>() : nullptr;
    auto* tweens = engine::TweenSystem::current();
    // With no mask image or tween system the routine ends at once, and whoever awaits it carries
    // on without a fade.
    if (!image || !tweens) co_return;
    // The callbacks run in later frames, when the image may be gone, so they hold a Ref and test
    // it on each call.
    engine::Ref<engine::Image> held(image);
    auto tween = tweens->started().fade(
        *image, [held] { return held.get() ? held->color : engine::Color(); },
        [held](engine::Color c) {
            if (engine::Image* i = held.get()) i->color = c;
        },
        alpha, 0.5f);
    co_await engine::tweenDone(tween);
}

}  // namespace

void SceneMove::start() {
    if (!m_Camera.get())
        if (engine::Camera* main = engine::Camera::main()) m_Camera = main->gameObject();
}

void SceneMove::coast(float deltaTime) {
    // The camera moves against the speed, so the scenery follows the pointer.
    if (engine::Transform* camera = cameraOf(m_Camera)) shiftX(*camera, -MoveSPeed);
    // The shift is per call, the loss per second: -0.5 with ReSpeed 1 and deltaTime 0.02 becomes
    // -0.48. The floor of 0 keeps the decay from reversing the direction.
    const float size = std::max(0.0f, std::fabs(MoveSPeed) - ReSpeed * deltaTime);
    MoveSPeed = std::copysign(size, MoveSPeed);
}

void SceneMove::bound() {
    engine::Transform* camera = cameraOf(m_Camera);
    if (!camera) return;
    const engine::Vector3 p = camera->position();
    if (moveMode == MoveMode::Street) {
        const float x = std::clamp(p.x, kStreetLeft, kStreetRight);
        if (x != p.x) {
            camera->setPosition({x, p.y, p.z});
            MoveSPeed = 0;
        }
    } else if (moveMode == MoveMode::AnotherHome && !Changeing) {
        // moveMode stays AnotherHome until the mask is dark, so without the Changeing test each
        // frame past an edge would start another returnHome().
        if (p.x < kVisitLeft || p.x > kVisitRight) {
            camera->setPosition({p.x < kVisitLeft ? kVisitLeft : kVisitRight, p.y, p.z});
            MoveSPeed = 0;
            startRoutine(returnHome());
        }
    }
}

engine::Routine SceneMove::returnHome() {
    Changeing = true;
    co_await startRoutine(fadeMask(1));
    if (NuTripe::Player* own = NuTripe::Player::GetPlayer.get()) own->transform()->setPosition({-1.28f, -2.23f, 0});
    Changeing = false;
    // Mode and camera change in the same step, so the next bound() measures x = 0 against the
    // street and not against the visited range.
    moveMode = MoveMode::Street;
    if (engine::Transform* camera = cameraOf(m_Camera)) camera->setPosition({0, 1, -10});
    co_await startRoutine(fadeMask(0));
}

void SceneMove::fadeThrough(std::function<void()> whileDark) { startRoutine(darkThrough(std::move(whileDark))); }

engine::Routine SceneMove::darkThrough(std::function<void()> whileDark) {
    co_await startRoutine(fadeMask(1));
    // An empty function would throw here.
    whileDark();
    co_await startRoutine(fadeMask(0));
}

void SceneMove::update() {
    engine::Transform* camera = cameraOf(m_Camera);
    if (!camera) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const bool phone = platform::Services::current().device.platformKind() != platform::PlatformKind::Desktop;
    // Pointer movement counts in pixels of the reference screen height, so that one gesture
    // moves the street alike at every screen size (the camera shows the same height of world).
    const int height = engine::Screen::height();
    const float perPixel = height > 0 ? engine::Canvas::referenceHeight / static_cast<float>(height) : 1.0f;
    if (phone) {
        if (engine::Input::touchCount() != 1) {
            coast(dt);
        } else if (moveMode != MoveMode::EnterHome) {
            // The speed is replaced, not summed, so a finger that rests before lifting leaves no
            // momentum.
            MoveSPeed = engine::Input::getTouch(0).deltaPosition.x * perPixel * 0.02f;
            shiftX(*camera, -MoveSPeed);
        }
    } else if (!engine::Input::getMouseButton(0)) {
        coast(dt);
    } else if (moveMode != MoveMode::EnterHome) {
        // The way a pointer takes to where it is pressed drags nothing.
        const float moved = engine::Input::getMouseButtonDown(0) ? 0.0f : engine::Input::getAxis("Mouse X") * perPixel;
        shiftX(*camera, -moved);
        MoveSPeed = moved;
    }
    bound();
}

void SceneMove::bind(engine::TypeBuilder<SceneMove>& type) {
    type.field("m_Camera", &SceneMove::m_Camera)
        .field("MoveSPeed", &SceneMove::MoveSPeed)
        .field("ReSpeed", &SceneMove::ReSpeed)
        .field("moveMode", &SceneMove::moveMode)
        .field("Changeing", &SceneMove::Changeing);
}
