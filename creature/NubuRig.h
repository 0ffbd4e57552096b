#pragma once
// NubuRig: the moving part that the full and the reduced farm creature share: the movement
// target "s_elf_rig_target_MX", the pivot it is turned about, the creature's own transform (the
// pivot's usual parent) and the animator that mirrors its facing.
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class earth_5_look;

struct NubuRig {
    engine::GameObject* target = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::Transform* home = nullptr;
    engine::Animator* animator = nullptr;
    // The figure's lean about z, in degrees; turning right flips it over on x.
    float tilt = 0;

    // Turns the target about the pivot to face right, or back; nothing when it already does.
    void turn(bool right) const;
    // The animator's "right" flag and the turn.
    void face(bool right) const;
    // One frame of following: while the camera is pulled back (look->goback) the target eases to
    // homeSpot; otherwise it moves a fraction speed of the way to cameraPoint + offset (kept in aim).
    void follow(const engine::Vector3& cameraPoint, const engine::Vector3& offset, float speed,
                const earth_5_look* look, const engine::Vector3& homeSpot, engine::Vector3& aim) const;
    // One frame of gathering for work: the target eases back onto its parent's place and body to
    // bodySpot, each a fraction step of the way; true once both are within arrive.
    bool gather(engine::GameObject* body, const engine::Vector3& bodySpot, float step, float arrive) const;
};
