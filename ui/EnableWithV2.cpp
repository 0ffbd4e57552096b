#include "ui/EnableWithV2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void EnableWithV2::start() {
    switch (mode) {
        case EnableMode::Image:
        case EnableMode::ImageFollowsTexts:
            img = getComponent<engine::Image>();
            break;
        case EnableMode::Sprite:
            Sprr = getComponent<engine::SpriteRenderer>();
            break;
        case EnableMode::TextFollowsObjects:
            text = getComponent<engine::Text>();
            break;
        case EnableMode::Self:
            break;
    }
}

void EnableWithV2::update() {
    for (const auto& ref : Obj) {
        engine::GameObject* o = ref.get();
        if (!o) continue;
        switch (mode) {
            case EnableMode::Image:
                if (engine::Image* i = img.get()) o->setActive(i->enabled());
                break;
            case EnableMode::Self:
                o->setActive(gameObject()->activeSelf());
                break;
            case EnableMode::Sprite:
                if (engine::SpriteRenderer* s = Sprr.get()) o->setActive(s->enabled());
                break;
            case EnableMode::TextFollowsObjects:
                if (engine::Text* t = text.get()) t->setEnabled(o->activeSelf());
                break;
            case EnableMode::ImageFollowsTexts:
                if (engine::Image* i = img.get())
                    if (auto* t = o->getComponent<engine::Text>()) i->setEnabled(t->enabled());
                break;
        }
    }
}

void EnableWithV2::bind(engine::TypeBuilder<EnableWithV2>& type) {
    type.field("Obj", &EnableWithV2::Obj).field("mode", &EnableWithV2::mode);
}
