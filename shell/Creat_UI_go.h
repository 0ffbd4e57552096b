#pragma once
// Creat_UI_go: a control that opens or closes a panel of the log-in scene by the trigger "go".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Creat_UI_go : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Creat_UI_go>& type);

    engine::Ref<engine::GameObject> Creat_user;

    void go();
};
