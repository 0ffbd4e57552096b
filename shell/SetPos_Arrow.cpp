/*
 * Scales the object's local x once, at start.
 */
#include "shell/SetPos_Arrow.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/earth_sql.h"

void SetPos_Arrow::start() {
    const float r = earth_sql::Aspectratio;
    if ((r > 1.9f && r < 2.1f) || r > 2.1f) {
        engine::Vector3 p = transform()->localPosition();
        // At r = 2.0 the factor is 0.885, so x 100 becomes 88.5; y and z stay.
        p.x *= 1.77f / r;
        transform()->setLocalPosition(p);
    }
}

void SetPos_Arrow::bind(engine::TypeBuilder<SetPos_Arrow>&) {}
