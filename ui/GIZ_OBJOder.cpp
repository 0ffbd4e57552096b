#include "ui/GIZ_OBJOder.h"

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"

void GIZ_OBJOder::start() {
    engine::GameObject* templateObject = HEadObj.get();
    engine::Resources* resources = engine::Resources::current();
    if (templateObject && resources) {
        for (const std::string& path : resources->listFolder("HeadImg", {".png"})) {
            engine::GameObject* copy = engine::instantiate(*templateObject, transform());
            if (!copy) continue;
            copy->setActive(true);
            auto sprite = engine::Resources::load<engine::Sprite>(path);
            if (sprite) copy->setName(sprite->name());
            if (auto* img = copy->getComponent<engine::Image>()) img->sprite = sprite;
        }
    }
    for (int k = 0; k < transform()->childCount(); ++k)
        transform()->child(k)->setLocalPosition({Dis * static_cast<float>(k), 0, 0});
}

void GIZ_OBJOder::bind(engine::TypeBuilder<GIZ_OBJOder>& type) {
    type.field("HEadObj", &GIZ_OBJOder::HEadObj).field("Dis", &GIZ_OBJOder::Dis);
}
