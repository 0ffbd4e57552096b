#pragma once
// MeshGraphic: an interface graphic that fills its own mesh of quads (four vertices each,
// with position in its object's units, colour and texture coordinate, v counted from the
// bottom) and names its main texture. It rebuilds the mesh when marked dirty; drawing components that change every
// frame mark themselves dirty every frame. "maskable": masks clip it.
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

class MeshGraphic : public Graphic {
public:
    bool maskable = true;

    void setAllDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    // The quads, rebuilt first when dirty.
    const std::vector<UIVertex>& mesh();
    // The picture whose texture the quads sample (none: flat colour).
    virtual SpritePtr mainTexture() const { return nullptr; }

    // Draws the quads tinted by the graphic's colour.
    void drawGraphic(RenderContext& context, const Affine2& localToScreen, float alpha) override;

protected:
    MeshGraphic() = default;
    MeshGraphic(const MeshGraphic& other) : Graphic(other), maskable(other.maskable) {}
    // Appends the quads; `quads` arrives empty.
    virtual void populateMesh(std::vector<UIVertex>& quads) = 0;

private:
    std::vector<UIVertex> quads_;
    bool dirty_ = true;
};

}  // namespace engine
