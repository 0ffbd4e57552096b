#pragma once
// CameraRig: on a camera's object, puts the camera at the pose of the live virtual camera
// (VirtualCamera::live) after the late updates. Its late update runs after those of the
// components created before it, so a scene lists the rig after the views' movers.
#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class CameraRig : public Component {
public:
    static void bind(TypeBuilder<CameraRig>& type);

    // Takes the live view's pose now (also done every late update).
    void follow();

protected:
    void lateUpdate() override { follow(); }
};

}  // namespace engine
