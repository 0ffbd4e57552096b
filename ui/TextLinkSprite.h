#pragma once
// TextLinkSprite: its text is enabled exactly when the followed sprite renderer is.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

class TextLinkSprite : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::SpriteRenderer> sprite;

protected:
    void start() override { text = getComponent<engine::Text>(); }
    void update() override;
};
