/*
 * Writes the gradient arrays into the meter's material each frame and tints the sprite by the soil
 * values of "earth_info". start finds or creates the material and remembers the sprite's colour,
 * which update puts back once the value is in range again.
 */
#include "farm/shader_con.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "farm/earth_info_con.h"

// Both water limits are themselves in range: 50 and 100 pass, 100.5 does not. Fertiliser has a
// lower limit only.
bool shader_con::outOfRange(bool muckMeter, float realWater, float realMuck) {
    return muckMeter ? realMuck < 50 : realWater > 100 || realWater < 50;
}

void shader_con::start() {
    sprite = getComponent<engine::SpriteRenderer>();
    // The meter material lives on the sprite, or on the image where there is no sprite.
    engine::MaterialPtr* slot = nullptr;
    if (engine::SpriteRenderer* s = sprite.get()) {
        o_color = s->color;
        slot = &s->material;
    } else if (engine::Image* image = getComponent<engine::Image>()) {
        slot = &image->material;
    }
    if (slot) {
        // The new material is stored in the renderer's slot too, so what update writes to
        // GetMaterial reaches the drawn meter.
        if (!*slot) *slot = std::make_shared<engine::Material>("meter");
        GetMaterial = *slot;
    }
    if (engine::GameObject* info = engine::GameObject::find("earth_info"))
        GetInfo_Con = info->getComponent<earth_info_con>();
}

void shader_con::update() {
    if (GetMaterial) {
        GetMaterial->setFloatArray("_color_pos", color_pos);
        GetMaterial->setColorArray("_color", color);
    }
    engine::SpriteRenderer* s = sprite.get();
    const earth_info_con* info = GetInfo_Con.get();
    // An image meter has no sprite and gets the gradient only. With both flags set, muck decides.
    if (!s || !info || (!muck && !water)) return;
    s->color = outOfRange(muck, info->real_water(), info->real_muck()) ? engine::Color::red() : o_color;
}

void shader_con::bind(engine::TypeBuilder<shader_con>& type) {
    type.field("muck", &shader_con::muck)
        .field("water", &shader_con::water)
        .field("color", &shader_con::color)
        .field("color_pos", &shader_con::color_pos);
}
