#include "shell/option_but_color.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "shell/new_option_effect.h"

void option_but_color::start() {
    if (auto* image = getComponent<engine::Image>()) o_color = image->color;
}

void option_but_color::update() {
    auto* image = getComponent<engine::Image>();
    engine::GameObject* menu = engine::GameObject::find("new_option_manager");
    auto* effect = menu ? menu->getComponent<new_option_effect>() : nullptr;
    if (image) image->color = effect && effect->release ? color : o_color;
}

void option_but_color::bind(engine::TypeBuilder<option_but_color>& type) {
    type.field("color", &option_but_color::color).field("o_color", &option_but_color::o_color);
}
