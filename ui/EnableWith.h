#pragma once
// EnableWith: its own sprite renderer (else its own image) is enabled exactly when the
// followed sprite renderer is.
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

class EnableWith : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> MainSprite;
    engine::Ref<engine::SpriteRenderer> Link;
    engine::Ref<engine::Image> Link2;

protected:
    void start() override;
    void update() override;
};
