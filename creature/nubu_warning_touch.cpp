/*
 * Lays a tap image over the sign, copying the sign's visibility and the creature's facing on each
 * frame, and hands a tap to the shared warning panel.
 */
#include "creature/nubu_warning_touch.h"

#include "creature/Facing.h"
#include "creature/WarningPanel.h"
#include "creature/nubu_warning.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

void nubu_warning_touch::start() {
    if (engine::GameObject* sign = engine::GameObject::find("nubu_wearing")) {
        nubu_ = sign->getComponent<nubu_warning>();
        sprr = sign->getComponent<engine::SpriteRenderer>();
    }
    own_sprr = getComponent<engine::Image>();
    s_elf_rig_target_MX = engine::GameObject::find("s_elf_rig_target_MX");
}

void nubu_warning_touch::update() {
    if (engine::Image* image = own_sprr.get()) {
        // Reads the sign's sprite instead of testing the stock again, so the two cannot differ in
        // their rule; without a sign no taps are taken.
        const engine::SpriteRenderer* icon = sprr.get();
        image->setEnabled(icon && icon->enabled());
    }
    creature::mirrorFacing(transform(), s_elf_rig_target_MX.get());
}

// Passes null when start found no sign.
void nubu_warning_touch::touch_judge() { creature::openWarningPanel(nubu_.get()); }

void nubu_warning_touch::bind(engine::TypeBuilder<nubu_warning_touch>& type) {
    type.method("touch_judge", &nubu_warning_touch::touch_judge);
}
