#pragma once
// The frame system that draws: each frame it lays out the canvases, collects the draw
// list through the main camera, clears to the camera's background and paints, then shows
// the frame. It keeps the screen's size in step with the painter's.
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/RenderContext.h"

namespace engine {

class Renderer;

class DrawSystem : public FrameSystem {
public:
    DrawSystem(Painter& painter, std::shared_ptr<Font> font);

    void draw() override;
    // Draws the current state now (tests, the screenshot of a frame that was not drawn).
    void drawNow();

    const DrawList& lastList() const { return list_; }
    RenderContext& context() { return context_; }
    Painter& painter() { return painter_; }

private:
    Painter& painter_;
    RenderContext context_;
    DrawList list_;
    std::vector<Ref<Renderer>> visible_;
};

}  // namespace engine
