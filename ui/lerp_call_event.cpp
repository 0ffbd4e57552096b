/*
 * Watches the object's local position against the two end points of its slider and reacts once per
 * arrival. The flags ok and back rearm each other, so resting at an end does not repeat the
 * reaction.
 */
#include "ui/lerp_call_event.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/text_type_public.h"

void lerp_call_event::update() {
    lerp_move_ani_public* move = lerp_Move_.get();
    if (!move) return;
    engine::Vector3 p = transform()->localPosition();
    if (engine::Vector3::distance(p, move->t_localpos) < 0.2f && !ok) {
        ok = true;
        back = false;
    }
    // Closed counts from a distance of 3, open from 0.2. As back begins false, a window that
    // starts out closed passes through here once on its first update.
    if (engine::Vector3::distance(p, move->o_localpos) < 3 && !back) {
        if (void_set == 1)
            if (engine::GameObject* talk = engine::GameObject::find("nubu_talk"))
                if (auto* bubble = talk->getComponent<text_type_public>()) bubble->text_null();
        ok = false;
        back = true;
    }
}

void lerp_call_event::bind(engine::TypeBuilder<lerp_call_event>& type) {
    type.field("void_set", &lerp_call_event::void_set);
}
