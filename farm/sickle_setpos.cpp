/*
 * Adds to the button's local x by earth_sql::Aspectratio: 15 between 1.9 and 2.1, 40 above 2.1,
 * where the button also shrinks to 85 percent. At 1.9 or less it keeps its place.
 */
#include "farm/sickle_setpos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/earth_sql.h"

void sickle_setpos::start() {
    if (engine::GameObject* bar = engine::GameObject::find("UI_seed")) UI_seed = bar->getComponent<engine::Animator>();
    pos = transform()->localPosition();
    const float r = earth_sql::Aspectratio;
    if (r > 1.9f && r < 2.1f) {
        pos.x += 15;
    } else if (r > 2.1f) {
        transform()->setLocalScale(transform()->localScale() * 0.85f);
        pos.x += 40;
    }
    transform()->setLocalPosition(pos);
}
