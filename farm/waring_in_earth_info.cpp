/*
 * Ties a warning button to the sign two levels above it and picks the explanation for a touch.
 * start() stores the sign's components, update() copies the sign's visibility to the button image
 * each frame, and get_mess() opens the panel and chooses its mode from the kind of sign or the
 * displayed water number.
 */
#include "farm/waring_in_earth_info.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "farm/eartn_info_wearing.h"
#include "farm/ports/ui_warn_des_managerPort.h"
#include "state/earth_sql.h"

void waring_in_earth_info::start() {
    img = getComponent<engine::Image>();
    engine::Transform* parent = transform()->parent();
    engine::Transform* sign = parent ? parent->parent() : nullptr;
    // Without a sign the references stay as they were, and update() and get_mess() check them
    // before use.
    if (!sign) return;
    sprr = sign->gameObject()->getComponent<engine::SpriteRenderer>();
    eartn_ = sign->gameObject()->getComponent<eartn_info_wearing>();
}

void waring_in_earth_info::update() {
    engine::Image* image = img.get();
    const engine::SpriteRenderer* sign = sprr.get();
    if (image && sign) image->setEnabled(sign->enabled());
}

void waring_in_earth_info::get_mess() {
    engine::GameObject* panel = earth_sql::InsUI("ui/ui_warn_des", true);
    if (!panel) return;
    engine::Transform* child = panel->transform()->find("ui_warn_des_manager");
    auto* manager = child ? child->gameObject()->getComponent<ui_warn_des_managerPort>() : nullptr;
    if (!manager) return;
    const eartn_info_wearing* sign = eartn_.get();
    // A muck sign settles the mode by itself, so the water text is not read for it.
    if (sign && sign->isMuckSign()) {
        manager->setMode(2);
        return;
    }
    engine::GameObject* waterText = engine::GameObject::find("earth_info_water_text_p");
    const engine::Text* text = waterText ? waterText->getComponent<engine::Text>() : nullptr;
    int n = 0;
    if (!text || !eartn_info_wearing::readNumber(text->text, n)) return;
    // Both limits are exclusive: 49 gives mode 0 and 101 gives mode 1, while 50 to 100 sets no
    // mode.
    if (n < 50)
        manager->setMode(0);
    else if (n > 100)
        manager->setMode(1);
}

void waring_in_earth_info::bind(engine::TypeBuilder<waring_in_earth_info>& type) {
    type.field("img", &waring_in_earth_info::img)
        .field("sprr", &waring_in_earth_info::sprr)
        .field("eartn_", &waring_in_earth_info::eartn_)
        .method("get_mess", &waring_in_earth_info::get_mess);
}
