#pragma once
// GIZ_OBJOder: a strip of every avatar picture under "HeadImg": one copy of HEadObj per
// picture, named after it, placed Dis apart.
#include "engine/Component.h"
#include "engine/Ref.h"

class GIZ_OBJOder : public engine::Component {
public:
    engine::Ref<engine::GameObject> HEadObj;
    float Dis = 120;
    bool Order = false;

protected:
    void start() override;
};
