#pragma once
// TextLinkSprite: its text is enabled exactly when the followed sprite renderer is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class TextLinkSprite : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TextLinkSprite>& type);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::SpriteRenderer> sprite;

protected:
    void start() override { text = getComponent<engine::Text>(); }
    void update() override;
};
