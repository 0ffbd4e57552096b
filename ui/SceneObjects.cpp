/*
 * Finds scene objects by name on every call and acts on one of their components, so nothing is
 * cached and a replaced object is picked up by the next call. The mask setters go through the mask
 * getters, which return null when either the object or its component is absent.
 */
#include "ui/SceneObjects.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ui_message_manager.h"

namespace ui {

void playSceneAudio(std::string_view name) {
    if (engine::GameObject* g = engine::GameObject::find(name))
        if (auto* source = g->getComponent<engine::AudioSource>()) source->play();
}

engine::Image* maskImage() {
    engine::GameObject* g = engine::GameObject::find("block_massk");
    return g ? g->getComponent<engine::Image>() : nullptr;
}

void setMaskEnabled(bool enabled) {
    if (engine::Image* img = maskImage()) img->setEnabled(enabled);
}

engine::Canvas* maskCanvas() {
    engine::GameObject* g = engine::GameObject::find("block_massk_can");
    return g ? g->getComponent<engine::Canvas>() : nullptr;
}

void setMaskOrder(int order) {
    if (engine::Canvas* c = maskCanvas()) c->sortingOrder = order;
}

float screenRatio() {
    int w = engine::Screen::width();
    // The casts keep the fraction: 1920 by 1080 pixels in portrait gives about 1.78, where integer
    // division would give 1. A width of 0 falls back to the reference aspect instead of dividing
    // by it.
    return w > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(w)
                 : engine::Screen::referenceAspect;
}

void showSceneMessage(const std::string& text) {
    engine::GameObject* g = engine::GameObject::find("ui_message_manager");
    auto* box = g ? g->getComponent<ui_message_manager>() : nullptr;
    if (!box) return;
    box->setMessageText(text);
    // These settings replace whatever the previous user of the shared box left, and must be in
    // place before call_message.
    box->setCancel(false);
    box->setTouchProMode(0);
    box->call_message();
}

void closeWindow(std::string_view name) {
    engine::GameObject* g = engine::GameObject::find(name);
    if (!g) return;
    // A window without this component skips the slide and the stack step but is still destroyed.
    if (auto* slide = g->getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    // Destruction comes last because slide belongs to g.
    g->engine()->destroy(g);
}

}  // namespace ui
