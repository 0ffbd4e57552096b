#pragma once
// What drawing code gets besides the painter: textures of sprites (files loaded once,
// placeholders made once per path and size), the font and its glyphs, and while a world
// item draws, the camera it is seen through.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw/CameraView.h"
#include "engine/draw/Font.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Sprite.h"

namespace engine {

class RenderContext {
public:
    RenderContext(Painter& painter, std::shared_ptr<Font> font);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    Painter& painter() { return painter_; }
    Font* font() { return font_.get(); }
    // nullptr without a font.
    GlyphCache* glyphs() { return glyphs_.get(); }
    // The texture of a sprite; a placeholder when its file is missing or unreadable.
    TextureId texture(const Sprite& sprite);
    // "pictures": the sprites' textures and what the painter holds of their pixels.
    CacheSize pictures() const;

    // The camera of the world item being drawn (nullptr for screen-canvas content).
    const CameraView* camera() const { return camera_; }
    void setCamera(const CameraView* camera) { camera_ = camera; }
    // A world point in output pixels through the current camera (top-left origin).
    Vector2 project(Vector3 world) const;
    // The map from a plane in the world (origin and unit axes) to output pixels.
    Affine2 planeToScreen(Vector3 origin, Vector3 xAxis, Vector3 yAxis) const;

private:
    TextureId textureFor(const Sprite& sprite);

    Painter& painter_;
    std::shared_ptr<Font> font_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::map<std::string, TextureId> textures_;
    // Per sprite object, checked against its file and path (an address may be reused).
    struct Known {
        std::string file, path;
        int w = 0, h = 0;
        TextureId texture = noTexture;
    };
    std::unordered_map<const Sprite*, Known> known_;
    const CameraView* camera_ = nullptr;
};

}  // namespace engine
