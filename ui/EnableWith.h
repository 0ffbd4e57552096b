#pragma once
// EnableWith: its own sprite renderer (else its own image) is enabled exactly when the
// followed sprite renderer is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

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
