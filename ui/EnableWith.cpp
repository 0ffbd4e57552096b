#include "ui/EnableWith.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void EnableWith::start() {
    Link = getComponent<engine::SpriteRenderer>();
    if (!Link) Link2 = getComponent<engine::Image>();
}

void EnableWith::update() {
    engine::SpriteRenderer* main = MainSprite.get();
    if (!main) return;
    if (engine::SpriteRenderer* own = Link.get())
        own->setEnabled(main->enabled());
    else if (engine::Image* img = Link2.get())
        img->setEnabled(main->enabled());
}

void EnableWith::bind(engine::TypeBuilder<EnableWith>& type) { type.field("MainSprite", &EnableWith::MainSprite); }
