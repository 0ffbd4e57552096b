#pragma once
// The drawing interface every renderer of the engine paints through.
//
// Coordinates are pixels of the output, origin at the top-left corner, y pointing down.
// Textures are small integer ids owned by the painter; id 0 (noTexture) paints flat colour.
// Everything is drawn with alpha blending in call order (later calls cover earlier ones),
// so callers sort first (the frame renderer sorts by sorting order).
//
// Typical use by a component that draws itself (particles, lines):
//     painter.drawImage(texture, {srcRect, centre, size, angleDegrees, flipX, flipY, tint});
//     painter.drawTriangles(texture, vertices, indices);  // uv in 0..1 of the texture
// A painter is created by SdlPainter::offscreen(w, h) (headless, tests) or
// SdlPainter::window(...) (the game's window).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/CacheSize.h"
#include "engine/draw/Color.h"

namespace engine {

using TextureId = int;
inline constexpr TextureId noTexture = 0;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelSize {
    int w = 0, h = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// One corner of a triangle: position in output pixels, colour, texture coordinate (0..1).
struct Vertex {
    float x = 0, y = 0;
    Color color;
    float u = 0, v = 0;
};

// A 2D affine map (x, y) -> (a x + c y + tx, b x + d y + ty), e.g. from a component's
// local units to output pixels.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    void apply(float x, float y, float& ox, float& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
};

// A textured rectangle, rotated about its centre.
struct ImageDraw {
    PixelRect source;  // texels of the texture; w == 0 means the whole texture
    float centerX = 0, centerY = 0;
    float width = 0, height = 0;  // output pixels
    float angle = 0;              // degrees, clockwise on screen
    bool flipX = false, flipY = false;
    Color tint;  // multiplies the texture (or is the colour with noTexture)
};

class Painter {
public:
    virtual ~Painter() = default;

    // Size of the output in pixels (the resolution drawn at, see setResolution()).
    virtual PixelSize size() const = 0;
    // Draws at this resolution from now on, scaled to fit the real output with bars at the
    // sides (what the game asks for on a screen wider than its reference shape).
    virtual void setResolution(int width, int height) = 0;

    // A PNG (or any format the image loader reads); noTexture when unreadable.
    virtual TextureId loadTexture(const std::string& file) = 0;
    // From rows of RGBA bytes (4 per pixel, no padding).
    virtual TextureId createTexture(int width, int height, const std::uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    virtual PixelSize textureSize(TextureId texture) const = 0;
    // The bytes of a texture's pixels held apart from the painter's own caches (0 for a picture
    // not decoded yet, or one packed into a shared page that `cacheSizes` counts).
    virtual std::size_t textureBytes(TextureId) const { return 0; }
    // The painter's own caches: scaled copies, packed pages.
    virtual std::vector<CacheSize> cacheSizes() const { return {}; }

    // False while what is drawn goes nowhere (a headless run between its pictures): drawing that
    // would make textures first (glyphs) can pass over the frame.
    virtual bool drawsNow() const { return true; }

    virtual void clear(Color color) = 0;
    virtual void drawImage(TextureId texture, const ImageDraw& draw) = 0;
    virtual void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    // Later draws only touch pixels inside the rectangle; nullptr removes the clip.
    virtual void setClip(const PixelRect* rect) = 0;

    // Shows the frame (window) or does nothing (off-screen).
    virtual void present() = 0;
    // The current frame as RGBA bytes, row by row, at the real output's size.
    virtual std::vector<std::uint8_t> readPixels() = 0;
    // Writes the current frame as a PNG; false (with the reason in the log) on failure.
    virtual bool savePng(const std::string& file) = 0;

    // A flat axis-aligned rectangle.
    void fillRect(float x, float y, float width, float height, Color color) {
        drawImage(noTexture, {{}, x + width / 2, y + height / 2, width, height, 0, false, false, color});
    }
};

}  // namespace engine
