#pragma once
// Creat_UI_go: a control that opens or closes a panel of the log-in scene by the trigger "go".
#include "engine/Component.h"
#include "engine/Ref.h"

class Creat_UI_go : public engine::Component {
public:
    engine::Ref<engine::GameObject> Creat_user;

    void go();
};
