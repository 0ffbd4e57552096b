/*
 * Opens a font file through SDL_ttf and answers measuring and raster requests from a single face
 * that is resized on demand. Metrics, advances and rasters all obtain the face through at(), which
 * switches it to the wanted size. Metrics and advances are cached, so repeated layout at mixed
 * sizes does not keep resizing the face; rasters are made anew on each call.
 */
#include "engine/draw/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
bool fontsReady() {
    // The static runs TTF_Init once per process; a failure is remembered and not retried.
    static bool ready = TTF_Init() == 0;
    return ready;
}
}  // namespace

std::shared_ptr<Font> Font::open(const std::string& file) {
    if (!fontsReady()) {
        std::fprintf(stderr, "Font engine: %s\n", TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(file));
    // Opening is lazy, so this trial size is what makes a bad file fail here instead of at first
    // use.
    if (!font->at(16)) return nullptr;
    return font;
}

Font::~Font() {
    if (face_) TTF_CloseFont(face_);
}

// The pointer returned is the shared face: it keeps this size only until the next call with
// another one, so use it before asking again.
_TTF_Font* Font::at(int size) {
    size = std::clamp(size, 1, 1000);
    if (!face_) {
        face_ = TTF_OpenFontIndex(path_.c_str(), size, 0);
        if (!face_) {
            std::fprintf(stderr, "Font %s: %s\n", path_.c_str(), TTF_GetError());
            return nullptr;
        }
        size_ = size;
    }
    if (size != size_) {
        // size_ changes only on success, so after a failure the next request for this size tries
        // again.
        if (TTF_SetFontSize(face_, size) != 0) {
            std::fprintf(stderr, "Font %s at %d: %s\n", path_.c_str(), size, TTF_GetError());
            return nullptr;
        }
        size_ = size;
    }
    return face_;
}

Font::Metrics Font::metrics(int size) {
    size = std::clamp(size, 1, 1000);
    if (auto it = metrics_.find(size); it != metrics_.end()) return it->second;
    Metrics m;
    TTF_Font* f = at(size);
    // Zero metrics from a failure are returned but not cached.
    if (!f) return m;
    m.ascent = static_cast<float>(TTF_FontAscent(f));
    m.height = static_cast<float>(TTF_FontHeight(f));
    m.lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    return metrics_[size] = m;
}

float Font::advance(char32_t c, int size) {
    if (c < 0x20) return 0;
    // Size sits in the high 32 bits and the character in the low 32: 'A' (65) at size 16 gives 16
    // * 2^32 + 65, so no two pairs collide.
    std::uint64_t key = (static_cast<std::uint64_t>(size) << 32) | c;
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_Font* f = at(size);
    if (f) TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &adv);
    return advances_[key] = static_cast<float>(adv);
}

Font::Raster Font::rasterize(char32_t c, int size) {
    Raster r;
    TTF_Font* f = at(size);
    if (!f || c < 0x20) return r;
    // Blended rendering puts the coverage in alpha and leaves the colour white, which is what lets
    // callers tint or recolour the raster.
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(f, c, SDL_Color{255, 255, 255, 255});
    if (!glyph) return r;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(glyph);
    if (!rgba) return r;
    r.width = rgba->w;
    r.height = rgba->h;
    r.rgba.resize(static_cast<std::size_t>(r.width) * r.height * 4);
    // Copied row by row because the surface's pitch may exceed width * 4, while the raster has no
    // padding.
    for (int y = 0; y < r.height; ++y)
        std::memcpy(&r.rgba[static_cast<std::size_t>(y) * r.width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(r.width) * 4);
    SDL_FreeSurface(rgba);
    return r;
}

}  // namespace engine
