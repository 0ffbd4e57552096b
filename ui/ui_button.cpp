#include "ui/ui_button.h"

#include "engine/Transform.h"
#include "ui/SceneObjects.h"

void ui_button::start() { scale = transform()->localScale(); }

void ui_button::play_sound() {
    big();
    ui::playSceneAudio("sound");
}

void ui_button::big() { transform()->setLocalScale(scale); }

void ui_button::small() {
    engine::Vector3 s = transform()->localScale();
    transform()->setLocalScale({s.x - 0.2f, s.y - 0.2f, s.z});
}
