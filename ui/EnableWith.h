#pragma once
// EnableWith: its own sprite renderer (else its own image) is enabled exactly when the
// followed sprite renderer is.
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}

class EnableWith : public engine::Component {
public:
    static void bind(engine::TypeBuilder<EnableWith>& type);

    engine::Ref<engine::SpriteRenderer> MainSprite;
    engine::Ref<engine::SpriteRenderer> Link;
    engine::Ref<engine::Image> Link2;

protected:
    void start() override;
    void update() override;
};
