#pragma once
// SpriteRenderer: a sprite in the world (or under a screen canvas), at its pivot, one world
// unit per pixelsPerUnit pixels, tinted and optionally mirrored. Inside a sprite mask's
// range it can show only inside or only outside the mask.
#include "engine/core/RectTransform.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace engine {

enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

template <class T> class TypeBuilder;

class SpriteRenderer : public Renderer {
public:
    static void bind(TypeBuilder<SpriteRenderer>& type);

    SpritePtr sprite;
    Color color;
    bool flipX = false, flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The sprite's rectangle in local units (empty without a sprite).
    Rect localBounds() const;

    void draw(RenderContext& context, const Affine2& localToScreen, float alpha) override;
};

}  // namespace engine
