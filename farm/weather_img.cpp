#include "farm/weather_img.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "shell/print_Etc.h"

void weather_img::start() {
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    const auto* etc = hub ? hub->getComponent<print_Etc>() : nullptr;
    if (!etc) return;
    sw_status = etc->weather_status;
    auto* image = getComponent<engine::Image>();
    if (!image) return;
    image->sprite = engine::Resources::load<engine::Sprite>("weather_img/" + std::to_string(sw_status));
    // A code without a picture (0: the area has no forecast for now) shows no icon rather
    // than a labelled stand-in.
    image->setEnabled(image->sprite && !image->sprite->isPlaceholder());
}

void weather_img::bind(engine::TypeBuilder<weather_img>& type) { type.field("sw_status", &weather_img::sw_status); }
