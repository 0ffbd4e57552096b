#pragma once
// ImgWithSprite: its image is enabled exactly when the followed sprite renderer is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ImgWithSprite : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ImgWithSprite>& type);

    engine::Ref<engine::Image> Image;
    engine::Ref<engine::SpriteRenderer> sprite;

protected:
    void start() override { Image = getComponent<engine::Image>(); }
    void update() override;
};
