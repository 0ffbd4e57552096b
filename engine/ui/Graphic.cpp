/*
 * Gives the interface's visible parts their canvas and rectangle lookups, a rectangle hit test and
 * their final tint.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return componentCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const { return Canvas::of(*this); }

// An object without a RectTransform is never hit.
bool Graphic::hitLocal(Vector2 local) const {
    RectTransform* r = rectTransform();
    return r && r->rect().contains(local);
}

Color Graphic::drawColor(float alpha) const {
    Color c = color;
    // A material without the property leaves the graphic's own colour as it is.
    if (material && material->hasProperty("_Color")) c = c * material->getColor("_Color");
    // A colour alpha of 0.5 under an inherited 0.5 draws at 0.25.
    c.a *= alpha;
    return c;
}

void Graphic::bind(TypeBuilder<Graphic>& type) {
    type.field("color", &Graphic::color)
        .field("raycastTarget", &Graphic::raycastTarget)
        .field("material", &Graphic::material);
}

}  // namespace engine
