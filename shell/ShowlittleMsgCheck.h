#pragma once
// ShowlittleMsgCheck: a small message whose squeeze button stays pressed while a window is
// open, until the message it belongs to has been closed once (`AlreadyClose`).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class button_ani_public;
namespace engine {
template <class T> class TypeBuilder;
}

class ShowlittleMsgCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ShowlittleMsgCheck>& type);

    bool AlreadyClose = false;
    engine::Ref<button_ani_public> Button;

protected:
    void start() override;
    void update() override;
};
