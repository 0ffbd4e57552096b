/*
 * Draws pictures, flat rectangles and triangles through an SDL renderer, in a way that depends on
 * how the painter was made. Off screen, calls are recorded, and while a frame repeats the one
 * before they are held back; at the first difference settle() brings the shared beginning onto the
 * surface and later calls paint directly. With a batch, quads are collected and flushed when the
 * clip or the target changes. clear() begins a frame and present() ends it. Code that reads the
 * picture or changes what recorded calls depend on must settle and flush first.
 */
#include "engine/backend/SdlPainter.h"

#include "engine/backend/LinearStretch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <SDL.h>
#include <SDL_image.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace engine {

namespace {

void reportSdl(const char* what) { std::fprintf(stderr, "%s: %s\n", what, SDL_GetError()); }

// The byte order R, G, B, A in memory on every platform we build for (the interface's
// pixel rows), and the format SDL's blitters are fastest with (what we draw in).
constexpr Uint32 rgbaFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr Uint32 drawFormat = SDL_PIXELFORMAT_ARGB8888;
// Scaled copies are held to this many screens' worth of pixels.
constexpr std::size_t scaledCopyScreens = 4;
// The unchanged beginning of a frame is kept as a picture once it paints more than this many
// screens' worth of pixels (a clear and a full-screen backdrop cost about one copy back).
constexpr std::int64_t keptScreens = 2;

SDL_Color toSdl(Color c) { return {c.byte(c.r), c.byte(c.g), c.byte(c.b), c.byte(c.a)}; }

void imageLoaderReady() {
    static bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!ready) reportSdl("PNG loader");
}

}  // namespace

std::unique_ptr<SdlPainter> SdlPainter::offscreen(int width, int height) {
    std::unique_ptr<SdlPainter> p(new SdlPainter());
    width = std::max(width, 1), height = std::max(height, 1);
    // Zero pages of the system's own, taken up only where painted: a headless run that writes no
    // picture never paints, and a calloc'd surface would be written whole at once.
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::fprintf(stderr, "Off-screen surface: no memory for %dx%d\n", width, height);
        return nullptr;
    }
    // The painter takes the mapping before the next steps that can fail, so an early return unmaps
    // it in the destructor. A surface made over given memory does not own its pixels, so the
    // mapping has to outlive surface_.
    p->surfaceMemory_ = memory;
    p->surfaceBytes_ = bytes;
    p->surface_ = SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, width * 4, drawFormat);
    if (!p->surface_) {
        reportSdl("Off-screen surface");
        return nullptr;
    }
    p->renderer_ = SDL_CreateSoftwareRenderer(p->surface_);
    if (!p->renderer_) {
        reportSdl("Software renderer");
        return nullptr;
    }
    p->software_ = true;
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
        // Shrunk only when it does not fit: a screen as large as the window asked for shows it whole.
        float fit = std::min({1.0f, static_cast<float>(usable.w) / width, static_cast<float>(usable.h) / height});
        // Both sides shrink by the same factor, which keeps the shape: 1000x2000 asked for on a
        // usable 1920x1000 gives a factor of 0.5 and a window of 500x1000.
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
    // SDL reads this hint when a texture is created, so it has to be set before the atlas or any
    // picture makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (p->renderer_) p->batch(true);
    // The fallback has neither a surface of ours nor a batch. drawsDirect() and records()
    // therefore say no, and painting goes through SDL's own calls, with pictures kept as decoded
    // pixels because software_ is set.
    if (!p->renderer_) {
        p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
        p->software_ = p->renderer_ != nullptr;
    }
    if (!p->renderer_) {
        reportSdl("Renderer");
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(p->renderer_, SDL_BLENDMODE_BLEND);
    return p;
}

// Draws in memory but takes the window's route: software_ stays false, so pictures become textures
// and drawing goes through a batch. `batched` decides whether there is an atlas; the SpriteBatch
// is made in both cases.
std::unique_ptr<SdlPainter> SdlPainter::windowOnSurface(int width, int height, bool batched) {
    std::unique_ptr<SdlPainter> p(new SdlPainter());
    p->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, drawFormat);
    if (!p->surface_) {
        reportSdl("Surface");
        return nullptr;
    }
    p->renderer_ = SDL_CreateSoftwareRenderer(p->surface_);
    if (!p->renderer_) {
        reportSdl("Software renderer");
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(p->renderer_, SDL_BLENDMODE_BLEND);
    p->batch(batched);
    return p;
}

// The white pixel lives in the atlas so that a flat rectangle can be drawn from the same texture
// as the pictures around it, without a switch. If it cannot be made, white_ stays empty and
// batchImage() draws flat rectangles with no texture. The batch is given the renderer and the
// report, so both must exist before this runs.
void SdlPainter::batch(bool packed) {
    if (packed) {
        atlas_ = std::make_unique<TextureAtlas>(renderer_);
        if (SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, drawFormat)) {
            *static_cast<Uint32*>(white->pixels) = 0xffffffff;
            white_ = atlas_->add(white);
            SDL_FreeSurface(white);
        }
    }
    batch_ = std::make_unique<SpriteBatch>(renderer_, report_, !packed);
}

// The order matters. The batch and the atlas go while the renderer they were given still exists;
// textures go before the renderer, because destroying a renderer also destroys its textures; the
// surface goes after the renderer that draws into it, and the mapping after the surface that lies
// over it.
SdlPainter::~SdlPainter() {
    batch_.reset();
    atlas_.reset();
    for (auto& [key, copy] : scaled_) freeScaled(copy);
    for (auto& [id, source] : pixels_) SDL_FreeSurface(source.surface);
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (surfaceMemory_) munmap(surfaceMemory_, surfaceBytes_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// The size callers lay out in: the resolution set by setResolution(), or the real output when none
// is set, which SDL reports as 0 by 0.
PixelSize SdlPainter::size() const {
    PixelSize s;
    SDL_RenderGetLogicalSize(renderer_, &s.w, &s.h);
    if (s.w == 0 || s.h == 0) SDL_GetRendererOutputSize(renderer_, &s.w, &s.h);
    return s;
}

PixelSize SdlPainter::outputSize() const {
    PixelSize s;
    SDL_GetRendererOutputSize(renderer_, &s.w, &s.h);
    return s;
}

void SdlPainter::setResolution(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Calls held or batched so far were given in the old resolution and must be painted in it. The
    // kept picture is dropped too, since the same calls would now land elsewhere.
    settle();
    flushBatch();
    keptCalls_ = 0;
    SDL_RenderSetLogicalSize(renderer_, width, height);
}

// Takes over the texture; destroyTexture() or the destructor frees it. A null texture uses up no
// id. Ids come from one counter shared with atlas pictures and decoded pixels, so an id belongs to
// one picture whichever map holds it.
TextureId SdlPainter::keep(SDL_Texture* texture) {
    if (!texture) return noTexture;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

// For a picture held as decoded pixels the texture is made at first need and stored under the same
// id, beside the pixels. Atlas pictures are in neither map and give null here, which is why the
// batching methods look in placed_ first.
SDL_Texture* SdlPainter::find(TextureId texture) {
    if (auto it = textures_.find(texture); it != textures_.end()) return it->second;
    Pixels* source = decoded(texture);
    if (!source) return nullptr;
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, source->surface);
    if (!made) {
        reportSdl("Texture");
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return textures_[texture] = made;
}

bool SdlPainter::known(TextureId texture) const {
    return pixels_.contains(texture) || textures_.contains(texture) || placed_.contains(texture);
}

// Takes over the surface and frees it on both ways out. A picture the atlas does not accept gets a
// texture of its own, so callers need not know which of the two happened.
TextureId SdlPainter::place(SDL_Surface* picture) {
    if (const TextureAtlas::Place at = atlas_->add(picture)) {
        SDL_FreeSurface(picture);
        placed_[nextId_] = at;
        return nextId_++;
    }
    TextureId id = keep(SDL_CreateTextureFromSurface(renderer_, picture));
    if (id == noTexture) reportSdl("Texture");
    SDL_FreeSurface(picture);
    return id;
}

namespace {

// The size a PNG file's header gives, without decoding it; false for any other file.
bool pngSize(const std::string& file, PixelSize& size) {
    unsigned char head[24] = {};
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return false;
    const bool read = std::fread(head, 1, sizeof head, in) == sizeof head;
    std::fclose(in);
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!read || std::memcmp(head, signature, sizeof signature) != 0) return false;
    auto word = [&](int at) {
        // PNG stores numbers high byte first: the bytes 0, 0, 2, 128 read as 640. A value too
        // large for an int turns negative and is refused by the check on the size.
        return static_cast<int>((static_cast<std::uint32_t>(head[at]) << 24) | (head[at + 1] << 16) |
                                (head[at + 2] << 8) | head[at + 3]);
    };
    size = {word(16), word(20)};
    return size.w > 0 && size.h > 0;
}

}  // namespace

// The caller owns the result. Converting to the draw format is what lets rowSpans() and
// blendDirect() read a pixel as one 32-bit number with alpha in the top byte.
SDL_Surface* SdlPainter::decode(const std::string& file) {
    imageLoaderReady();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        reportSdl(file.c_str());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, drawFormat, 0);
    SDL_FreeSurface(loaded);
    if (!converted) reportSdl(file.c_str());
    return converted;
}

// Decodes a postponed file at its first use. The name is cleared whether or not that works, so a
// broken file is tried and reported once and gives null from then on; its size from the header
// stays available to textureSize().
SdlPainter::Pixels* SdlPainter::decoded(TextureId texture) {
    auto it = pixels_.find(texture);
    if (it == pixels_.end()) return nullptr;
    Pixels& p = it->second;
    if (!p.surface && !p.file.empty()) {
        p.surface = decode(p.file);
        p.file.clear();
    }
    return p.surface ? &p : nullptr;
}

TextureId SdlPainter::loadTexture(const std::string& file) {
    // Software drawing decodes a PNG when it is first drawn: until then its header's size is all
    // that layout asks of it, and a headless run that writes no picture never draws.
    if (PixelSize size; software_ && pngSize(file, size)) {
        pixels_[nextId_] = Pixels{nullptr, {}, file, size};
        return nextId_++;
    }
    // Hardware pictures come here, and so do files in software mode whose header could not be read
    // as PNG. A missing file therefore fails now, while a PNG with a good header and damaged
    // contents fails when it is first drawn.
    SDL_Surface* converted = decode(file);
    if (!converted) return noTexture;
    if (software_) {
        pixels_[nextId_] = Pixels{converted, {}, {}, {converted->w, converted->h}};
        return nextId_++;
    }
    if (atlas_) return place(converted);
    TextureId id = keep(SDL_CreateTextureFromSurface(renderer_, converted));
    SDL_FreeSurface(converted);
    return id;
}

TextureId SdlPainter::createTexture(int width, int height, const std::uint8_t* rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, drawFormat);
    if (!surface) {
        reportSdl("Texture");
        return noTexture;
    }
    // The given rows are taken as tightly packed, width * 4 bytes each, while the surface may pad
    // its own; hence the two separate pitches. The pixels are copied, so the caller may free its
    // buffer afterwards.
    SDL_ConvertPixels(width, height, rgbaFormat, rgba, width * 4, drawFormat, surface->pixels, surface->pitch);
    if (software_) {
        pixels_[nextId_] = Pixels{surface, {}, {}, {width, height}};
        return nextId_++;
    }
    if (atlas_) return place(surface);
    TextureId id = keep(SDL_CreateTextureFromSurface(renderer_, surface));
    if (id == noTexture) reportSdl("Texture");
    SDL_FreeSurface(surface);
    return id;
}

std::size_t SdlPainter::bytesOf(const Scaled& s) {
    return s.pixels.surface ? static_cast<std::size_t>(s.pixels.surface->pitch) * s.pixels.surface->h : 0;
}

// Bytes, not pixels: a 1920x1080 output allows 4 * 1920 * 1080 * 4 = 33,177,600.
std::size_t SdlPainter::scaledCopyBudget() const {
    const PixelSize out = outputSize();
    return scaledCopyScreens * static_cast<std::size_t>(std::max(out.w, 1)) * std::max(out.h, 1) * 4;
}

void SdlPainter::freeScaled(Scaled& s) {
    // Has to come before the surface is freed, since the count is read from the surface. The
    // caller still has to erase the entry from the map.
    scaledBytes_ -= bytesOf(s);
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.pixels.surface) SDL_FreeSurface(s.pixels.surface);
    s = {};
}

// Throws out the copies that have gone undrawn longest until the new one fits. Copies used in the
// current frame are spared, so the total may pass the budget; evicting them would mean scaling the
// same picture again within one frame. Each turn erases an entry or returns, so the loop ends even
// when the new copy alone exceeds the budget.
void SdlPainter::makeRoomForScaled(std::size_t bytes) {
    const std::size_t budget = scaledCopyBudget();
    while (scaledBytes_ + bytes > budget) {
        auto oldest = scaled_.end();
        for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
            if (it->second.lastFrame < frame_ &&
                (oldest == scaled_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == scaled_.end()) return;  // all in use by this frame: it needs them all
        freeScaled(oldest->second);
        scaled_.erase(oldest);
    }
}

// Gives the part `window` of the picture as it looks stretched to width by height, from the cache
// or newly made. The result stays owned by the cache. Null means that the caller has to draw by
// another way: the picture has no pixels, a size is out of range, the source part leaves the
// picture, or memory ran out.
SdlPainter::Scaled* SdlPainter::scaledCopy(TextureId texture, const PixelRect& source, int width, int height,
                                           const PixelRect& window) {
    Pixels* src = decoded(texture);
    if (!src || width <= 0 || height <= 0 || width > 16384 || height > 16384 || window.w <= 0 || window.h <= 0 ||
        window.w > 4096 || window.h > 4096)
        return nullptr;
    // The window belongs to the key because it decides which pixels the copy holds. A picture
    // larger than the screen that scrolls thus gets a new copy for each position, and marking hits
    // with the current frame lets the older positions be evicted first.
    ScaledKey key{texture, source.x, source.y, source.w, source.h, width, height, window};
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    makeRoomForScaled(static_cast<std::size_t>(window.w) * window.h * 4);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, window.w, window.h, 32, drawFormat);
    if (!out) return nullptr;
    SDL_Surface* picture = src->surface;
    SDL_Rect from{source.x, source.y, source.w, source.h};
    // A source without width stands for the whole picture, here as in the other drawing methods.
    if (source.w <= 0) from = {0, 0, picture->w, picture->h};
    if (from.x < 0 || from.y < 0 || from.h <= 0 || from.x + from.w > picture->w || from.y + from.h > picture->h) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    // When the whole stretched picture is wanted SDL scales it in one go. Otherwise the rows and
    // columns inside the window are computed and the rest is skipped, which keeps a picture
    // enlarged to many screens affordable.
    if (window.w == width && window.h == height) {
        if (SDL_SoftStretchLinear(picture, &from, out, nullptr) != 0) {
            SDL_FreeSurface(out);
            return nullptr;
        }
    } else {
        const LinearStretch stretch(*picture, from.x, from.y, from.w, from.h, width, height);
        for (int row = 0; row < window.h; ++row)
            stretch.row(window.y + row, window.x, window.x + window.w,
                        reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                                  static_cast<std::size_t>(row) * out->pitch));
    }
    // The texture stays null until paintImage() finds it cannot blend the copy directly. The bytes
    // are added after the entry exists, from its real pitch, matching what freeScaled() takes off.
    Scaled& made = scaled_[key] = Scaled{Pixels{out, {}, {}, {out->w, out->h}}, nullptr, frame_};
    scaledBytes_ += bytesOf(made);
    return &made;
}

void SdlPainter::dropScaledCopies(TextureId texture) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->first.texture == texture) {
            freeScaled(it->second);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

// Whether pixels may be written straight into the surface. SDL queues its drawing commands, so the
// flush is needed before a yes: without it, earlier commands would run later and cover what was
// written by hand. With a logical resolution the coordinates would need scaling, so the answer is
// no.
bool SdlPainter::drawsDirect() {
    if (!software_ || !surface_) return false;
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    if (lw > 0) return false;
    SDL_RenderFlush(renderer_);
    return true;
}

// Finds for each row the part that is not fully clear and, within it, the longest fully opaque
// run, so blendDirect() can skip the first kind of margin and copy the second. Alphas 0, 0, 255,
// 255, 255, 128, 255, 0 give a span of 2 to 7 with an opaque run of 2 to 5, ends excluded. A clear
// row gives an empty span.
std::vector<SdlPainter::RowSpan> SdlPainter::rowSpans(const SDL_Surface* surface) {
    std::vector<RowSpan> rows(static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        static_cast<std::size_t>(y) * surface->pitch);
        RowSpan& span = rows[static_cast<std::size_t>(y)];
        int begin = 0, end = surface->w;
        while (begin < end && (p[begin] >> 24) == 0) ++begin;
        while (end > begin && (p[end - 1] >> 24) == 0) --end;
        span.begin = begin;
        span.end = end;
        span.opaqueBegin = span.opaqueEnd = begin;
        for (int i = begin; i < end;) {
            if ((p[i] >> 24) != 255) {
                ++i;
                continue;
            }
            int j = i;
            while (j < end && (p[j] >> 24) == 255) ++j;
            if (j - i > span.opaqueEnd - span.opaqueBegin) span.opaqueBegin = i, span.opaqueEnd = j;
            i = j;
        }
    }
    return rows;
}

// Draws `from` unscaled with its top left corner at (x, y). True means that nothing remains to be
// done, including when the picture lies wholly outside the clip; false means nothing was drawn and
// the caller must use SDL.
bool SdlPainter::blendDirect(Pixels& source, PixelRect from, int x, int y, Color color) {
#if !defined(__SSE2__)
    (void)source, (void)from, (void)x, (void)y, (void)color;
    return false;
#else
    SDL_Color tint = toSdl(color);
    if (!drawsDirect()) return false;
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + from.w, surface_->w), y1 = std::min(y + from.h, surface_->h);
    if (clip_) {
        x0 = std::max(x0, clip_->x), y0 = std::max(y0, clip_->y);
        x1 = std::min(x1, clip_->x + clip_->w), y1 = std::min(y1, clip_->y + clip_->h);
    }
    if (x0 >= x1 || y0 >= y1) return true;
    // Worked out at the first visible draw and kept with the pixels, so later draws of the same
    // picture skip the scan.
    if (source.rows.empty()) source.rows = rowSpans(source.surface);
    // Four pixels at a time in 16-bit lanes: out = (src * a + dst * (255 - a)) / 255, with
    // the alpha lane taking src_a * 255 (so out_a = a + dst_a * (255 - a) / 255).
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    // In the draw format the lanes run blue, green, red, alpha from low to high, so alpha is lane
    // 3 and lane 7 of the two pixels held at a time; tint16 follows the same order.
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0), opaque = _mm_set1_epi32(255);
    const __m128i tint16 = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    auto div255 = [&](__m128i v) {  // v + 128 already added
        // Divides by 255, rounding to nearest, without a division: 25600 with 128 added is 25728,
        // plus its own high byte 100 is 25828, and the high byte of that is 100. The largest
        // value, 255 * 255 + 128, still fits 16 bits after the addition.
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    // Source 200 with alpha 128 over 100 gives 200 * 128 + 100 * 127 = 38300, and divided by 255
    // that is 150. The tint is applied first, to alpha as well, because the blend weights must
    // come from the tinted alpha.
    auto blend2 = [&](__m128i s16, __m128i d16) {
        if (!plain) s16 = div255(_mm_add_epi16(_mm_mullo_epi16(s16, tint16), c128));
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i mul = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, c255));
        __m128i inv = _mm_sub_epi16(c255, a);
        __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, mul), _mm_mullo_epi16(d16, inv)), c128);
        return div255(sum);
    };
    auto blendRun = [&](const Uint32* s, Uint32* d, int n) {
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            // These shortcuts compare the source's own alpha, so they need an untinted draw: a
            // tint would change the colour of opaque pixels and perhaps make them translucent.
            if (plain) {
                __m128i alpha = _mm_srli_epi32(sp, 24);
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;  // all four clear
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {        // all four opaque
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
                    continue;
                }
            }
            __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            __m128i lo = blend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
            __m128i hi = blend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
        }
        // The last 0 to 3 pixels go singly through the same arithmetic, so the right edge looks no
        // different and nothing past the run is read or written.
        for (; i < n; ++i) {
            __m128i one = blend2(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s[i])), zero),
                                 _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d[i])), zero));
            d[i] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(one, zero)));
        }
    };
    // Over an opaque pixel a tint of full alpha leaves only the tinted source.
    auto tintRun = [&](const Uint32* s, Uint32* d, int n) {
        auto tinted = [&](__m128i s16) { return div255(_mm_add_epi16(_mm_mullo_epi16(s16, tint16), c128)); };
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            __m128i out = _mm_packus_epi16(tinted(_mm_unpacklo_epi8(sp, zero)), tinted(_mm_unpackhi_epi8(sp, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
        }
        for (; i < n; ++i) {
            __m128i one = tinted(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s[i])), zero));
            d[i] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(one, zero)));
        }
    };
    // Source columns of the visible part.
    const int s0 = from.x + x0 - x, s1 = from.x + x1 - x;
    for (int row = y0; row < y1; ++row) {
        const int sourceRow = from.y + row - y;
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.surface->pixels) +
                                                        static_cast<std::size_t>(sourceRow) * source.surface->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                            static_cast<std::size_t>(row) * surface_->pitch) +
                  x0;  // at source column s0
        const RowSpan& span = source.rows[static_cast<std::size_t>(sourceRow)];
        const int b = std::max(s0, span.begin), e = std::min(s1, span.end);
        if (b >= e) continue;
        // With a translucent tint no source pixel stays opaque, so the whole span has to be
        // blended.
        if (tint.a != 255) {
            blendRun(s + b, d + (b - s0), e - b);
            continue;
        }
        // Cuts the opaque run to the visible part and splits the row in three: blend, copy, blend.
        // With a span of 2 to 7, an opaque run of 2 to 5 and columns 4 to 8 visible, b is 4 and e
        // is 7; the first blend is empty, column 4 is copied, and 5 and 6 are blended. A run
        // wholly outside the view clamps to nothing.
        const int ob = std::clamp(span.opaqueBegin, b, e), oe = std::clamp(span.opaqueEnd, ob, e);
        blendRun(s + b, d + (b - s0), ob - b);
        if (plain)
            std::memcpy(d + (ob - s0), s + ob, static_cast<std::size_t>(oe - ob) * sizeof(Uint32));
        else
            tintRun(s + ob, d + (ob - s0), oe - ob);
        blendRun(s + oe, d + (oe - s0), e - oe);
    }
    return true;
#endif
}

// The flat counterpart of blendDirect(), with the same meaning of true and false. Its rounding
// differs on purpose: it rounds down as the SDL fill it replaces does, so the two must not share
// their arithmetic.
bool SdlPainter::fillDirect(const SDL_FRect& rect, Color tint) {
#if !defined(__SSE2__)
    (void)rect, (void)tint;
    return false;
#else
    if (!drawsDirect()) return false;
    const SDL_Color color = toSdl(tint);
    // Whole pixels and the premultiplied colour as SDL's software renderer takes them:
    // out = dst * (255 - a) / 255 + colour * a / 255 in every channel, rounded down.
    const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
    const int w = std::max(static_cast<int>(rect.w), 1), h = std::max(static_cast<int>(rect.h), 1);
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, surface_->w), y1 = std::min(y + h, surface_->h);
    if (clip_) {
        x0 = std::max(x0, clip_->x), y0 = std::max(y0, clip_->y);
        x1 = std::min(x1, clip_->x + std::max(clip_->w, 0)), y1 = std::min(y1, clip_->y + std::max(clip_->h, 0));
    }
    if (x0 >= x1 || y0 >= y1) return true;
    const unsigned a = color.a, inva = 255 - a;
    // The colour's share is the same for all pixels and is computed once. Red 200 at alpha 128
    // adds 100; over a red of 100 the picture keeps 100 * 127 / 255 = 49, giving 149.
    auto premultiplied = [a](unsigned c) { return static_cast<Uint32>(c * a / 255); };
    const Uint32 add =
        (a << 24) | (premultiplied(color.r) << 16) | (premultiplied(color.g) << 8) | premultiplied(color.b);
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i inv16 = _mm_set1_epi16(static_cast<short>(inva));
    const __m128i add8 = _mm_set1_epi32(static_cast<int>(add));
    // floor(v / 255) for v up to 255 * 255: (v + 1 + (v >> 8)) >> 8.
    auto scale = [&](__m128i d16) {
        __m128i v = _mm_mullo_epi16(d16, inv16);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    auto blend = [&](__m128i dp) {
        __m128i kept = _mm_packus_epi16(scale(_mm_unpacklo_epi8(dp, zero)), scale(_mm_unpackhi_epi8(dp, zero)));
        return _mm_add_epi8(kept, add8);  // never above 255: kept <= 255 - a, add <= a
    };
    for (int row = y0; row < y1; ++row) {
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                            static_cast<std::size_t>(row) * surface_->pitch);
        int i = x0;
        // An opaque colour leaves nothing of what was there, so the row is filled without reading
        // it.
        if (a == 255) {
            std::fill(d + x0, d + x1, add);
            continue;
        }
        for (; i + 4 <= x1; i += 4) {
            __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), blend(dp));
        }
        for (; i < x1; ++i)
            d[i] = static_cast<Uint32>(_mm_cvtsi128_si32(blend(_mm_cvtsi32_si128(static_cast<int>(d[i])))));
    }
    return true;
#endif
}

// A cheap test that lets callers skip what cannot be seen; it may say yes to something hidden. A
// turned rectangle is judged by its upright bounding box: 100x20 at 90 degrees has half sizes 10
// and 50. Absolute values keep a negative width or height from turning the box inside out.
bool SdlPainter::mayShow(const SDL_FRect& rect, float angle) {
    float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2, hx = std::fabs(rect.w) / 2, hy = std::fabs(rect.h) / 2;
    if (angle != 0) {
        float rad = angle * std::numbers::pi_v<float> / 180.0f;
        float cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
        float ex = hx * cs + hy * sn, ey = hx * sn + hy * cs;
        hx = ex, hy = ey;
    }
    PixelSize out = size();
    float left = 0, top = 0, right = static_cast<float>(out.w), bottom = static_cast<float>(out.h);
    if (clip_) {
        left = std::max(left, static_cast<float>(clip_->x)), top = std::max(top, static_cast<float>(clip_->y));
        right = std::min(right, static_cast<float>(clip_->x + clip_->w));
        bottom = std::min(bottom, static_cast<float>(clip_->y + clip_->h));
    }
    // A pixel of margin for the renderer's rounding.
    return cx + hx >= left - 1 && cx - hx <= right + 1 && cy + hy >= top - 1 && cy - hy <= bottom + 1;
}

// Recognises upright textured rectangles given as triangle pairs and paints them as images, which
// can use the direct blend. It is all or nothing: the images are gathered first and painted after
// every quad has passed, because a false halfway through makes the caller draw the whole list, and
// quads already painted would appear twice.
bool SdlPainter::drawQuadsAsImages(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty() || indices.size() % 6 != 0 || !drawsDirect()) return false;
    Pixels* source = decoded(texture);
    if (!source) return false;
    const float tw = static_cast<float>(source->surface->w), th = static_cast<float>(source->surface->h);
    std::vector<ImageDraw> draws;
    draws.reserve(indices.size() / 6);
    for (std::size_t q = 0; q < indices.size(); q += 6) {
        const int* t = &indices[q];
        for (int k = 0; k < 6; ++k)
            if (t[k] < 0 || static_cast<std::size_t>(t[k]) >= vertices.size()) return false;
        // Four corners, each of the two triangles leaving out one; those two must be opposite.
        int corners[4], n = 0;
        // Indices 0, 1, 2, 0, 2, 3 yield the corners 0, 1, 2, 3; the first triangle leaves out 3
        // and the second leaves out 1. A fifth distinct index, or fewer than four, means the pair
        // does not form a quad.
        for (int k = 0; k < 6; ++k)
            if (std::find(corners, corners + n, t[k]) == corners + n) {
                if (n == 4) return false;
                corners[n++] = t[k];
            }
        if (n != 4) return false;
        auto leftOut = [&](const int* tri) {
            for (int c : corners)
                if (c != tri[0] && c != tri[1] && c != tri[2]) return c;
            return -1;
        };
        const int m1 = leftOut(t), m2 = leftOut(t + 3);
        if (m1 < 0 || m2 < 0 || m1 == m2) return false;
        const Vertex& v0 = vertices[static_cast<std::size_t>(corners[0])];
        float xMin = v0.x, xMax = v0.x, yMin = v0.y, yMax = v0.y;
        for (int c : corners) {
            const Vertex& v = vertices[static_cast<std::size_t>(c)];
            xMin = std::min(xMin, v.x), xMax = std::max(xMax, v.x), yMin = std::min(yMin, v.y),
            yMax = std::max(yMax, v.y);
        }
        if (xMax <= xMin || yMax <= yMin) return false;
        const SDL_Color colour = toSdl(v0.color);
        float uAt[2] = {}, vAt[2] = {};  // at the left / right, top / bottom
        bool uSeen[2] = {}, vSeen[2] = {};
        for (int c : corners) {
            const Vertex& v = vertices[static_cast<std::size_t>(c)];
            const SDL_Color vc = toSdl(v.color);
            // An ImageDraw carries one tint, so a quad with a colour gradient has to stay
            // triangles.
            if (vc.r != colour.r || vc.g != colour.g || vc.b != colour.b || vc.a != colour.a) return false;
            const bool left = v.x == xMin, top = v.y == yMin;
            // Each corner must sit exactly on the bounding box, and u may depend on the side alone
            // and v on the row alone. A turned or skewed quad fails here.
            if (!left && v.x != xMax) return false;
            if (!top && v.y != yMax) return false;
            const int column = left ? 0 : 1, row = top ? 0 : 1;
            if ((uSeen[column] && uAt[column] != v.u) || (vSeen[row] && vAt[row] != v.v)) return false;
            uAt[column] = v.u, vAt[row] = v.v;
            uSeen[column] = vSeen[row] = true;
        }
        const Vertex& missing1 = vertices[static_cast<std::size_t>(m1)];
        const Vertex& missing2 = vertices[static_cast<std::size_t>(m2)];
        // The left-out corners must differ in both x and y. If they shared a side, the triangles
        // would overlap and leave part of the rectangle uncovered.
        if (missing1.x == missing2.x || missing1.y == missing2.y) return false;
        // Whole texels, left to right and top to bottom.
        const float sx = uAt[0] * tw, sy = vAt[0] * th, sw = (uAt[1] - uAt[0]) * tw, sh = (vAt[1] - vAt[0]) * th;
        auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1e-3f; };
        // With a 64-pixel texture, u from 0.25 to 0.75 gives sx 16 and sw 32, which passes.
        // Mirrored quads have a negative width and are refused, as are parts that begin or end
        // inside a texel.
        if (sw < 0.5f || sh < 0.5f || !whole(sx) || !whole(sy) || !whole(sw) || !whole(sh)) return false;
        ImageDraw d;
        d.source = {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                    static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
        if (d.source.x < 0 || d.source.y < 0 || d.source.x + d.source.w > source->surface->w ||
            d.source.y + d.source.h > source->surface->h)
            return false;
        d.centerX = (xMin + xMax) / 2, d.centerY = (yMin + yMax) / 2;
        d.width = xMax - xMin, d.height = yMax - yMin;
        d.tint = v0.color;
        draws.push_back(d);
    }
    // This cannot come back here: the texture is known and the angle is 0, and paintImage() turns
    // only rotated flat rectangles into triangles.
    for (const ImageDraw& d : draws) paintImage(texture, d);
    return true;
}

void SdlPainter::destroyTexture(TextureId texture) {
    if (!known(texture)) return;
    // Held and batched calls may still name this texture, so they are painted before it goes. Its
    // scaled copies are keyed by the id and are dropped with it.
    settle();
    flushBatch();
    dropScaledCopies(texture);
    if (auto at = placed_.find(texture); at != placed_.end()) {
        atlas_->remove(at->second);
        placed_.erase(at);
    }
    if (auto p = pixels_.find(texture); p != pixels_.end()) {
        SDL_FreeSurface(p->second.surface);
        pixels_.erase(p);
    }
    if (auto it = textures_.find(texture); it != textures_.end()) {
        SDL_DestroyTexture(it->second);
        textures_.erase(it);
    }
}

// pixels_ is asked first because it holds the size from a PNG's header, so measuring a picture
// does not force it to be decoded.
PixelSize SdlPainter::textureSize(TextureId texture) const {
    PixelSize s;
    if (auto source = pixels_.find(texture); source != pixels_.end())
        s = source->second.size;
    else if (auto at = placed_.find(texture); at != placed_.end())
        s = {at->second.w, at->second.h};
    else if (auto it = textures_.find(texture); it != textures_.end())
        SDL_QueryTexture(it->second, nullptr, nullptr, &s.w, &s.h);
    return s;
}

// Counts the decoded pixels and the texture, since find() may have made the second beside the
// first. A postponed PNG counts 0 until decoded, and so does an atlas picture, whose memory
// appears under the atlas in cacheSizes().
std::size_t SdlPainter::textureBytes(TextureId texture) const {
    std::size_t bytes = 0;
    if (auto source = pixels_.find(texture); source != pixels_.end() && source->second.surface)
        bytes += static_cast<std::size_t>(source->second.surface->pitch) * source->second.surface->h;
    if (auto it = textures_.find(texture); it != textures_.end()) {
        int w = 0, h = 0;
        SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
        bytes += static_cast<std::size_t>(w) * h * 4;
    }
    return bytes;
}

std::vector<CacheSize> SdlPainter::cacheSizes() const {
    return {{"scaled", scaled_.size(), scaledBytes_},
            {"atlas", static_cast<std::size_t>(atlasPages()), atlas_ ? atlas_->bytes() : 0}};
}

// Records the call and answers whether the caller may skip painting it. If the last frame was A,
// B, C and this one runs A, B, D, then A and B are held; D differs, so settle() brings up A and B,
// and false tells the caller to paint D itself. After that the frame no longer matches, and later
// calls are recorded but painted at once.
bool SdlPainter::hold(PaintCall call) {
    calls_.push_back(std::move(call));
    if (!matching_) return false;
    const std::size_t at = held_;
    if (at < lastCalls_.size() && calls_[at] == lastCalls_[at]) {
        held_ = calls_.size();
        return true;
    }
    settle();
    return false;
}

// Ends the matching and makes the surface show the held calls, no more: a call that has just
// failed to match is already in calls_ but lies past held_. Does nothing when not matching, so it
// can be called freely before work that needs the real picture.
void SdlPainter::settle() {
    if (!matching_) return;
    matching_ = false;
    const std::size_t held = held_;
    SDL_RenderFlush(renderer_);
    auto* pixels = static_cast<Uint8*>(surface_->pixels);
    const std::size_t bytes = static_cast<std::size_t>(surface_->pitch) * surface_->h;
    std::size_t from = 0;
    // The kept picture shows the first keptCalls_ calls. It can be used when all of those
    // repeated, and painting goes on after them; with 5 kept and 3 held it already shows too much,
    // so it is discarded and painting starts from the first call.
    if (keptCalls_ > 0 && keptCalls_ <= held) {
        std::memcpy(pixels, kept_.data(), bytes);
        from = keptCalls_;
    } else {
        keptCalls_ = 0;
    }
    // Painting recorded calls switches to the clip each was made under, so the caller's current
    // clip is saved and put back for what it draws next.
    const std::optional<PixelRect> live = clip_;
    for (std::size_t i = from; i < held; ++i) paint(calls_[i]);
    applyClip(live);
    // Kept when painting those calls again would cost more than copying the picture back.
    std::int64_t area = 0;
    for (std::size_t i = 0; i < held; ++i) area += calls_[i].area;
    const PixelSize out = outputSize();
    // On a 1000x1000 output the held calls must cover more than 2,000,000 pixels. The first test
    // avoids copying again when the restored picture already covered all held calls; otherwise the
    // new copy reaches further into the frame than the old one.
    if (held > keptCalls_ && area > keptScreens * static_cast<std::int64_t>(out.w) * out.h) {
        SDL_RenderFlush(renderer_);
        kept_.assign(pixels, pixels + bytes);
        keptCalls_ = held;
    }
}

void SdlPainter::paint(const PaintCall& call) {
    if (call.clip != clip_) applyClip(call.clip);
    switch (call.kind) {
        case PaintCall::Kind::Clear:
            paintClear(call.image.tint);
            break;
        case PaintCall::Kind::Image:
            paintImage(call.texture, call.image);
            break;
        case PaintCall::Kind::Triangles:
            paintTriangles(call.texture, call.vertices, call.indices);
            break;
    }
}

// Asks for the same conditions as drawsDirect() but without flushing, since it runs for each draw
// call, including those that end up held.
bool SdlPainter::records() {
    if (!software_ || !surface_) return false;
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    return lw == 0;
}

// The area within the output, ignoring the clip, so it is an upper estimate; it serves to weigh
// the cost of repainting. A rectangle from -50 to 100 across and 0 to 10 down counts 1000, and one
// off the screen counts 0.
std::int64_t SdlPainter::coverage(float x0, float y0, float x1, float y1) const {
    const PixelSize out = outputSize();
    const float w = std::min(x1, static_cast<float>(out.w)) - std::max(x0, 0.0f);
    const float h = std::min(y1, static_cast<float>(out.h)) - std::max(y0, 0.0f);
    return w > 0 && h > 0 ? static_cast<std::int64_t>(w * h) : 0;
}

void SdlPainter::clear(Color color) {
    // A frame that was never presented is finished first, while calls_ still describes it. After
    // that its calls become the ones to compare with, and the new frame number lets scaled copies
    // from earlier frames be evicted.
    settle();
    flushBatch();
    ++frame_;
    lastCalls_.swap(calls_);
    calls_.clear();
    held_ = 0;
    if (!records()) {
        keptCalls_ = 0;
        paintClear(color);
        return;
    }
    // Has to be set before hold(), which compares nothing otherwise. The clear is itself the
    // frame's first recorded call, so a new background colour ends the match at once.
    matching_ = true;
    PaintCall call;
    call.image.tint = color;
    call.clip = clip_;
    const PixelSize out = outputSize();
    call.area = static_cast<std::int64_t>(out.w) * out.h;
    if (!hold(std::move(call))) paintClear(color);
}

void SdlPainter::paintClear(Color color) {
    SDL_Color c = toSdl(color);
    report_.clearCall();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlPainter::drawImage(TextureId texture, const ImageDraw& draw) {
    if (records()) {
        PaintCall call;
        call.kind = PaintCall::Kind::Image;
        call.texture = texture;
        call.image = draw;
        call.clip = clip_;
        // A turned rectangle within the circle through its corners.
        const float hx = std::fabs(draw.width) / 2, hy = std::fabs(draw.height) / 2;
        // A 60x80 picture has half sizes 30 and 40, so once turned it counts as a 100x100 box
        // whatever the angle.
        const float r = draw.angle == 0 ? 0 : std::hypot(hx, hy);
        call.area = coverage(draw.centerX - std::max(hx, r), draw.centerY - std::max(hy, r),
                             draw.centerX + std::max(hx, r), draw.centerY + std::max(hy, r));
        if (hold(std::move(call))) return;
    }
    paintImage(texture, draw);
}

// Tries the ways to draw from cheapest to most general: nothing at all when invisible, the batch
// if there is one, a flat fill for an unknown texture, unscaled pixels in software, and last SDL's
// own stretching. It paints at once, so drawImage() and settle() decide when it may run.
void SdlPainter::paintImage(TextureId texture, const ImageDraw& draw) {
    SDL_Color c = toSdl(draw.tint);
    if (c.a == 0 || draw.width == 0 || draw.height == 0) return;
    SDL_FRect dst{draw.centerX - draw.width / 2, draw.centerY - draw.height / 2, draw.width, draw.height};
    if (!mayShow(dst, draw.angle)) return;
    if (batch_) {
        batchImage(texture, draw);
        return;
    }
    // An id that names no picture, noTexture among them, means a rectangle of plain colour.
    if (!known(texture)) {
        if (draw.angle == 0) {
            if (fillDirect(dst, draw.tint)) return;
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            report_.call(nullptr);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        // A rotated flat rectangle as two triangles.
        float rad = draw.angle * std::numbers::pi_v<float> / 180.0f;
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
        paintTriangles(noTexture, v, idx);
        return;
    }
    if (software_ && draw.angle == 0 && !draw.flipX && !draw.flipY) {
        // Whole pixels, as the software renderer draws them anyway.
        int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
        // The width comes from rounding both edges, not the width itself, so neighbours meet. From
        // 10.4 with width 10.4 the edges round to 10 and 21; the next rectangle starts at 20.8,
        // which also rounds to 21.
        int w = static_cast<int>(std::lround(dst.x + dst.w)) - x0,
            h = static_cast<int>(std::lround(dst.y + dst.h)) - y0;
        int sw = draw.source.w, sh = draw.source.h;
        if (sw <= 0) {
            const PixelSize whole = textureSize(texture);
            sw = whole.w, sh = whole.h;
        }
        bool same = w == sw && h == sh;
        PixelRect window{0, 0, w, h};
        // A picture scaled beyond the screen's area is made only where it shows: 4000x3000 at
        // (-500, -100) on a 1000x800 output gives the window (500, 100, 1000, 800). Smaller ones
        // are scaled whole even when partly outside, so the same copy serves as they move.
        if (const PixelSize out = size(); static_cast<std::int64_t>(w) * h > static_cast<std::int64_t>(out.w) * out.h) {
            const int left = std::max(0, -x0), top = std::max(0, -y0);
            const int right = std::min(w, out.w - x0), bottom = std::min(h, out.h - y0);
            if (right <= left || bottom <= top) return;
            window = {left, top, right - left, bottom - top};
        }
        Scaled* copy = same ? nullptr : scaledCopy(texture, draw.source, w, h, window);
        Pixels* original = copy ? nullptr : decoded(texture);
        if (copy || (same && original)) {
            Pixels& from = copy ? copy->pixels : *original;
            SDL_Rect part =
                copy ? SDL_Rect{0, 0, window.w, window.h}
                     : SDL_Rect{draw.source.w > 0 ? draw.source.x : 0, draw.source.w > 0 ? draw.source.y : 0, sw, sh};
            const int left = copy ? x0 + window.x : x0, top = copy ? y0 + window.y : y0;
            if (blendDirect(from, {part.x, part.y, part.w, part.h}, left, top, draw.tint)) return;
            SDL_Texture* use = copy ? nullptr : find(texture);
            // Reached when the direct blend is not possible, for instance under a logical
            // resolution. The copy's texture is made once and kept with it, so later frames reuse
            // it.
            if (copy) {
                if (!copy->texture) {
                    copy->texture = SDL_CreateTextureFromSurface(renderer_, copy->pixels.surface);
                    if (copy->texture) SDL_SetTextureBlendMode(copy->texture, SDL_BLENDMODE_BLEND);
                }
                use = copy->texture;
            }
            if (use) {
                SDL_SetTextureColorMod(use, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(use, c.a);
                SDL_Rect out = copy ? SDL_Rect{left, top, window.w, window.h} : SDL_Rect{x0, y0, w, h};
                report_.call(use);
                SDL_RenderCopy(renderer_, use, copy ? nullptr : &part, &out);
                return;
            }
        }
    }
    SDL_Texture* t = find(texture);
    if (!t) return;
    // The tint stays on the texture after the call, so it is set anew before each use.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect src{draw.source.x, draw.source.y, draw.source.w, draw.source.h};
    int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    report_.call(t);
    SDL_RenderCopyExF(renderer_, t, draw.source.w > 0 ? &src : nullptr, &dst, draw.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::flushBatch() {
    if (batch_) batch_->flush();
}

// Turns an image into four corners for the batch. The colour goes into the corners, not onto the
// texture, so pictures with different tints can still share one texture without affecting each
// other.
void SdlPainter::batchImage(TextureId texture, const ImageDraw& draw) {
    const SDL_Color c = toSdl(draw.tint);
    SDL_Texture* t = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (!known(texture) && white_ && draw.angle == 0) {
        t = white_.texture;
        // Both ends sit on the centre of the white pixel, so linear filtering cannot mix in its
        // neighbours on the page.
        u0 = u1 = (static_cast<float>(white_.x) + 0.5f) / static_cast<float>(white_.side);
        v0 = v1 = (static_cast<float>(white_.y) + 0.5f) / static_cast<float>(white_.side);
    } else if (known(texture)) {
        // The part asked for, within the picture, as the renderer's copy takes it.
        const PixelSize whole = textureSize(texture);
        SDL_Rect part{0, 0, whole.w, whole.h};
        if (draw.source.w > 0) {
            const SDL_Rect asked{draw.source.x, draw.source.y, draw.source.w, draw.source.h}, all = part;
            // A part that reaches past the picture is cut to it, yet the target keeps its size, so
            // what remains is stretched over the whole target. A part wholly outside draws
            // nothing.
            if (!SDL_IntersectRect(&asked, &all, &part)) return;
        }
        float x = 0, y = 0, w = static_cast<float>(whole.w), h = static_cast<float>(whole.h);
        if (auto at = placed_.find(texture); at != placed_.end()) {
            t = at->second.texture;
            x = static_cast<float>(at->second.x), y = static_cast<float>(at->second.y);
            w = h = static_cast<float>(at->second.side);
        } else if (!(t = find(texture))) {
            return;
        }
        // On an atlas page the picture's place is added first: columns 0 to 50 of a picture at x
        // 100 on a page of side 1024 run from 100 / 1024 to 150 / 1024. With its own texture x is
        // 0 and w the picture's width.
        u0 = (x + static_cast<float>(part.x)) / w, u1 = (x + static_cast<float>(part.x + part.w)) / w;
        v0 = (y + static_cast<float>(part.y)) / h, v1 = (y + static_cast<float>(part.y + part.h)) / h;
        if (draw.flipX) std::swap(u0, u1);
        if (draw.flipY) std::swap(v0, v1);
    }
    const float x0 = draw.centerX - draw.width / 2, y0 = draw.centerY - draw.height / 2;
    // The corners where the renderer puts a copy's.
    const float x1 = x0 + draw.width, y1 = y0 + draw.height;
    SDL_Vertex v[4] = {
        {{x0, y0}, c, {u0, v0}}, {{x1, y0}, c, {u1, v0}}, {{x1, y1}, c, {u1, v1}}, {{x0, y1}, c, {u0, v1}}};
    if (draw.angle != 0) {  // turned about the centre, clockwise on the screen
        const float rad = draw.angle * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        for (SDL_Vertex& corner : v) {
            const float dx = corner.position.x - draw.centerX, dy = corner.position.y - draw.centerY;
            corner.position = {draw.centerX + dx * cs - dy * sn, draw.centerY + dx * sn + dy * cs};
        }
    }
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    batch_->add(t, v, quad);
}

void SdlPainter::batchTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // A list that is not whole triangles, or has an index outside the vertices, is dropped
    // entirely before anything reaches the batch.
    if (indices.empty() ? vertices.size() % 3 != 0 : indices.size() % 3 != 0) return;
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return;
    SDL_Texture* t = nullptr;
    // Texture coordinates of the picture moved to its place on the atlas's page.
    float x = 0, y = 0, w = 1, h = 1, side = 1;
    if (auto at = placed_.find(texture); at != placed_.end()) {
        t = at->second.texture;
        x = static_cast<float>(at->second.x), y = static_cast<float>(at->second.y);
        w = static_cast<float>(at->second.w), h = static_cast<float>(at->second.h);
        side = static_cast<float>(at->second.side);
    } else if (known(texture) && !(t = find(texture))) {
        return;
    }
    std::vector<SDL_Vertex> sdl(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // For a picture 64 wide at x 128 on a page of side 512, u 0.5 becomes (128 + 32) / 512 =
        // 0.3125. For a texture of its own or none, the starting values 0, 1 and 1 leave u and v
        // as given.
        sdl[i] = {{v.x, v.y}, toSdl(v.color), {(x + v.u * w) / side, (y + v.v * h) / side}};
    }
    std::vector<int> all;
    // Without indices the vertices are taken in order, three to a triangle. `indices` then points
    // into `all`, which therefore has to live until the batch has been given the quad.
    if (indices.empty()) {
        all.resize(vertices.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        indices = all;
    }
    batch_->add(t, sdl, indices);
}

void SdlPainter::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (records() && !vertices.empty()) {
        PaintCall call;
        call.kind = PaintCall::Kind::Triangles;
        call.texture = texture;
        // The spans belong to the caller, while the recorded call may be painted later in this
        // frame and is compared with the next one, so both lists are copied.
        call.vertices.assign(vertices.begin(), vertices.end());
        call.indices.assign(indices.begin(), indices.end());
        call.clip = clip_;
        float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
        for (const Vertex& v : vertices)
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        call.area = coverage(x0, y0, x1, y1);
        if (hold(std::move(call))) return;
    }
    paintTriangles(texture, vertices, indices);
}

void SdlPainter::paintTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || drawQuadsAsImages(texture, vertices, indices)) return;
    if (batch_) {
        batchTriangles(texture, vertices, indices);
        return;
    }
    std::vector<SDL_Vertex> sdl(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sdl[i] = {{v.x, v.y}, toSdl(v.color), {v.u, v.v}};
    }
    SDL_Texture* t = find(texture);
    if (t) {
        // paintImage() leaves its tint on the texture. Triangles carry their colour in the
        // vertices, so an old tint would be multiplied into them.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    report_.call(t);
    SDL_RenderGeometry(renderer_, t, sdl.data(), static_cast<int>(sdl.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlPainter::setClip(const PixelRect* rect) { applyClip(rect ? std::optional<PixelRect>(*rect) : std::nullopt); }

void SdlPainter::applyClip(const std::optional<PixelRect>& rect) {
    // What is batched so far was drawn under the old clip and must go out before it changes. Clip
    // changes are not recorded as calls of their own, since each recorded call carries the clip in
    // force.
    flushBatch();
    if (!rect) {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    clip_ = *rect;
    SDL_Rect r{rect->x, rect->y, std::max(rect->w, 0), std::max(rect->h, 0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::present() {
    // Both may still paint, so they come before the report closes the frame. Without a window the
    // finished picture simply stays on the surface for readPixels().
    settle();
    flushBatch();
    report_.endFrame();
    if (window_) SDL_RenderPresent(renderer_);
}

// Returns the output as tightly packed rows of R, G, B, A bytes from the top, or an empty vector
// when the read fails. The size is that of the real output, not of the resolution set for drawing.
std::vector<std::uint8_t> SdlPainter::readPixels() {
    settle();
    flushBatch();
    PixelSize s = outputSize();
    // Reading covers the viewport, so the resolution of our own is lifted for the read.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    if (lw > 0) {
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(s.w) * s.h * 4);
    SDL_Rect all{0, 0, s.w, s.h};
    if (SDL_RenderReadPixels(renderer_, &all, rgbaFormat, pixels.data(), s.w * 4) != 0) {
        reportSdl("Read pixels");
        pixels.clear();
    }
    // Puts the caller's resolution back after a failed read as well, so later drawing is not
    // affected.
    if (lw > 0) SDL_RenderSetLogicalSize(renderer_, lw, lh);
    return pixels;
}

bool SdlPainter::savePng(const std::string& file) {
    PixelSize s = outputSize();
    std::vector<std::uint8_t> pixels = readPixels();
    if (pixels.empty()) return false;
    // The surface borrows the vector's memory, so `pixels` has to stay alive and unchanged until
    // the file is written and the surface freed.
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
