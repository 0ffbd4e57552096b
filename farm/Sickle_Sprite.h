#pragma once
// Sickle_Sprite: the sickle picture shows the empty frame while it is pressed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Sickle_Sprite : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Sickle_Sprite>& type);

    engine::SpritePtr Sickle;
    engine::SpritePtr SickleNull;
    engine::Ref<engine::SpriteRenderer> Renderer;

    void TouchDown();
    void TouchUp();
};
