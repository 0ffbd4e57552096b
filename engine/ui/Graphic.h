#pragma once
// Graphic: the base of the interface's visible parts (Image, RawImage, Text). It draws
// in its RectTransform's rectangle under the nearest canvas and, as a raycast target,
// catches touches inside that rectangle.
#include "engine/core/Component.h"
#include "engine/draw/Color.h"
#include "engine/draw/Material.h"
#include "engine/draw/Painter.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderContext;

template <class T> class TypeBuilder;

class Graphic : public Component {
public:
    static void bind(TypeBuilder<Graphic>& type);

    Color color;
    bool raycastTarget = true;
    MaterialPtr material;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Draws in local units (y up) mapped to pixels by `localToScreen`.
    virtual void drawGraphic(RenderContext& context, const Affine2& localToScreen, float alpha) = 0;
    // Whether a point of the local plane hits this graphic (inside its rectangle).
    virtual bool hitLocal(Vector2 local) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    // The colour with the material's "_Color" tint and the inherited alpha.
    Color drawColor(float alpha) const;
};

}  // namespace engine
