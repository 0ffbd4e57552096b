/*
 * Draws tinted images, triangles and flat rectangles with an SDL renderer that targets either a
 * window or a surface in memory. Both factories return null after printing SDL's message when a
 * step fails; otherwise the painter owns the renderer and its target until it is destroyed.
 * Textures live in a map and callers hold only ids, which find() resolves at each draw, so an
 * unknown id falls back to plain colour. Pixels can be read back from the renderer, and the PNG
 * writer builds on that.
 */
#include "engine/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace engine {

namespace {

// SDL keeps just its latest message, so call this right after the failing call, before another SDL
// call can replace it.
void reportSdl(const char* what) { std::fprintf(stderr, "%s: %s\n", what, SDL_GetError()); }

// The byte order R, G, B, A in memory on every platform we build for.
constexpr Uint32 rgbaFormat = SDL_PIXELFORMAT_ABGR8888;

SDL_Color toSdl(Color c) { return {c.byte(c.r), c.byte(c.g), c.byte(c.b), c.byte(c.a)}; }

// The static runs IMG_Init on the first call only and remembers the result: a failure is not tried
// again, but it is reported on each call. IMG_Init returns a set of format flags, hence the mask.
void imageLoaderReady() {
    static bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!ready) reportSdl("PNG loader");
}

}  // namespace

// Sizes below 1 are raised to 1, so a 0 x 0 request still gives a one-pixel surface. On the early
// returns the unique_ptr destroys the half-built painter, which is why the destructor tests each
// pointer.
std::unique_ptr<SdlPainter> SdlPainter::offscreen(int width, int height) {
    std::unique_ptr<SdlPainter> p(new SdlPainter());
    p->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, rgbaFormat);
    if (!p->surface_) {
        reportSdl("Off-screen surface");
        return nullptr;
    }
    p->renderer_ = SDL_CreateSoftwareRenderer(p->surface_);
    if (!p->renderer_) {
        reportSdl("Software renderer");
        return nullptr;
    }
    // This mode governs untextured drawing; without it a translucent flat rectangle would
    // overwrite what lies beneath. Textures get their own mode in keep().
    SDL_SetRenderDrawBlendMode(p->renderer_, SDL_BLENDMODE_BLEND);
    return p;
}

std::unique_ptr<SdlPainter> SdlPainter::window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reportSdl("Video");
        return nullptr;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        // Shrinks the window to 95% of the usable desktop and keeps its proportions; the 1.0 stops
        // it from growing. A 720 x 1280 request on a 1920 x 1000 area gives fit = 950 / 1280 =
        // 0.742, so the window becomes 534 x 950.
        float fit = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.95f / height});
        width = static_cast<int>(width * fit);
        height = static_cast<int>(height * fit);
    }
    std::unique_ptr<SdlPainter> p(new SdlPainter());
    p->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p->window_) {
        reportSdl("Window");
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first texture
    // is loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried, this time without asking for
    // vsync.
    if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!p->renderer_) {
        reportSdl("Renderer");
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(p->renderer_, SDL_BLENDMODE_BLEND);
    return p;
}

// The order matters: destroying a renderer also frees its textures, so they go first, and the
// renderer goes before the surface or window it draws on.
SdlPainter::~SdlPainter() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Measured in output pixels, which on a high-DPI display can exceed the size the window was asked
// for.
PixelSize SdlPainter::size() const {
    PixelSize s;
    SDL_GetRendererOutputSize(renderer_, &s.w, &s.h);
    return s;
}

// Takes ownership of the texture. Null is passed through as noTexture, so loadTexture can hand
// over its result untested. Ids come from a rising counter, so the id of a destroyed texture finds
// nothing instead of a newer texture.
TextureId SdlPainter::keep(SDL_Texture* texture) {
    if (!texture) return noTexture;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

SDL_Texture* SdlPainter::find(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? nullptr : it->second;
}

TextureId SdlPainter::loadTexture(const std::string& file) {
    imageLoaderReady();
    SDL_Texture* texture = IMG_LoadTexture(renderer_, file.c_str());
    if (!texture) reportSdl(file.c_str());
    return keep(texture);
}

// `rgba` must hold width * height * 4 bytes with no padding between rows: a texture 3 pixels wide
// has rows of 12 bytes. SDL copies the pixels, so the caller may release the buffer afterwards.
TextureId SdlPainter::createTexture(int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, rgbaFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        reportSdl("Texture");
        return noTexture;
    }
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    return keep(texture);
}

// An id that is unknown or already destroyed is ignored.
void SdlPainter::destroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

PixelSize SdlPainter::textureSize(TextureId texture) const {
    PixelSize s;
    if (SDL_Texture* t = find(texture)) SDL_QueryTexture(t, nullptr, nullptr, &s.w, &s.h);
    return s;
}

void SdlPainter::clear(Color color) {
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlPainter::drawImage(TextureId texture, const ImageDraw& draw) {
    SDL_Color c = toSdl(draw.tint);
    if (c.a == 0 || draw.width == 0 || draw.height == 0) return;
    // The draw position is the centre while SDL wants the top-left corner: centerX 100 with width
    // 40 starts at x = 80.
    SDL_FRect dst{draw.centerX - draw.width / 2, draw.centerY - draw.height / 2, draw.width, draw.height};
    SDL_Texture* t = find(texture);
    if (!t) {
        if (draw.angle == 0) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        // A rotated flat rectangle as two triangles.
        float rad = draw.angle * std::numbers::pi_v<float> / 180.0f;
        // Since y grows downwards, a positive angle turns clockwise, as it does in
        // SDL_RenderCopyExF. For a 40 x 20 rectangle at 90 degrees, the corner (-20, -10) moves to
        // (10, -20) from the centre.
        float cs = std::cos(rad), sn = std::sin(rad);
        float hx = draw.width / 2, hy = draw.height / 2;
        const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].x = draw.centerX + corners[i][0] * cs - corners[i][1] * sn;
            v[i].y = draw.centerY + corners[i][0] * sn + corners[i][1] * cs;
            v[i].color = draw.tint;
        }
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        drawTriangles(noTexture, v, idx);
        return;
    }
    // The tint stays on the texture after the call, so it is set anew for each draw.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect src{draw.source.x, draw.source.y, draw.source.w, draw.source.h};
    int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    // A source width of 0 or less means the whole texture. The null centre makes SDL rotate about
    // the middle of dst.
    SDL_RenderCopyExF(renderer_, t, draw.source.w > 0 ? &src : nullptr, &dst, draw.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// Without indices the vertices are taken three at a time as separate triangles; with them, each
// three indices name one triangle.
void SdlPainter::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    std::vector<SDL_Vertex> sdl(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sdl[i] = {{v.x, v.y}, toSdl(v.color), {v.u, v.v}};
    }
    SDL_Texture* t = find(texture);
    if (t) {
        // Puts back the neutral tint after drawImage; here the colour comes from the vertices.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_RenderGeometry(renderer_, t, sdl.data(), static_cast<int>(sdl.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

// Null lifts the clip. Negative sizes, as from rectangles that do not overlap, become 0.
void SdlPainter::setClip(const PixelRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{rect->x, rect->y, std::max(rect->w, 0), std::max(rect->h, 0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::present() {
    if (window_) SDL_RenderPresent(renderer_);
}

// Returns rows of R, G, B, A bytes without padding, or an empty vector on failure. For a window,
// call it before present(), as the back buffer's content is undefined afterwards. The cast comes
// first so that the size is multiplied as size_t.
std::vector<std::uint8_t> SdlPainter::readPixels() {
    PixelSize s = size();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(s.w) * s.h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, rgbaFormat, pixels.data(), s.w * 4) != 0) {
        reportSdl("Read pixels");
        pixels.clear();
    }
    return pixels;
}

bool SdlPainter::savePng(const std::string& file) {
    PixelSize s = size();
    std::vector<std::uint8_t> pixels = readPixels();
    if (pixels.empty()) return false;
    // The surface borrows the vector's memory, so `pixels` must outlive it; SDL_FreeSurface leaves
    // that memory alone.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), s.w, s.h, 32, s.w * 4, rgbaFormat);
    if (!shot) {
        reportSdl("Screenshot surface");
        return false;
    }
    bool ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) reportSdl(file.c_str());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
