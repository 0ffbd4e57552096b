#pragma once
// ImgWithSprite: its image is enabled exactly when the followed sprite renderer is.
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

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
