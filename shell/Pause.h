#pragma once
// Pause: a control that stops the game's scaled time and starts it again.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Pause : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Pause>& type);

    void ClickPause();
};
