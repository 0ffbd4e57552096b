/*
 * Hands the item's picture to a flying copy and then closes the card. take_button builds the copy
 * from "ui/prop_for_elf" at once and starts closeCard, which waits a second before it slides the
 * window away and destroys it. The flag ok goes up on the first press and is not cleared here, so
 * later presses do nothing.
 */
#include "creature/tack_back_maneger.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/prop_move_elfPort.h"

void tack_back_maneger::take_button() {
    if (ok) return;
    ok = true;
    engine::Transform* window = transform()->parent();
    auto prefab = engine::Resources::load<engine::Prefab>("ui/prop_for_elf");
    if (window && prefab) {
        engine::GameObject* item = engine::instantiate(*prefab, window);
        item->transform()->setLocalPosition({0, 0, 0});
        item->transform()->setLocalScale({20, 20, 1});
        engine::SpriteRenderer* picture = prop_sprr.get();
        if (picture) {
            if (auto* image = item->getComponent<engine::Image>()) image->sprite = picture->sprite;
            if (auto* sprite = item->getComponent<engine::SpriteRenderer>()) sprite->sprite = picture->sprite;
            picture->setEnabled(false);
        }
        // The copy moves out to the window's parent because closeCard destroys the window, and a
        // child would go with it in mid-flight.
        if (engine::Transform* above = window->parent()) item->transform()->setParent(above, true);
        if (auto* flight = item->getComponent<prop_move_elfPort>()) flight->setSave_localpos(0);
    }
    startRoutine(closeCard());
}

engine::Routine tack_back_maneger::closeCard() {
    co_await engine::waitSeconds(1);
    engine::Transform* window = transform()->parent();
    if (!window) co_return;
    if (auto* slide = window->gameObject()->getComponent<lerp_move_ani_public>()) {
        slide->UI_lv_judge();
        slide->set_return_ok = true;
    }
    // One frame passes so that the slide component can still act on set_return_ok before its
    // object is destroyed.
    co_await engine::nextFrame();
    engine::destroy(window->gameObject());
}

void tack_back_maneger::bind(engine::TypeBuilder<tack_back_maneger>& type) {
    type.field("name", &tack_back_maneger::name)
        .field("desc", &tack_back_maneger::desc)
        .field("Title", &tack_back_maneger::Title)
        .field("prop_sprr", &tack_back_maneger::prop_sprr)
        .field("ok", &tack_back_maneger::ok)
        .method("take_button", &tack_back_maneger::take_button);
}
