#pragma once
// BirdMessage: the bird notice ("ui/BirdMessage"): how many pests the bird tool drove off the
// farm on screen; confirming it deletes those raids on the server.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class BirdMessage : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BirdMessage>& type);

    engine::Ref<engine::Text> Title;

    void ButtonPress();

protected:
    void start() override;
};
