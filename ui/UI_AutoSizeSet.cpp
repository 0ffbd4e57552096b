/*
 * Applies a one-time correction of 1.77 over the shared ratio, which must be stored before start
 * runs, or the object keeps its authored size and place.
 */
#include "ui/UI_AutoSizeSet.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/earth_sql.h"

void UI_AutoSizeSet::start() {
    if (earth_sql::Aspectratio <= 0) return;  // the screen has not been measured yet
    // A ratio of 2.0 gives 0.885, so a local x of 100 becomes 88.5.
    float k = 1.77f / earth_sql::Aspectratio;
    if (mode == Mode::Size) {
        OrinSize = transform()->localScale();
        NowSize = OrinSize * k;
        transform()->setLocalScale(NowSize);
    } else if (mode == Mode::Pos) {
        engine::Vector3 p = transform()->localPosition();
        p.x *= k;
        transform()->setLocalPosition(p);
    }
}

void UI_AutoSizeSet::bind(engine::TypeBuilder<UI_AutoSizeSet>& type) { type.field("mode", &UI_AutoSizeSet::mode); }
