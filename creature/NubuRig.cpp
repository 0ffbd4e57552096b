/*
 * Moves and turns the target through borrowed pointers, keeping no state between calls. follow and
 * gather each do one frame's step; follow also picks the facing, which goes through face to the
 * animator and to turn.
 */
#include "creature/NubuRig.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "farm/earth_5_look.h"
#include "ui/Easing.h"

void NubuRig::turn(bool right) const {
    if (!target) return;
    const engine::Quaternion plain = engine::Quaternion::euler({0, 0, tilt});
    const engine::Quaternion turned = engine::Quaternion::euler({180, 0, tilt});
    // The rotation's x tells which way the target faces: 0 is plain, turned.x is flipped. Exact
    // comparison fits the values set here; any other x leaves the target as it is.
    const float qx = target->transform()->localRotation().x;
    const engine::Quaternion* next = nullptr;
    if (qx == 0 && right)
        next = &turned;
    else if (qx == turned.x && !right)
        next = &plain;
    if (!next) return;
    // The pivot must hang under the target before the rotation to be carried round with it;
    // afterwards it returns to home.
    if (pivot) pivot->transform()->setParent(target->transform(), true);
    target->transform()->setLocalRotation(*next);
    if (pivot && home) pivot->transform()->setParent(home, true);
}

void NubuRig::face(bool right) const {
    if (animator) animator->setBool("right", right);
    turn(right);
}

void NubuRig::follow(const engine::Vector3& cameraPoint, const engine::Vector3& offset, float speed,
                     const earth_5_look* look, const engine::Vector3& homeSpot, engine::Vector3& aim) const {
    if (!target) return;
    engine::Transform* t = target->transform();
    // Taken before the move, so facing follows the camera's side at the start of the frame; at
    // exactly 0 the facing stays.
    const float dx = t->position().x - cameraPoint.x;
    auto faceCamera = [&] {
        if (dx > 0)
            face(false);
        else if (dx < 0)
            face(true);
    };
    if (look && look->goback) {
        t->setPosition(ui::easeToward(t->position(), homeSpot, 0.03f));
        const float fromHome = t->position().x - homeSpot.x;
        // Farther than 0.5 from home on x it faces home: at 2 with home at 0 it faces left.
        if (std::fabs(fromHome) > 0.5f)
            face(fromHome < 0);
        else
            faceCamera();
    } else {
        aim = cameraPoint + offset;
        engine::Vector3 p = t->position();
        // Clamped so that a step cannot overshoot the aim.
        const float f = ui::clamp01(speed);
        p.x += (aim.x - p.x) * f;
        p.y += (aim.y - p.y) * f;
        p.z = 0;
        t->setPosition(p);
        faceCamera();
    }
}

bool NubuRig::gather(engine::GameObject* body, const engine::Vector3& bodySpot, float step, float arrive) const {
    if (!target || !body) return false;
    engine::Transform* t = target->transform();
    // A target without a parent counts as already at rest.
    const engine::Vector3 rest = t->parent() ? t->parent()->position() : t->position();
    t->setPosition(ui::easeToward(t->position(), rest, step));
    body->transform()->setPosition(ui::easeToward(body->transform()->position(), bodySpot, step));
    // Checked after the step: a body 0.52 away with step 0.05 ends at 0.494, within an arrive of
    // 0.5.
    return engine::Vector3::distance(body->transform()->position(), bodySpot) < arrive &&
           engine::Vector3::distance(t->position(), rest) < arrive;
}
