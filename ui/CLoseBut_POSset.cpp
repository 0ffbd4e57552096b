#include "ui/CLoseBut_POSset.h"

#include "engine/core/Transform.h"
#include "state/earth_sql.h"

void CLoseBut_POSset::start() {
    if (earth_sql::Aspectratio <= 0) return;  // the screen has not been measured yet
    engine::Vector3 p = transform()->localPosition();
    p.x *= 1.77f / earth_sql::Aspectratio;
    transform()->setLocalPosition(p);
}
