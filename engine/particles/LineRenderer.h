#pragma once
// LineRenderer: a line through points, with a width from start to end and a colour
// gradient (colour and alpha keys) along it, in world space or in its object's space.
// It is drawn with the renderers as a strip of flat quads.
//
// Fields from data: "positions", "useWorldSpace" (default true), "startWidth",
// "endWidth", "colorGradient", "material", "sortingLayerName", "sortingOrder".
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/draw/Renderer.h"
#include "engine/particles/Gradient.h"

namespace engine {

template <class T> class TypeBuilder;

class LineRenderer : public Renderer {
public:
    static void bind(TypeBuilder<LineRenderer>& type);

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 1;
    float endWidth = 1;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int n) { positions.resize(static_cast<std::size_t>(std::max(0, n))); }
    void setPosition(int index, Vector3 p);
    Vector3 getPosition(int index) const;
    void setPositions(std::vector<Vector3> points) { positions = std::move(points); }

    // At a fraction t (0 = first point, 1 = last) of the line.
    float widthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }
    Color colorAt(float t) const { return colorGradient.evaluate(t); }
    // The points in world space.
    std::vector<Vector3> worldPositions() const;

    void draw(RenderContext& context, const Affine2& localToScreen, float alpha) override;
};

}  // namespace engine
