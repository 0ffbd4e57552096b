/*
 * Fits an object to the measured aspect ratio once at start, keeping the unscaled position and
 * scale in Pos and Size.
 */
#include "ui/Public_Pos_Size_Judge.h"

#include "engine/core/Transform.h"
#include "state/earth_sql.h"

void Public_Pos_Size_Judge::start() {
    Pos = transform()->localPosition();
    Size = transform()->localScale();
    if (earth_sql::Aspectratio <= 0) return;  // the screen has not been measured yet
    // An Aspectratio of 2 gives k = 0.885, so a local x of 100 becomes 88.5.
    float k = 1.77f / earth_sql::Aspectratio;
    transform()->setLocalPosition({Pos.x * k, Pos.y, Pos.z});
    transform()->setLocalScale(Size * k);
}
