#pragma once
// GIZ_OBJOder: a strip of every avatar picture under "HeadImg": one copy of HEadObj per
// picture, named after it, placed Dis apart.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class GIZ_OBJOder : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GIZ_OBJOder>& type);

    engine::Ref<engine::GameObject> HEadObj;
    float Dis = 120;
    bool Order = false;

protected:
    void start() override;
};
