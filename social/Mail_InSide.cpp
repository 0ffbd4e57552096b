/*
 * Plays the button's squeeze, if the object has one, and destroys the panel after a delay that
 * leaves the animation visible.
 */
#include "social/Mail_InSide.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/button_ani_public.h"

void Mail_InSide::Close() {
    if (auto* squeeze = getComponent<button_ani_public>()) squeeze->touch_pro();
    engine::destroy(gameObject(), 3);
}

void Mail_InSide::bind(engine::TypeBuilder<Mail_InSide>& type) { type.method("Close", &Mail_InSide::Close); }
