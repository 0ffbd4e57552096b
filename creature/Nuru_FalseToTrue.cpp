/*
 * Shows two gauges and a strip of fruit that slides between two limits. call_data() fills the
 * strip and sets the left limit, ui_elf_drag() moves it freely, and propUISetPos() eases it back
 * each frame while touch is off. The right limit is the strip's starting position, which start()
 * must store before call_data() measures from it.
 */
#include "creature/Nuru_FalseToTrue.h"

#include "creature/StageGauges.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql_strips.h"
#include "ui/Easing.h"

void Nuru_FalseToTrue::start() {
    if (engine::GameObject* strip = propUI.get()) OLocalPos = strip->transform()->localPosition();
    NuruInfoUpdate();
    call_data();
}

void Nuru_FalseToTrue::update() {
    NuruInfoUpdate();
    propUISetPos();
}

std::int32_t Nuru_FalseToTrue::AllFruitCount() const { return creature::livingFruit(); }

void Nuru_FalseToTrue::NuruInfoUpdate() {
    const Member_Mascot* m = HubContext::creature();
    if (!m) return;
    engine::GameObject& tab = *gameObject();
    creature::setIntimacyGauge(tab, "intimate/img/img", "intimate/%_intimate", *m);
    creature::setBellyGauge(tab, "Bellysize/img/img", "Bellysize/%_Bellysize", *m, AllFruitCount());
}

// Each fruit beyond four moves the left limit 70 further: 5 fruit give 70 * 5 - 280 = 70, 7 give
// 210. With fewer than five both limits are the same, so the strip returns to its starting x from
// either side.
void Nuru_FalseToTrue::call_data() {
    engine::GameObject* strip = propUI.get();
    const std::int32_t n = strip ? earth_sql_strips::UI_elf_eat_fruit(*strip) : 0;
    // Four fruit fit without scrolling.
    max_X = n < 5 ? OLocalPos.x : OLocalPos.x - (70.0f * static_cast<float>(n) - 280.0f);
}

void Nuru_FalseToTrue::propUISetPos() {
    engine::GameObject* strip = propUI.get();
    if (touch || !strip) return;
    engine::Transform* t = strip->transform();
    engine::Vector3 at = t->localPosition();
    if (at.x < max_X) t->setLocalPosition(ui::easeToward(at, {max_X, at.y, at.z}, 0.3f));
    // The position is read again because the line above may have moved the strip. Past the right
    // limit it eases toward the full starting position; past the left one only x changes.
    if (t->localPosition().x > OLocalPos.x) t->setLocalPosition(ui::easeToward(t->localPosition(), OLocalPos, 0.3f));
}

void Nuru_FalseToTrue::ui_elf_drag() {
    engine::GameObject* strip = propUI.get();
    if (!strip) return;
    float dx = 0;
    if (platform::Services::current().device.platformKind() != platform::PlatformKind::Desktop) {
        // Any number of fingers other than one leaves the strip where it is.
        if (engine::Input::touchCount() != 1) return;
        // On a touch device the strip moves 8 units for a finger movement of 10.
        dx = engine::Input::getTouch(0).deltaPosition.x * 0.8f;
    } else {
        // The axis is a tenth of the pixels moved.
        dx = engine::Input::getAxis("Mouse X") * 10;
    }
    engine::Transform* t = strip->transform();
    engine::Vector3 at = t->localPosition();
    at.x += dx;
    // No limit is applied here, so the strip can be pulled too far; propUISetPos() brings it back.
    t->setLocalPosition(at);
}

void Nuru_FalseToTrue::bind(engine::TypeBuilder<Nuru_FalseToTrue>& type) {
    type.field("touch", &Nuru_FalseToTrue::touch)
        .field("propUI", &Nuru_FalseToTrue::propUI)
        .method("NuruInfoUpdate", &Nuru_FalseToTrue::NuruInfoUpdate)
        .method("call_data", &Nuru_FalseToTrue::call_data)
        .method("ui_elf_drag", &Nuru_FalseToTrue::ui_elf_drag);
}
