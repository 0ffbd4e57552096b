/*
 * Gathers triangles while the texture stays the same and submits them in one SDL_RenderGeometry
 * call when it changes or flush() is called.
 */
#include "engine/backend/SpriteBatch.h"

namespace engine {

void SpriteBatch::add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (texture != texture_) flush();
    texture_ = texture;
    // Indices count from this draw's own first vertex: with 4 vertices already gathered, index 2
    // becomes 6.
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
    if (alone_) flush();
}

void SpriteBatch::flush() {
    if (indices_.empty()) return;
    report_.call(texture_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
