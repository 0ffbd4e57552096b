#include "ui/MoveObjLoop.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/MoveTowards.h"

void MoveObjLoop::update() {
    if (GetSet != SetPos_::GO) return;
    float step = ShakeSpeed * static_cast<float>(engine::Time::deltaTime());
    transform()->setLocalPosition(ui::moveTowards(transform()->localPosition(), EndPos, step));
    if (engine::Vector3::distance(transform()->localPosition(), EndPos) < 0.1f) transform()->setLocalPosition(GoPos);
}
