/*
 * Handles a log-in button's press, release and click sound, and swaps the avatar for a picture
 * file. Start records the scale that big() restores, so it must run before any release.
 */
#include "ui/ui_button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "platform/services/Services.h"
#include "ui/SceneObjects.h"
#include "ui/ports/sqlite_V6Port.h"

void ui_button::start() { scale = transform()->localScale(); }

void ui_button::play_sound() {
    big();
    ui::playSceneAudio("sound");
}

void ui_button::big() { transform()->setLocalScale(scale); }

// Subtracts from the current scale, so repeated calls add up: 1 becomes 0.8, then 0.6, until big()
// resets it.
void ui_button::small() {
    engine::Vector3 s = transform()->localScale();
    transform()->setLocalScale({s.x - 0.2f, s.y - 0.2f, s.z});
}

void ui_button::useFBHead() {
    engine::GameObject* head = engine::GameObject::find("head");
    auto* raw = head ? head->getComponent<engine::RawImage>() : nullptr;
    auto* image = head ? head->getComponent<engine::Image>() : nullptr;
    // With nowhere to show the picture, the file isn't even looked up.
    if (!raw && !image) return;
    std::optional<std::filesystem::path> file = platform::Services::current().dataFiles.resolve("Pic.png");
    std::shared_ptr<engine::Sprite> sprite = file ? engine::Sprite::fromPng("Pic", file->string()) : nullptr;
    // Without a readable picture the chosen avatar stays.
    if (!sprite) {
        engine::Log::info("profile picture: no readable Pic.png in the data folder");
        return;
    }
    // The raw image wins when both are present.
    if (raw)
        raw->texture = sprite;
    else
        image->sprite = sprite;
    // The log-in's head id is changed only after the picture is in place, so the early returns
    // above leave it alone.
    engine::GameObject* manager = engine::GameObject::find("Game_MANAGER");
    if (auto* login = manager ? manager->getComponent<sqlite_V6Port>() : nullptr) login->setHead_id("");
}

void ui_button::bind(engine::TypeBuilder<ui_button>& type) {
    type.method("play_sound", &ui_button::play_sound)
        .method("big", &ui_button::big)
        .method("small", &ui_button::small)
        .method("useFBHead", &ui_button::useFBHead);
}
