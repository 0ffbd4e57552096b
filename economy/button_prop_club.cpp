/*
 * Hands the bar the parent tab rather than the tapped child; without a parent or a registered bar
 * the tap does nothing.
 */
#include "economy/button_prop_club.h"

#include "economy/ui_prop_manageer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "state/HubContext.h"

void button_prop_club::touch() {
    engine::Transform* tab = transform()->parent();
    auto* bar = HubContext::portOn<ui_prop_manageer>("ui_prop_manageer");
    if (tab && bar) bar->change_color(tab->gameObject());
}

void button_prop_club::bind(engine::TypeBuilder<button_prop_club>& type) {
    type.method("touch", &button_prop_club::touch);
}
