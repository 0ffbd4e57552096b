/*
 * Replaces the object's local position once at start, using its own width: a rect 200 wide goes to
 * x = -100 for LEFT and 100 for RIGHT, with y and z set to 0.
 */
#include "ui/PosMove.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"

void PosMove::start() {
    // A plain transform counts as width 0 and so lands on its parent's origin.
    auto* r = dynamic_cast<engine::RectTransform*>(transform());
    float w = r ? r->rect().width : 0;
    engine::Log::info(w, " x ", r ? r->rect().height : 0);
    if (GetLR == LR::LEFT)
        transform()->setLocalPosition({-w / 2, 0, 0});
    else if (GetLR == LR::RIGHT)
        transform()->setLocalPosition({w / 2, 0, 0});
}

void PosMove::bind(engine::TypeBuilder<PosMove>& type) { type.field("GetLR", &PosMove::GetLR); }
