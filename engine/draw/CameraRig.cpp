/*
 * Copies the world position and rotation of the live virtual camera onto the rig's own object, at
 * each late update or when called by name.
 */
#include "engine/draw/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/VirtualCamera.h"

namespace engine {

void CameraRig::follow() {
    VirtualCamera* view = VirtualCamera::live();
    // With no live view the camera keeps its last pose.
    if (!view) return;
    transform()->setPosition(view->transform()->position());
    transform()->setRotation(view->transform()->rotation());
}

void CameraRig::bind(TypeBuilder<CameraRig>& type) { type.method("follow", &CameraRig::follow); }

}  // namespace engine
