#pragma once
// RawImage: a whole texture (or a part of it through uvRect) drawn in the rectangle.
#include "engine/core/RectTransform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class T> class TypeBuilder;

class RawImage : public Graphic {
public:
    static void bind(TypeBuilder<RawImage>& type);

    SpritePtr texture;
    Rect uvRect{0, 0, 1, 1};  // 0..1 of the texture, from its bottom-left corner

    void drawGraphic(RenderContext& context, const Affine2& localToScreen, float alpha) override;
};

}  // namespace engine
