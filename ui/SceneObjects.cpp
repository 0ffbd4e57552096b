#include "ui/SceneObjects.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Screen.h"
#include "engine/audio/AudioSource.h"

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
    return w > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(w) : engine::Screen::referenceAspect;
}

}  // namespace ui
