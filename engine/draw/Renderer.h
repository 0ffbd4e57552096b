#pragma once
// Renderer: the base of components that draw themselves in the world (sprites, and the
// particle systems and lines of the animation layer). The frame's draw list sorts them
// with the canvases by sorting layer, then sorting order, and calls draw() with the map
// from the object's local plane (x, y in local units) to output pixels.
//
// A renderer under a screen canvas is drawn in that canvas's space (local units are
// canvas units there); elsewhere through the main camera. World-space content (particles
// simulated in world space) can use RenderContext::project().
#include <string>

#include "engine/core/Component.h"
#include "engine/draw/Material.h"
#include "engine/draw/Painter.h"

namespace engine {

class RenderContext;

template <class T> class TypeBuilder;

class Renderer : public Component {
public:
    static void bind(TypeBuilder<Renderer>& type);

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    MaterialPtr material;

    // Whether the last frame drew it.
    bool isVisible() const { return visible_; }

    virtual void draw(RenderContext& context, const Affine2& localToScreen, float alpha) = 0;

    // Called by the draw list: reports visibility changes to the object's components.
    void markVisible(bool visible);

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    bool visible_ = false;
};

}  // namespace engine
