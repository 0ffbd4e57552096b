#include "ui/Auto_TextPosSet.h"

#include "engine/core/Transform.h"
#include "state/earth_sql.h"

void Auto_TextPosSet::start() {
    engine::Vector3 p = transform()->localPosition();
    transform()->setLocalPosition({p.x * earth_sql::AutoSize, p.y, 0});
}
