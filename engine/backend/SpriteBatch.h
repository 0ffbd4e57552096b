#pragma once
// Consecutive draws from one texture gathered into one SDL_RenderGeometry call. The gathered
// triangles go to the renderer when a draw from another texture comes, and before anything
// else touches the renderer (a clip, a clear, a picture changing, the frame shown), so the
// order of the drawing is kept.
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/backend/DrawCallReport.h"

namespace engine {

class SpriteBatch {
public:
    // `alone`: every draw goes to the renderer at once, a call of its own.
    SpriteBatch(SDL_Renderer* renderer, DrawCallReport& report, bool alone = false)
        : renderer_(renderer), report_(report), alone_(alone) {}

    // Triangles of `vertices` by `indices` (of the span given, not of the batch).
    void add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void flush();

private:
    SDL_Renderer* renderer_;
    DrawCallReport& report_;
    bool alone_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
