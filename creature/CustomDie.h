#pragma once
// CustomDie: removes its object DelayTime seconds after its first frame (templates carry it).
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class CustomDie : public engine::Component {
public:
    static void bind(engine::TypeBuilder<CustomDie>& type);

    float DelayTime = 3;

protected:
    void start() override;
};
