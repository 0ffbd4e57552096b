#pragma once
// Image: a sprite drawn in the rectangle (a placeholder when the sprite has no file, a
// flat colour when there is no sprite), whole or filled part-way.
#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class T> class TypeBuilder;

class Image : public Graphic {
public:
    static void bind(TypeBuilder<Image>& type);

    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin: Horizontal left 0 / right 1; Vertical bottom 0 / top 1; Radial90 the
    // corner bottom-left 0, top-left 1, top-right 2, bottom-right 3; Radial180 the edge
    // bottom 0, left 1, top 2, right 3; Radial360 the start bottom 0, right 1, top 2, left 3.

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

    void drawGraphic(RenderContext& context, const Affine2& localToScreen, float alpha) override;
};

}  // namespace engine
