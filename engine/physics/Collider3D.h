#pragma once
// Collider3D: a 3D shape of its object for ray casts (Physics3D); there is no 3D
// simulation. Disabled colliders and those on inactive objects are not hit; triggers are.
//
// Fields from data: "center" (in the object's units), "isTrigger".
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

template <class T> class TypeBuilder;

class Collider3D : public Component {
public:
    static void bind(TypeBuilder<Collider3D>& type);

    Vector3 center;
    bool isTrigger = false;

    // Distance along the normalised `direction` at which the ray enters the shape
    // (0 when it starts inside); false when it misses.
    virtual bool intersect(Vector3 origin, Vector3 direction, float& distance) const = 0;

protected:
    Collider3D() = default;
    Collider3D(const Collider3D&) = default;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
