/*
 * Puts a copy of PropForELf where the prize is, gives it the prize's sprite and hides the
 * original, then closes the pop-up through DesObj and its routine. DesObj is also bound by itself
 * and closes without any flight.
 */
#include "economy/prop_get1.h"

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "ui/lerp_move_ani_public.h"

void prop_get1::GetButton() {
    if (ok) return;
    // Set before anything else, so a second press during the one-second wait neither sends another
    // copy nor starts another closing.
    ok = true;
    engine::SpriteRenderer* prize = Prop_Sprite.get();
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    // A missing template, prize or canvas only drops the flight; the prize is still hidden and the
    // pop-up still closes.
    if (engine::GameObject* templ = PropForELf.get(); templ && prize && canvas) {
        engine::GameObject* flying = engine::instantiate(*templ, prize->transform()->position(),
                                                         engine::Quaternion::identity(), canvas->transform());
        if (flying) {
            flying->setActive(true);
            flying->transform()->setLocalScale({20, 20, 1});
            if (auto* picture = flying->getComponent<engine::SpriteRenderer>()) picture->sprite = prize->sprite;
        }
    }
    if (prize) prize->setEnabled(false);
    DesObj();
}

void prop_get1::DesObj() { startRoutine(closing()); }

engine::Routine prop_get1::closing() {
    co_await engine::waitSeconds(1);
    if (auto* slide = getComponent<lerp_move_ani_public>()) slide->CloseButPro();
    engine::destroy(gameObject());
}

void prop_get1::bind(engine::TypeBuilder<prop_get1>& type) {
    type.field("Prop_Sprite", &prop_get1::Prop_Sprite)
        .field("Prop_Name", &prop_get1::Prop_Name)
        .field("Prop_Desc", &prop_get1::Prop_Desc)
        .field("PropForELf", &prop_get1::PropForELf)
        .field("ok", &prop_get1::ok)
        .method("GetButton", &prop_get1::GetButton)
        .method("DesObj", &prop_get1::DesObj);
}
