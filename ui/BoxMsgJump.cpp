#include "ui/BoxMsgJump.h"

#include "engine/GameObject.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"

void BoxMsgJump::start() { transform()->setLocalScale({0, 0, 0}); }

void BoxMsgJump::update() {
    transform()->setLocalScale(ui::easeToward(transform()->localScale(), JumpOut ? o_size : engine::Vector3{}, speed));
    if (engine::GameObject* dim = BlackMassk.get()) dim->setActive(JumpOut);
}

void BoxMsgJump::audio_open() { ui::playSceneAudio("audio_open"); }

void BoxMsgJump::audio_close() { ui::playSceneAudio("audio_close"); }
