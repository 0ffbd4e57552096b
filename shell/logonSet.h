#pragma once
// logonSet: shows the sign-in buttons of the platform: AndoidUI on Android or when GetMode is
// android, IosUI on the iPhone or when GetMode is apple; neither otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class logonSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<logonSet>& type);

    enum class Mode { None = 0, apple = 1, android = 2 };

    engine::Ref<engine::GameObject> AndoidUI;
    engine::Ref<engine::GameObject> IosUI;
    Mode GetMode = Mode::None;

protected:
    void start() override;
};
