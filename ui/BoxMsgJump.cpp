#include "ui/BoxMsgJump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"

void BoxMsgJump::start() { transform()->setLocalScale({0, 0, 0}); }

void BoxMsgJump::update() {
    transform()->setLocalScale(ui::easeToward(transform()->localScale(), JumpOut ? o_size : engine::Vector3{}, speed));
    if (engine::GameObject* dim = BlackMassk.get()) dim->setActive(JumpOut);
}

void BoxMsgJump::audio_open() { ui::playSceneAudio("audio_open"); }

void BoxMsgJump::audio_close() { ui::playSceneAudio("audio_close"); }

void BoxMsgJump::bind(engine::TypeBuilder<BoxMsgJump>& type) {
    type.field("JumpOut", &BoxMsgJump::JumpOut)
        .field("o_size", &BoxMsgJump::o_size)
        .field("speed", &BoxMsgJump::speed)
        .field("BlackMassk", &BoxMsgJump::BlackMassk)
        .method("SwichJumpOut", &BoxMsgJump::SwichJumpOut)
        .method("audio_open", &BoxMsgJump::audio_open)
        .method("audio_close", &BoxMsgJump::audio_close);
}
