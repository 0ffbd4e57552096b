#include "shell/option_ui.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"

void option_ui::ani_go() {
    if (engine::Animator* a = ani.get()) a->setTrigger("go");
    if (engine::GameObject* block = ui_block_mid.get())
        if (auto* box = block->getComponent<engine::BoxCollider2D>()) box->setEnabled(!box->enabled());
    if (auto* source = getComponent<engine::AudioSource>()) source->playOneShot(sound_c ? close : open);
    sound_c = !sound_c;
}

void option_ui::small() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->setSizeDelta({1700, 1700});
}

void option_ui::big() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->setSizeDelta({2000, 2000});
    transform()->setLocalScale({0.03f, 0.03f, 0.03f});
}

void option_ui::bind(engine::TypeBuilder<option_ui>& type) {
    type.field("ani", &option_ui::ani)
        .field("ui_block_mid", &option_ui::ui_block_mid)
        .field("sound_c", &option_ui::sound_c)
        .field("open", &option_ui::open)
        .field("close", &option_ui::close)
        .method("ani_go", &option_ui::ani_go)
        .method("small", &option_ui::small)
        .method("big", &option_ui::big);
}
