/*
 * Overwrites the local position and scale once at start.
 */
#include "ui/set_size_inStart.h"

#include "engine/core/Transform.h"

void set_size_inStart::start() {
    transform()->setLocalPosition({4.692f, 19.975f, 0});
    transform()->setLocalScale({0.007805462f, 0.007805462f, 0});
}
