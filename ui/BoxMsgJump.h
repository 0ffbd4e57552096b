#pragma once
// BoxMsgJump: the pop-in of a caller box. It grows from nothing to o_size while JumpOut is
// set and shrinks back otherwise; its BlackMassk shows exactly while JumpOut.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class BoxMsgJump : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BoxMsgJump>& type);

    bool JumpOut = false;
    engine::Vector3 o_size{1, 1, 1};
    float speed = 0.7f;
    engine::Ref<engine::GameObject> BlackMassk;

    void SwichJumpOut() { JumpOut = !JumpOut; }
    void audio_open();
    void audio_close();

protected:
    void start() override;
    void update() override;
};
