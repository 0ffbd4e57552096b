/*
 * Sets its own size once, on awake, from the canvas found among its parents; a canvas resized
 * later is not followed.
 */
#include "minigames/RunRun_ControlSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"

namespace RunRun {

void ControlSize::awake() {
    GetRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::Canvas* canvas = getComponentInParent<engine::Canvas>())
        GetCanvas = dynamic_cast<engine::RectTransform*>(canvas->transform());
    engine::RectTransform* own = GetRectTransform.get();
    engine::RectTransform* whole = GetCanvas.get();
    if (!own || !whole) return;
    const engine::Rect r = whole->rect();
    // A canvas 800 wide and 600 high gives 400 by 600.
    own->setSizeDelta({r.width / 2, r.height});
}

void ControlSize::bind(engine::TypeBuilder<ControlSize>&) {}

}  // namespace RunRun
