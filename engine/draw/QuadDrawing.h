#pragma once
// Drawing a rectangle of a component's local plane through an affine map: the shared step
// of images, sprites and placeholders. Rotated, mirrored and scaled maps become one
// image draw; a sheared map becomes two textured triangles.
#include "engine/core/RectTransform.h"
#include "engine/draw/Painter.h"

namespace engine {

// `local` is in local units (y up); `source` the texels of `texture` (w == 0: all of it).
void drawLocalRect(Painter& painter, TextureId texture, PixelRect source, const Rect& local, const Affine2& toScreen,
                   Color tint);

// A convex polygon of the local plane (a fan around points[0]) textured from the part
// of `source` that `local` covers.
void drawLocalPolygon(Painter& painter, TextureId texture, PixelRect source, const Rect& local, const Vector2* points,
                      int count, const Affine2& toScreen, Color tint);

}  // namespace engine
