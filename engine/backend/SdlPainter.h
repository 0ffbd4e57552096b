#pragma once
// The painter on SDL's renderer: either a window (the `sdl` backend) or an off-screen
// surface drawn by SDL's software renderer (the `headless` backend and tests), which
// needs no display and no video driver.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/DrawCallReport.h"
#include "engine/backend/PaintCall.h"
#include "engine/backend/SpriteBatch.h"
#include "engine/backend/TextureAtlas.h"
#include "engine/draw/Painter.h"

namespace engine {

class SdlPainter final : public Painter {
public:
    // nullptr when the surface or renderer cannot be made (reason in the log).
    static std::unique_ptr<SdlPainter> offscreen(int width, int height);
    // A resizable window of the given size, shrunk to fit the display, keeping its shape.
    static std::unique_ptr<SdlPainter> window(const std::string& title, int width, int height);
    // The window's way of drawing (pictures on the renderer's textures, packed and drawn in
    // batches) on SDL's software renderer into a surface: the window's drawing without a display.
    // Unbatched, each draw is its own call from a texture of the picture's own, as a graphics
    // card draws a copy (the software renderer's copies round otherwise than its triangles).
    static std::unique_ptr<SdlPainter> windowOnSurface(int width, int height, bool batched = true);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    PixelSize size() const override;
    void setResolution(int width, int height) override;
    TextureId loadTexture(const std::string& file) override;
    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    void destroyTexture(TextureId texture) override;
    PixelSize textureSize(TextureId texture) const override;
    std::size_t textureBytes(TextureId texture) const override;
    // "scaled": the copies of pictures at the sizes drawn; "atlas": the packed pages.
    std::vector<CacheSize> cacheSizes() const override;
    void clear(Color color) override;
    void drawImage(TextureId texture, const ImageDraw& draw) override;
    void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void setClip(const PixelRect* rect) override;
    void present() override;
    std::vector<std::uint8_t> readPixels() override;
    bool savePng(const std::string& file) override;

    SDL_Window* sdlWindow() const { return window_; }
    // The renderer's draw calls and texture switches in the last frame shown; once a minute on
    // the clock the log has a line of them.
    const DrawCallReport::Figures& lastFrameCalls() const { return report_.lastFrame(); }
    void reportDrawCalls(std::function<double()> clock) { report_.reportOn(std::move(clock)); }
    int atlasPages() const { return atlas_ ? atlas_->pages() : 0; }
    // Bytes held in scaled copies of pictures (software drawing only), and their budget.
    std::size_t scaledCopyBytes() const { return scaledBytes_; }
    std::size_t scaledCopyBudget() const;
    // The real output's size (the window's drawing area or the off-screen surface).
    PixelSize outputSize() const;

private:
    SdlPainter() = default;
    // Draws through a batch from now on, packing pictures into an atlas; unpacked, every draw
    // is a call of its own from the picture's own texture.
    void batch(bool packed);
    void paintClear(Color color);
    void paintImage(TextureId texture, const ImageDraw& draw);
    void paintTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void applyClip(const std::optional<PixelRect>& rect);

    // Off-screen, a frame's calls are recorded, and while they repeat the last frame's they are
    // held back. Where the first one differs (or at the frame's end) the held calls are painted:
    // those the kept picture covers by copying it back, the rest as they were; a longer
    // unchanged beginning is kept anew.
    bool records();
    // True when the call, recorded, is held back.
    bool hold(PaintCall call);
    void settle();
    void paint(const PaintCall& call);
    // Output pixels inside the rectangle.
    std::int64_t coverage(float x0, float y0, float x1, float y1) const;
    TextureId keep(SDL_Texture* texture);
    // Into the atlas when it fits there, else on a texture of its own; frees the surface.
    TextureId place(SDL_Surface* picture);
    // Batched drawing: sprites, flat rectangles and triangles as triangles of their texture.
    void batchImage(TextureId texture, const ImageDraw& draw);
    void batchTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void flushBatch();
    // The renderer's texture, made from the kept pixels when first needed (software drawing
    // mostly blends from those itself, so most pictures never need one).
    SDL_Texture* find(TextureId texture);
    bool known(TextureId texture) const;

    // A picture kept in memory for drawing straight into the off-screen surface, with each
    // row's see-through edges and opaque middle (found when first drawn) so blending skips
    // the clear parts and copies the opaque ones.
    struct RowSpan {
        int begin = 0, end = 0;              // columns that are not fully transparent
        int opaqueBegin = 0, opaqueEnd = 0;  // the longest run of fully opaque columns
    };
    struct Pixels {
        SDL_Surface* surface = nullptr;  // null until the file is decoded
        std::vector<RowSpan> rows;
        std::string file;  // a picture not decoded yet
        PixelSize size;
    };
    static SDL_Surface* decode(const std::string& file);
    // The picture's pixels, decoded now if they were not; null when there are none.
    Pixels* decoded(TextureId texture);
    static std::vector<RowSpan> rowSpans(const SDL_Surface* surface);
    // The software renderer blends unscaled pictures far faster than scaled ones, so it
    // keeps scaled copies of what it draws at a steady size. A picture scaled larger than the
    // output is copied only where it shows (`window`, in the scaled picture's pixels). The
    // copies are held to a budget: those drawn longest ago go first, never one that the frame
    // being drawn has used.
    struct Scaled {
        Pixels pixels;
        SDL_Texture* texture = nullptr;  // made when the renderer draws it
        std::uint64_t lastFrame = 0;
    };
    static std::size_t bytesOf(const Scaled& s);
    Scaled* scaledCopy(TextureId texture, const PixelRect& source, int width, int height, const PixelRect& window);
    void freeScaled(Scaled& s);
    // True when drawing goes straight into the off-screen surface (software, at the
    // surface's own resolution); SDL's queued drawing is flushed first to keep the order.
    bool drawsDirect();
    // Off-screen, unscaled and unrotated: blends straight into the surface (much faster
    // than the renderer's general path). False when it does not apply.
    bool blendDirect(Pixels& source, PixelRect from, int x, int y, Color tint);
    // A flat rectangle blended straight into the surface exactly as SDL's software renderer
    // fills one. False when it does not apply.
    bool fillDirect(const SDL_FRect& rect, Color color);
    // Triangles that pair up into unrotated, unmirrored textured rectangles of one colour
    // (particles, polygons of four corners) drawn as pictures; false when any does not.
    bool drawQuadsAsImages(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices);
    // False when the rectangle (rotated by `angle` degrees about its centre) lies wholly
    // outside the output or the clip.
    bool mayShow(const SDL_FRect& rect, float angle);
    struct ScaledKey {
        TextureId texture;
        int x, y, w, h, width, height;
        PixelRect window;
        friend bool operator<(const ScaledKey& a, const ScaledKey& b) {
            return std::tie(a.texture, a.x, a.y, a.w, a.h, a.width, a.height, a.window.x, a.window.y, a.window.w,
                            a.window.h) < std::tie(b.texture, b.x, b.y, b.w, b.h, b.width, b.height, b.window.x,
                                                   b.window.y, b.window.w, b.window.h);
        }
    };
    void dropScaledCopies(TextureId texture);
    // Frees the least recently drawn copies, unused in this frame, until `bytes` more fit.
    void makeRoomForScaled(std::size_t bytes);

    SDL_Window* window_ = nullptr;
    bool software_ = false;
    std::unordered_map<TextureId, Pixels> pixels_;  // sources of the scaled copies (software only)
    std::map<ScaledKey, Scaled> scaled_;
    std::size_t scaledBytes_ = 0;
    std::uint64_t frame_ = 1;  // counts clears: a frame starts with one
    std::optional<PixelRect> clip_;
    SDL_Surface* surface_ = nullptr;
    void* surfaceMemory_ = nullptr;  // the off-screen surface's pixels
    std::size_t surfaceBytes_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    DrawCallReport report_;
    std::unique_ptr<TextureAtlas> atlas_;  // batched drawing only
    std::unique_ptr<SpriteBatch> batch_;
    std::unordered_map<TextureId, TextureAtlas::Place> placed_;
    // A white pixel on the first page: flat rectangles drawn from it join the pictures' batches
    // (SDL's software renderer fills triangles of one colour otherwise than it shades textured
    // ones, so turned rectangles and other triangles keep their flat fill and the same picture).
    TextureAtlas::Place white_;
    TextureId nextId_ = 1;
    std::vector<PaintCall> calls_, lastCalls_;
    bool matching_ = false;
    std::size_t held_ = 0;
    std::vector<std::uint8_t> kept_;  // the surface after the first `keptCalls_` calls
    std::size_t keptCalls_ = 0;
};

}  // namespace engine
