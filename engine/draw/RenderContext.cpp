/*
 * Hands out one texture per picture and maps world points to output pixels. A lookup tries the
 * sprite's address first, then a key made from its file or placeholder path and size, and only
 * then loads or paints. The context destroys these textures itself, so the painter must outlive
 * it.
 */
#include "engine/draw/RenderContext.h"

#include "engine/draw/Placeholder.h"

namespace engine {

RenderContext::RenderContext(Painter& painter, std::shared_ptr<Font> font) : painter_(painter), font_(std::move(font)) {
    // `font` has been moved from by now, so the member is used.
    if (font_) glyphs_ = std::make_unique<GlyphCache>(painter_, *font_);
}

RenderContext::~RenderContext() {
    glyphs_.reset();
    for (auto& [key, t] : textures_) painter_.destroyTexture(t);
}

TextureId RenderContext::texture(const Sprite& sprite) {
    auto known = known_.find(&sprite);
    // A changed or reused sprite object fails this comparison and its entry is overwritten below.
    if (known != known_.end() && known->second.file == sprite.file && known->second.path == sprite.path &&
        known->second.w == sprite.rect.w && known->second.h == sprite.rect.h)
        return known->second.texture;
    TextureId t = textureFor(sprite);
    known_[&sprite] = {sprite.file, sprite.path, sprite.rect.w, sprite.rect.h, t};
    return t;
}

TextureId RenderContext::textureFor(const Sprite& sprite) {
    // Sprites cut from one file share its texture. Placeholders also carry their size, as in
    // "?seed_3#100x100".
    std::string key = sprite.file.empty() ? "?" + sprite.path + "#" + std::to_string(sprite.rect.w) + "x" +
                                                std::to_string(sprite.rect.h)
                                          : sprite.file;
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    TextureId t = sprite.file.empty() ? noTexture : painter_.loadTexture(sprite.file);
    // Reached without a file and after a failed load; the result is stored under the same key, so
    // a failed file is not tried again.
    if (t == noTexture) {
        int w = sprite.rect.w > 0 ? sprite.rect.w : Sprite::placeholderPixels;
        int h = sprite.rect.h > 0 ? sprite.rect.h : Sprite::placeholderPixels;
        auto pixels = placeholderPixels(sprite.path, w, h, font_.get());
        t = painter_.createTexture(w, h, pixels.data());
    }
    return textures_[key] = t;
}

CacheSize RenderContext::pictures() const {
    CacheSize size{"pictures", textures_.size(), 0};
    for (const auto& [key, t] : textures_) size.bytes += painter_.textureBytes(t);
    return size;
}

Vector2 RenderContext::project(Vector3 world) const {
    if (!camera_) return {world.x, world.y};
    Vector3 s = camera_->worldToScreenPoint(world);
    // Screen points of the camera count y from the bottom: with pixelHeight 1280, y 1000 becomes
    // 280.
    return {s.x, camera_->pixelHeight - s.y};
}

Affine2 RenderContext::planeToScreen(Vector3 origin, Vector3 xAxis, Vector3 yAxis) const {
    // The differences between three projected points form the map, which is exact as long as the
    // projection is affine.
    Vector2 o = project(origin), x = project(origin + xAxis), y = project(origin + yAxis);
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

}  // namespace engine
