/*
 * Moves the farm camera once per frame and keeps the blocking objects at their distance from it.
 * The pan limits are worked out from the current depth first, then either the soft pull or the
 * flight to a viewpoint moves the camera, and last the input of one device is applied. Input may
 * therefore carry the camera past a limit, and the pull of later frames brings it back. come_colse
 * chooses between pull and flight, click_down holds back panning, and the static MoveEnable stops
 * input without stopping pull or flight. startCamera has to run before the first frame, because
 * the block offsets are taken there.
 */
#include "farm/FarmCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics3D.h"

bool FarmCamera::MoveEnable = true;

namespace {

bool moving(const engine::Touch& t) { return t.phase == engine::TouchPhase::Moved; }
// A cancelled touch counts as ended, so an interrupted drag clears click_down as well.
bool ended(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}

}  // namespace

void FarmCamera::startCamera(const engine::Transform& camera) {
    speee = 3;
    // The offsets run from block to camera, which is why keepBlocks subtracts them.
    if (ui_block) ui_pos = camera.position() - ui_block->transform()->position();
    if (ui_block_mid) ui_mid_pos = camera.position() - ui_block_mid->transform()->position();
    MoveEnable = true;
}

void FarmCamera::cameraFrame(engine::Transform& camera, const Conditions& conditions) {
    keepBlocks(camera);
    camera_rang(camera);
    cama_pos_set(camera);
    camera_close_notian(camera);
    if (conditions.phone)
        MobileInput(camera, conditions);
    else
        mouse(camera, conditions);
}

void FarmCamera::keepBlocks(const engine::Transform& camera) {
    const engine::Vector3 p = camera.position();
    if (ui_block) ui_block->transform()->setPosition(p - ui_pos);
    // The middle block keeps its offset in x and y but sits a fixed 10 units ahead in z, so
    // ui_mid_pos.z goes unused.
    if (ui_block_mid) ui_block_mid->transform()->setPosition({p.x - ui_mid_pos.x, p.y - ui_mid_pos.y, p.z + 10});
}

void FarmCamera::camera_rang(const engine::Transform& camera) {
    const engine::Vector3 p = camera.position();
    toofar = p.z <= -27;
    if (notian_collider) notian_collider->setEnabled(toofar);
    // The limits grow with the distance from z -46: at z -16 a is -30, which gives about ±9.99 in
    // x and ±19.98 in y.
    const float a = -46 - p.z;
    camaMax_x = std::abs(0.333f * a);
    camaMin_x = -std::abs(0.333f * a);
    camaMax_y = std::abs(0.666f * a);
    camaMin_y = -std::abs(0.666f * a);
}

void FarmCamera::cama_pos_set(engine::Transform& camera) {
    if (come_colse) return;
    // Without the clamp a lerp above 1 would throw the camera past the limit. With 0.25 and a
    // limit of 12, a value of 14 becomes 13.5.
    const float f = std::clamp(lerp, 0.0f, 1.0f);
    engine::Vector3 p = camera.position();
    auto pull = [f](float& v, float max, float min) {
        if (v >= max)
            v += (max - v) * f;
        else if (v <= min)
            v += (min - v) * f;
    };
    pull(p.x, camaMax_x, camaMin_x);
    pull(p.y, camaMax_y, camaMin_y);
    pull(p.z, camaMax_z, camaMin_z);
    camera.setPosition(p);
}

void FarmCamera::camera_close_notian(engine::Transform& camera) {
    if (!come_colse) return;
    const engine::Vector3 p = camera.position();
    // Covers a tenth of the remaining way per frame, whatever the frame time. From 10 units away
    // and without input it takes 29 frames to get below 0.5, where the flag clears and the soft
    // pull resumes.
    const engine::Vector3 next = p + (come_close_pos - p) * 0.1f;
    camera.setPosition(next);
    if (engine::Vector3::distance(next, come_close_pos) < 0.5f) come_colse = false;
}

const engine::GameObject* FarmCamera::hitUnder(engine::Transform& camera, float x, float y) {
    auto* cam = camera.gameObject()->getComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::main();
    if (!cam) return nullptr;
    const engine::Ray ray = cam->screenPointToRay({x, y});
    engine::RaycastHit3D hit = engine::Physics3D::of(*camera.gameObject()->engine()).raycast(ray.origin, ray.direction);
    return hit ? hit.collider->gameObject() : nullptr;
}

void FarmCamera::mouse(engine::Transform& camera, const Conditions& conditions) {
    if (!MoveEnable || !conditions.tutorialDone) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Vector3 p = camera.position();
    // The wheel step is not scaled by frame time, unlike the drag below. It is stored before a
    // press is tested, so the ray starts from the zoomed camera.
    p.z += engine::Input::getAxis("Mouse ScrollWheel") * speed_m;
    camera.setPosition(p);
    if (engine::Input::getMouseButtonDown(0)) {
        const engine::Vector2 at = engine::Input::mousePosition();
        const engine::GameObject* hit = hitUnder(camera, at.x, at.y);
        // A press on a collider with another tag blocks panning until the button is released; on
        // catch_muck or on nothing the drag still pans.
        if (hit && !hit->compareTag("catch_muck")) click_down = true;
    }
    if (engine::Input::getMouseButtonUp(0)) click_down = false;
    if (engine::Input::getMouseButton(0) && !click_down && !conditions.toolMode && !conditions.seedDragged) {
        p = camera.position();
        p.x -= engine::Input::getAxis("Mouse X") * speed_m * dt;
        p.y -= engine::Input::getAxis("Mouse Y") * speed_m * dt;
        camera.setPosition(p);
    }
}

void FarmCamera::MobileInput(engine::Transform& camera, const Conditions& conditions) {
    const int count = engine::Input::touchCount();
    if (count < 1 || !MoveEnable) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (count == 1) {
        const engine::Touch t = engine::Input::getTouch(0);
        // Here a hit blocks the pan whatever its tag, with no exception for catch_muck.
        if (t.phase == engine::TouchPhase::Began && hitUnder(camera, t.position.x, t.position.y)) click_down = true;
        if (ended(t)) click_down = false;
        if (!conditions.tutorialDone || !moving(t) || click_down || conditions.toolMode) return;
        float dx = -(t.deltaPosition.x * dt);
        float dy = -(t.deltaPosition.y * dt);
        const engine::Vector3 p = camera.position();
        // Just the outward part is dropped: at the upper x limit a positive dx becomes 0, while a
        // negative one still leads back.
        if ((p.x >= camaMax_x && dx > 0) || (p.x <= camaMin_x && dx < 0)) dx = 0;
        if ((p.y >= camaMax_y && dy > 0) || (p.y <= camaMin_y && dy < 0)) dy = 0;
        camera.setPosition(p + camera.rotation().rotate({dx, dy, 0}));
        return;
    }
    if (conditions.tutorialDone) pinch(camera, engine::Input::getTouch(0), engine::Input::getTouch(1));
}

void FarmCamera::pinch(engine::Transform& camera, const engine::Touch& first, const engine::Touch& second) {
    if (ended(first) || ended(second) || !moving(second)) return;
    // A finger that rests counts as lying at the origin without movement.
    const engine::Vector2 p0 = moving(first) ? first.position : engine::Vector2{};
    const engine::Vector2 d0 = moving(first) ? first.deltaPosition : engine::Vector2{};
    // The finger with the larger x gives the horizontal part and the one with the larger y the
    // vertical part, so spreading gives a positive s and moves forward. With the first at
    // (100,100) moving (-5,-5) and the second at (300,300) moving (5,5), s is 10; at dt 0.02 and
    // speee 3 that is 0.6 units.
    const float right = p0.x > second.position.x ? d0.x : second.deltaPosition.x;
    const float up = p0.y > second.position.y ? d0.y : second.deltaPosition.y;
    float s = right + up;
    const engine::Vector3 p = camera.position();
    if ((p.z > camaMax_z && s > 0) || (p.z < camaMin_z && s < 0)) s = 0;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    camera.setPosition(p + camera.rotation().rotate({0, 0, s * dt * speee}));
}
