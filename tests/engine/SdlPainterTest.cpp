/*
 * Draws into off-screen painters, reads the pixels back and compares them with a known answer.
 * That answer is a colour worked out by hand, the result of SDL's own routines on the same input,
 * a blending formula, or a second painter that reaches the same picture another way. Generated
 * patterns serve as backgrounds and textures, so an error in one channel or one pixel shows. Every
 * painter test makes its own painter and the textures on it, and sets a clip only around the calls
 * that need it. The placeholder test checks generated pixel buffers directly, without a painter.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/backend/SdlPainter.h"
#include "engine/draw/Font.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/Placeholder.h"

using namespace engine;

namespace {

// Expects four bytes a pixel in the order red, green, blue, alpha, with no padding between rows
// unless `width` counts it in. With width 64, pixel (10, 5) starts at byte (5 * 64 + 10) * 4 =
// 1320. x and y must lie inside the picture, as nothing checks them. The result is in ints so that
// callers can subtract channels.
std::array<int, 4> pixel(const std::vector<std::uint8_t>& px, int width, int x, int y) {
    const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

TEST(SdlPainter, OffscreenDrawsRectanglesTexturesAndClips) {
    auto painter = SdlPainter::offscreen(64, 32);
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->size(), (PixelSize{64, 32}));
    painter->clear(Color::black());
    painter->fillRect(10, 5, 20, 10, Color::fromBytes(0, 200, 0));
    std::vector<std::uint8_t> blue(4 * 4 * 4);
    // Setting the third and fourth byte of each pixel, with the rest left at zero, makes opaque
    // blue.
    for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    TextureId t = painter->createTexture(4, 4, blue.data());
    EXPECT_EQ(painter->textureSize(t), (PixelSize{4, 4}));
    // The clip covers x 40 to 63 over the full height. It applies to the calls that follow until
    // it is replaced, and null takes it away.
    PixelRect clip{40, 0, 24, 32};
    painter->setClip(&clip);
    // Stretched over 30..50: only the part right of 40 lands.
    painter->drawImage(t, {{}, 40, 16, 20, 8, 0, false, false, Color::white()});
    painter->setClip(nullptr);

    auto px = painter->readPixels();
    ASSERT_EQ(px.size(), 64u * 32 * 4);
    // The rectangle at 10,5 of 20 x 10 covers x 10 to 29 and y 5 to 14, so these are its first and
    // last pixels and x 30 is the first one beyond it.
    EXPECT_EQ(pixel(px, 64, 10, 5), (std::array<int, 4>{0, 200, 0, 255}));
    EXPECT_EQ(pixel(px, 64, 29, 14), (std::array<int, 4>{0, 200, 0, 255}));
    EXPECT_EQ(pixel(px, 64, 30, 14), (std::array<int, 4>{0, 0, 0, 255}));
    // The picture is placed by its centre, 40,16, and is 20 wide: x 45 is inside both it and the
    // clip, while x 35 is inside the picture but cut off by the clip.
    EXPECT_EQ(pixel(px, 64, 45, 16), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(px, 64, 35, 16), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST(SdlPainter, SavesWhatItDrewAsPng) {
    auto painter = SdlPainter::offscreen(40, 30);
    ASSERT_TRUE(painter);
    painter->clear(Color::white());
    painter->fillRect(5, 6, 10, 8, Color::fromBytes(200, 30, 40));
    auto file = std::filesystem::temp_directory_path() / "nurufarm_painter_test.png";
    ASSERT_TRUE(painter->savePng(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded);
    // On a little-endian machine ABGR8888 lies in memory as red, green, blue, alpha, the order
    // that `pixel` reads. The file may load in another format, so it is converted first.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 40);
    EXPECT_EQ(rgba->h, 30);
    // Copies whole rows, including any padding at their ends, before the surface is freed. The row
    // length handed to `pixel` is therefore the pitch divided by 4 and not the picture's width.
    std::vector<std::uint8_t> px(static_cast<const std::uint8_t*>(rgba->pixels),
                                 static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * rgba->h);
    int width = rgba->pitch / 4;
    SDL_FreeSurface(rgba);
    EXPECT_EQ(pixel(px, width, 5, 6), (std::array<int, 4>{200, 30, 40, 255}));
    // 5 + 10 - 1 = 14 and 6 + 8 - 1 = 13 give the rectangle's last pixel; the next one to the
    // right is still white.
    EXPECT_EQ(pixel(px, width, 14, 13), (std::array<int, 4>{200, 30, 40, 255}));
    EXPECT_EQ(pixel(px, width, 15, 13), (std::array<int, 4>{255, 255, 255, 255}));
    std::filesystem::remove(file);
    // A folder that is not there makes the save report false.
    EXPECT_FALSE(painter->savePng("/nonexistent-dir/x.png"));
}

TEST(SdlPainter, DrawsTextThroughTheGlyphCache) {
    auto font = Font::open(Font::defaultPath);
    ASSERT_TRUE(font);
    auto painter = SdlPainter::offscreen(120, 40);
    ASSERT_TRUE(painter);
    painter->clear(Color::black());
    TextSettings s;
    s.fontSize = 24;
    s.width = 120;
    s.height = 40;
    s.color = Color::red();
    // Declared after the painter and the font it is given, so it is destroyed before both of them.
    GlyphCache glyphs(*painter, *font);
    // The layout and the drawing get the same font size, so the glyphs land where the layout put
    // them.
    glyphs.draw(layoutText(*font, "努嚕", s), s.fontSize, Affine2{});
    auto px = painter->readPixels();
    int red = 0, other = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        // Red over black at partial coverage gives a darker red with green and blue still 0. The
        // threshold counts pixels of more than about half strength, and any green or blue at all
        // is counted separately as a wrong colour.
        if (px[i] > 128 && px[i + 1] == 0 && px[i + 2] == 0) ++red;
        if (px[i + 1] > 0 || px[i + 2] > 0) ++other;
    }
    EXPECT_GT(red, 40);  // strokes of two Chinese characters at 24 px
    EXPECT_EQ(other, 0);
}

TEST(Placeholder, ColourFollowsThePathAndTheLabelIsDrawn) {
    EXPECT_EQ(placeholderColor("100x100/seed_3"), placeholderColor("100x100/seed_3"));
    EXPECT_NE(placeholderColor("100x100/seed_3"), placeholderColor("100x100/seed_4"));
    Color c = placeholderColor("ui/panel");
    // Without a font the picture carries no label, so its centre shows the plain colour.
    auto plain = placeholderPixels("ui/panel", 100, 60, nullptr);
    ASSERT_EQ(plain.size(), 100u * 60 * 4);
    EXPECT_EQ(plain[3], 0);  // the rounded corner leaves the very corner clear
    // Row 30, column 50 of a picture 100 wide: the middle of the panel.
    const std::uint8_t* centre = &plain[(30 * 100 + 50) * 4];
    EXPECT_EQ(centre[0], c.byte(c.r));
    EXPECT_EQ(centre[3], 255);

    auto font = Font::open(Font::defaultPath);
    ASSERT_TRUE(font);
    auto labelled = placeholderPixels("ui/panel", 100, 60, font.get());
    int dark = 0;
    // Counts opaque pixels with all three colour channels below 60, the dark strokes of the label.
    for (std::size_t i = 0; i < labelled.size(); i += 4)
        if (labelled[i] < 60 && labelled[i + 1] < 60 && labelled[i + 2] < 60 && labelled[i + 3] == 255) ++dark;
    EXPECT_GT(dark, 30);  // "panel" written on it
}

TEST(SdlPainter, BlendsTranslucentAndTintedPicturesLikeAlphaBlending) {
    auto painter = SdlPainter::offscreen(16, 4);
    ASSERT_TRUE(painter);
    painter->clear(Color::white());
    // A 4 × 4 picture: red at half alpha; drawn plain, tinted blue, and faded.
    std::vector<std::uint8_t> red(4 * 4 * 4);
    // Green and blue stay 0; alpha 128 is just over half.
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = 255, red[i + 3] = 128;
    TextureId t = painter->createTexture(4, 4, red.data());
    // The three copies are 4 wide and centred on x 2, 6 and 10, so they fill columns 0-3, 4-7 and
    // 8-11 without overlapping. Columns 12 to 15 stay white.
    painter->drawImage(t, {{}, 2, 2, 4, 4, 0, false, false, Color::white()});
    painter->drawImage(t, {{}, 6, 2, 4, 4, 0, false, false, Color{0.5f, 0.5f, 1, 1}});
    painter->drawImage(t, {{}, 10, 2, 4, 4, 0, false, false, Color{1, 1, 1, 0.5f}});
    auto px = painter->readPixels();
    // Allows each channel to be off by one, as the expected values are rounded by hand.
    auto near = [](std::array<int, 4> a, std::array<int, 4> b) {
        for (int k = 0; k < 4; ++k)
            if (std::abs(a[k] - b[k]) > 1) return false;
        return true;
    };
    // Over white, green is 255 * (255 - 128) / 255 = 127, while red stays 255. In the tinted copy
    // red is 128 * 128 / 255 + 127, about 191. In the faded one alpha drops to about 64, which
    // leaves green at 255 - 64 = 191.
    EXPECT_TRUE(near(pixel(px, 16, 1, 1), {255, 127, 127, 255}));
    EXPECT_TRUE(near(pixel(px, 16, 5, 1), {191, 127, 127, 255}));  // red × 0.5 over white
    EXPECT_TRUE(near(pixel(px, 16, 9, 2), {255, 191, 191, 255}));  // a quarter of red
    EXPECT_EQ(pixel(px, 16, 13, 2), (std::array<int, 4>{255, 255, 255, 255}));
}

namespace {

// A picture whose every pixel differs, alpha included, so that blending shows every channel.
std::vector<std::uint8_t> pattern(int width, int height, int seed) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    // The same size and seed give the same bytes each time; seed 1 begins 101, 138, 175, 212.
    // Without the i / 7 term the bytes would repeat after 256, that is every 64 pixels.
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>((i * 37 + seed * 101 + i / 7) % 256);
    return px;
}

// An off-screen painter that starts from `pattern`.
std::unique_ptr<SdlPainter> patterned(int width, int height) {
    auto painter = SdlPainter::offscreen(width, height);
    // Callers assert on the result, so a painter that cannot be made fails the test there instead
    // of crashing here.
    if (!painter) return nullptr;
    // The clear is translucent and so is most of the pattern over it, so the background's own
    // alpha varies from pixel to pixel and gets tested too.
    painter->clear(Color::fromBytes(10, 20, 30, 128));
    auto background = pattern(width, height, 1);
    TextureId t = painter->createTexture(width, height, background.data());
    painter->drawImage(t, {{},
                           width / 2.0f,
                           height / 2.0f,
                           static_cast<float>(width),
                           static_cast<float>(height),
                           0,
                           false,
                           false,
                           Color::white()});
    // The background stays in the picture after its texture has gone, and the caller starts with
    // no texture of this helper's left over.
    painter->destroyTexture(t);
    return painter;
}

}  // namespace

TEST(SdlPainter, FlatRectanglesBlendExactlyAsSdlsSoftwareRendererFillsThem) {
    constexpr int w = 37, h = 23;
    auto painter = patterned(w, h);
    ASSERT_TRUE(painter);
    // SDL's own renderer on a copy of the same start.
    auto start = painter->readPixels();
    // A second canvas with the same starting pixels, converted from the painter's byte order. The
    // renderer below draws straight into this surface, so the surface has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, start.data(), w * 4, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                      surface->pitch);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    // A renderer's drawing colour does not blend by default; without this the translucent fills
    // would simply replace what is under them.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);

    struct Fill {
        float x, y, w, h;
        int r, g, b, a;
        bool clipped;
    };
    // The rows cover edges on fractions of a pixel, rectangles reaching beyond the picture, one
    // smaller than a pixel, the alphas 1, 254 and 255 at the ends of the range, and two fills
    // under a clip. They are painted over one another on both sides, so a difference in an early
    // one carries on into the final comparison.
    const Fill fills[] = {
        {2, 3, 20, 10, 200, 40, 90, 128, false},    {-5.5f, -2.25f, 12.75f, 9.5f, 255, 255, 255, 1, false},
        {10.5f, 4.5f, 30, 30, 0, 0, 0, 254, false}, {5, 5, 0.4f, 0.4f, 90, 180, 30, 77, false},
        {1, 1, 35, 21, 17, 230, 140, 255, false},   {0, 0, 37, 23, 250, 120, 10, 200, true},
        {30, 20, 10, 10, 60, 70, 80, 33, true},
    };
    const PixelRect clip{4, 6, 20, 9};
    const SDL_Rect sdlClip{clip.x, clip.y, clip.w, clip.h};
    for (const Fill& f : fills) {
        painter->setClip(f.clipped ? &clip : nullptr);
        SDL_RenderSetClipRect(sdl, f.clipped ? &sdlClip : nullptr);
        painter->fillRect(f.x, f.y, f.w, f.h, Color::fromBytes(f.r, f.g, f.b, f.a));
        // The rectangle as the painter hands it on: from its centre and size.
        const float cx = f.x + f.w / 2, cy = f.y + f.h / 2;
        // Going through the centre repeats the painter's float arithmetic. Using f.x and f.y
        // directly could round differently and shift an edge by a pixel.
        const SDL_FRect rect{cx - f.w / 2, cy - f.h / 2, f.w, f.h};
        SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(f.r), static_cast<Uint8>(f.g), static_cast<Uint8>(f.b),
                               static_cast<Uint8>(f.a));
        SDL_RenderFillRectF(sdl, &rect);
    }
    painter->setClip(nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(w) * h * 4);
    // Read back before the renderer is destroyed, in the byte order that `pixel` expects.
    ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, expected.data(), w * 4), 0);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);

    auto px = painter->readPixels();
    ASSERT_EQ(px.size(), expected.size());
    // No tolerance here: every channel of all 37 x 23 pixels has to be equal.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(pixel(px, w, x, y), pixel(expected, w, x, y)) << "at " << x << "," << y;
}

TEST(SdlPainter, PicturesBlendOverTheFrameWithTheirTintClippedAndPartlyOffTheEdge) {
    constexpr int w = 30, h = 20, pw = 16, ph = 12;
    // Rows with clear ends of every length, an opaque middle and translucent pixels between.
    std::vector<std::uint8_t> picture = pattern(pw, ph, 2);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            // Row y gets y % 5 clear pixels on the left and y % 3 on the right: in row 4, x 0 to 3
            // and x 15 are clear. Columns 4 to 11 are opaque in every row but 6, which keeps the
            // pattern's own alphas there; so do the pixels in between.
            std::uint8_t& a = picture[(static_cast<std::size_t>(y) * pw + x) * 4 + 3];
            if (x < y % 5 || x >= pw - y % 3)
                a = 0;
            else if (x >= 4 && x < 12 && y != 6)
                a = 255;
        }
    struct Case {
        const char* what;
        float cx, cy;
        Color tint;
        bool clipped;
        PixelRect source;
    };
    // Each picture is drawn at its own size, so there is no scaling to account for. Centre 6,2
    // puts the corner at -2,-4, off the left and top, and 27,18 puts it at 19,12, so that 16 x 12
    // pixels run past the right and bottom of 30 x 20.
    const Case cases[] = {
        {"plain", 12, 9, Color::white(), false, {}},
        {"tinted", 14, 10, Color::fromBytes(200, 100, 50), false, {}},
        {"faded", 14, 10, Color::fromBytes(255, 255, 255, 100), false, {}},
        {"tinted and faded", 14, 10, Color::fromBytes(90, 255, 160, 180), false, {}},
        {"off the left and top", 6, 2, Color::fromBytes(255, 200, 255), false, {}},
        {"off the right and bottom", 27, 18, Color::white(), false, {}},
        {"clipped", 12, 9, Color::white(), true, {}},
        {"part of the picture", 12, 9, Color::fromBytes(255, 255, 255, 230), true, {3, 2, 10, 9}},
    };
    const PixelRect clip{9, 4, 8, 11};
    // Divides by 255 with rounding, for products up to 255 * 255. With 65025 + 128 = 65153 it
    // gives (65153 + 254) >> 8 = 255, so full times full stays full.
    auto div255 = [](int v) { return (v + (v >> 8)) >> 8; };  // v + 128 already added
    for (const Case& c : cases) {
        // A new painter for each case, so the cases do not pile up on one another; `before` is the
        // background that the formula below blends onto.
        auto painter = patterned(w, h);
        ASSERT_TRUE(painter);
        auto before = painter->readPixels();
        TextureId t = painter->createTexture(pw, ph, picture.data());
        // An empty source rectangle stands for the whole picture.
        const PixelRect part = c.source.w > 0 ? c.source : PixelRect{0, 0, pw, ph};
        painter->setClip(c.clipped ? &clip : nullptr);
        painter->drawImage(
            t, {c.source, c.cx, c.cy, static_cast<float>(part.w), static_cast<float>(part.h), 0, false, false, c.tint});
        auto px = painter->readPixels();
        // The corner follows from the centre. Most cases give whole numbers, but the part 9 high
        // centred on 9 starts at 4.5, which lround takes away from zero to 5.
        const int left = static_cast<int>(std::lround(c.cx - part.w / 2.0f));
        const int top = static_cast<int>(std::lround(c.cy - part.h / 2.0f));
        const int tint[4] = {c.tint.byte(c.tint.r), c.tint.byte(c.tint.g), c.tint.byte(c.tint.b),
                             c.tint.byte(c.tint.a)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::array<int, 4> want = pixel(before, w, x, y);
                const int sx = x - left + part.x, sy = y - top + part.y;
                // Has to be settled before sx and sy are used as an index, since outside the drawn
                // area they fall outside the part being drawn. Pixels that fail it must be left
                // exactly as they were.
                const bool inside =
                    x - left >= 0 && x - left < part.w && y - top >= 0 && y - top < part.h &&
                    (!c.clipped || (x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h));
                if (inside) {
                    const std::uint8_t* s = &picture[(static_cast<std::size_t>(sy) * pw + sx) * 4];
                    int src[4];
                    // The tint multiplies each channel first and is rounded on its own. The blend
                    // then uses the tinted alpha, so doing both in one step could come out one
                    // off.
                    for (int k = 0; k < 4; ++k) src[k] = div255(s[k] * tint[k] + 128);
                    // Colours are weighted by the source's alpha, but alpha itself by 255, which
                    // gives source plus what shows through of the frame. The two weighted terms
                    // are added before the one division, and their sum stays within 255 * 255.
                    for (int k = 0; k < 4; ++k)
                        want[k] = div255(src[k] * (k == 3 ? 255 : src[3]) + want[k] * (255 - src[3]) + 128);
                }
                ASSERT_EQ(pixel(px, w, x, y), want) << c.what << " at " << x << "," << y;
            }
    }
}

TEST(SdlPainter, TexturedRectanglesOfTrianglesDrawAsTheirPictures) {
    constexpr int w = 40, h = 30, pw = 8, ph = 8;
    auto picture = pattern(pw, ph, 3);
    // Two quads of one texture: the whole picture scaled up and faded, and its top-right quarter.
    auto corner = [](float x, float y, Color c, float u, float v) { return Vertex{x, y, c, u, v}; };
    const Color faded = Color::fromBytes(255, 200, 255, 160), plain = Color::white();
    const Vertex quads[] = {
        corner(2, 18, faded, 0, 1),  corner(2, 2, faded, 0, 0),         corner(18, 2, faded, 1, 0),
        corner(18, 18, faded, 1, 1), corner(20, 14, plain, 0.5f, 0.5f), corner(20, 6, plain, 0.5f, 0),
        corner(28, 6, plain, 1, 0),  corner(28, 14, plain, 1, 0.5f),
    };
    // Each quad is two triangles that share the diagonal from its first corner to its third.
    const int indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    auto asTriangles = patterned(w, h), asPictures = patterned(w, h);
    ASSERT_TRUE(asTriangles && asPictures);
    TextureId a = asTriangles->createTexture(pw, ph, picture.data());
    TextureId b = asPictures->createTexture(pw, ph, picture.data());
    // The first quad spans 2..18 both ways, so as a picture it is 16 x 16 centred on 10,10. The
    // second spans 20..28 by 6..14; its u from 0.5 to 1 and v from 0 to 0.5 pick the 4 x 4 pixels
    // starting at 4,0 of the 8 x 8 texture.
    asTriangles->drawTriangles(a, quads, indices);
    asPictures->drawImage(b, {{0, 0, 8, 8}, 10, 10, 16, 16, 0, false, false, faded});
    asPictures->drawImage(b, {{4, 0, 4, 4}, 24, 10, 8, 8, 0, false, false, plain});
    EXPECT_EQ(asTriangles->readPixels(), asPictures->readPixels());

    // Mirrored texture coordinates still draw, mirrored: the left edge shows the picture's right column.
    auto mirrored = SdlPainter::offscreen(8, 8);
    ASSERT_TRUE(mirrored);
    mirrored->clear(Color::black());
    std::vector<std::uint8_t> halves(pw * ph * 4, 255);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw / 2; ++x)
            halves[(static_cast<std::size_t>(y) * pw + x) * 4 + 1] = 0;  // left half magenta
    TextureId m = mirrored->createTexture(pw, ph, halves.data());
    // u runs from 1 at the left edge to 0 at the right, so the white half of the texture lands on
    // the left and the magenta half on the right.
    const Vertex flipped[] = {corner(0, 8, plain, 1, 1), corner(0, 0, plain, 1, 0), corner(8, 0, plain, 0, 0),
                              corner(8, 8, plain, 0, 1)};
    // The first six indices make up a single quad.
    mirrored->drawTriangles(m, flipped, std::span<const int>(indices, 6));
    auto px = mirrored->readPixels();
    EXPECT_EQ(pixel(px, 8, 1, 4), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(pixel(px, 8, 6, 4), (std::array<int, 4>{255, 0, 255, 255}));
}

TEST(SdlPainter, ScaledCopiesStayWithinTheirBudgetAndDrawTheSameWhenMadeAgain) {
    constexpr int w = 40, h = 30;
    auto painter = SdlPainter::offscreen(w, h);
    ASSERT_TRUE(painter);
    auto picture = pattern(5, 4, 4);
    TextureId t = painter->createTexture(5, 4, picture.data());
    auto draw = [&](int width) {
        painter->drawImage(t, {{}, w / 2.0f, h / 2.0f, static_cast<float>(width), h, 0, false, false, Color::white()});
    };
    // One frame: clear, a single draw at the given width, then the read.
    auto frameAt = [&](int width) {
        painter->clear(Color::black());
        draw(width);
        return painter->readPixels();
    };
    const std::size_t budget = painter->scaledCopyBudget();
    const auto first = frameAt(w);
    // Each width is a copy of its own, a screen's worth or a little less: older ones make way.
    for (int width = w - 1; width > w - 12; --width) {
        frameAt(width);
        EXPECT_LE(painter->scaledCopyBytes(), budget) << "at width " << width;
    }
    // The widths drawn so far include the eight that together exceed the budget below, so some
    // copies have been dropped by now. A picture drawn again at the first width still has to match
    // to the last byte.
    EXPECT_EQ(frameAt(w), first);

    // A frame that needs more than the budget keeps every copy it draws; the next makes room.
    painter->clear(Color::black());
    // Eight widths with no clear in between, so they belong to one frame. Dropping a copy during
    // it is not expected, and the total may pass the budget until the frame after.
    for (int width = w; width > w - 8; --width) draw(width);
    EXPECT_GT(painter->scaledCopyBytes(), budget);
    frameAt(w - 20);
    EXPECT_LE(painter->scaledCopyBytes(), budget);
    // The scaled copies go with the texture they were made from.
    painter->destroyTexture(t);
    EXPECT_EQ(painter->scaledCopyBytes(), 0u);
}

// A picture scaled far beyond the output, off every edge, draws exactly as its whole stretch
// would, though only the part that shows is kept.
TEST(SdlPainter, APictureScaledBeyondTheOutputDrawsAsItsWholeStretch) {
    constexpr int w = 48, h = 36, pw = 9, ph = 7;
    const auto picture = pattern(pw, ph, 5);
    struct Case {
        float cx, cy, width, height;
        PixelRect source;
    };
    // All three reach past all four edges: 150 x 120 centred on 24,18 runs from -51,-42 to 99,78
    // on an output of 48 x 36. The last one stretches only a part of the picture. The sizes and
    // centres put the corners on whole pixels.
    const Case cases[] = {
        {24, 18, 150, 120, {}},
        {-10, 40, 130, 90, {}},
        {50, 5.5f, 210, 77, {2, 1, 6, 5}},
    };
    for (const Case& c : cases) {
        auto scaled = patterned(w, h), whole = patterned(w, h);
        ASSERT_TRUE(scaled && whole);
        TextureId t = scaled->createTexture(pw, ph, picture.data());
        scaled->drawImage(t,
                          {c.source, c.cx, c.cy, c.width, c.height, 0, false, false, Color::fromBytes(255, 220, 200)});
        // The kept copy may be at most one output in size, 48 * 36 * 4 = 6912 bytes, where the
        // full 150 x 120 stretch would take 72000.
        EXPECT_LE(scaled->scaledCopyBytes(), static_cast<std::size_t>(w) * h * 4);

        // SDL's stretch of the whole picture, drawn unscaled where the scaled one lies.
        const int sw = static_cast<int>(c.width), sh = static_cast<int>(c.height);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(source && stretched);
        // One copy is enough because a 32-bit surface 9 pixels wide has rows of 36 bytes, without
        // padding, like the vector.
        std::memcpy(source->pixels, picture.data(), picture.size());
        // SDL_SoftStretchLinear works on 32-bit surfaces and wants the same format on both sides,
        // so the source is brought to that of `stretched`.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_TRUE(argb);
        const SDL_Rect part =
            c.source.w > 0 ? SDL_Rect{c.source.x, c.source.y, c.source.w, c.source.h} : SDL_Rect{0, 0, pw, ph};
        ASSERT_EQ(SDL_SoftStretchLinear(argb, &part, stretched, nullptr), 0);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(sw) * sh * 4);
        SDL_ConvertPixels(sw, sh, SDL_PIXELFORMAT_ARGB8888, stretched->pixels, stretched->pitch,
                          SDL_PIXELFORMAT_ABGR8888, rgba.data(), sw * 4);
        for (SDL_Surface* s : {source, stretched, argb}) SDL_FreeSurface(s);
        TextureId u = whole->createTexture(sw, sh, rgba.data());
        // Drawn at its own size with the same tint, so the tint is applied after the stretching,
        // and the painter does no scaling on this side.
        whole->drawImage(u, {{}, c.cx, c.cy, c.width, c.height, 0, false, false, Color::fromBytes(255, 220, 200)});
        EXPECT_EQ(scaled->readPixels(), whole->readPixels()) << "at " << c.cx << "," << c.cy;
    }
}

namespace {

// One frame of a small scene: a clear, an opaque backdrop, a translucent picture, a clipped
// flat rectangle, a rotated picture and triangles, then a sprite that may move and more after it.
struct SceneFrame {
    // The defaults are the plain frame. Each field changes a different place in the sequence of
    // calls: `clear` the first, `moving` one near the end, `tail` the last, and `readHalfway` puts
    // a read in the middle.
    Color clear = Color::fromBytes(40, 50, 60);
    float moving = 20;
    bool tail = true;
    bool readHalfway = false;
};

struct Scene {
    std::unique_ptr<SdlPainter> painter = SdlPainter::offscreen(64, 48);
    TextureId backdrop = noTexture, sprite = noTexture;
    Scene() {
        auto opaque = pattern(64, 48, 5);
        // With alpha forced to 255 and the full 64 x 48 size, the backdrop hides whatever the
        // clear left behind.
        for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
        backdrop = painter->createTexture(64, 48, opaque.data());
        auto translucent = pattern(8, 8, 7);
        sprite = painter->createTexture(8, 8, translucent.data());
    }
    // The picture after the frame, and the one halfway through when asked for.
    std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> paint(const SceneFrame& f) {
        const Color plain = Color::white();
        painter->clear(f.clear);
        painter->drawImage(backdrop, {{}, 32, 24, 64, 48, 0, false, false, plain});
        painter->drawImage(sprite, {{}, 10, 10, 8, 8, 0, false, false, plain});
        const PixelRect clip{4, 4, 30, 20};
        // Limits the next two calls, the flat rectangle and the rotated picture, to x 4..33 and y
        // 4..23. It has to be lifted before the triangles, which lie outside it.
        painter->setClip(&clip);
        painter->fillRect(0, 0, 20, 12, Color::fromBytes(200, 30, 40, 120));
        painter->drawImage(sprite, {{}, 30, 20, 16, 12, 30, false, false, Color{1, 0.5f, 1, 0.8f}});
        painter->setClip(nullptr);
        const Vertex quad[] = {{40, 30, plain, 0, 0}, {56, 30, plain, 1, 0}, {48, 44, plain, 0.5f, 1}};
        painter->drawTriangles(sprite, quad, {});
        std::vector<std::uint8_t> halfway;
        // Reads after the calls that are the same in every frame but for the clear, and before the
        // sprite that may move. When it is not asked for, the vector stays empty on both sides and
        // compares equal.
        if (f.readHalfway) halfway = painter->readPixels();
        painter->drawImage(sprite, {{}, f.moving, 36, 8, 8, 0, false, false, plain});
        if (f.tail) painter->drawImage(sprite, {{2, 2, 4, 4}, 50, 12, 12, 12, 0, true, false, plain});
        painter->present();
        // The frame has to remain readable after present.
        return {painter->readPixels(), halfway};
    }
};

}  // namespace

TEST(SdlPainter, AFrameThatRepeatsTheLastOnesBeginningPaintsWhatAFreshFrameWould) {
    const Color other = Color::fromBytes(90, 10, 10);
    // The order of the rows is part of the test, since each frame is painted by a painter that has
    // just painted the row above. Repeats, changes near the end, a change at the very start and an
    // omitted last call each follow a different frame. Fields that a row does not name keep their
    // defaults.
    const struct {
        const char* what;
        SceneFrame frame;
    } frames[] = {
        {"the first frame", {}},
        {"the same again", {}},
        {"and again", {}},
        {"the sprite moved", {.moving = 23}},
        {"moved back", {}},
        {"another clear", {.clear = other}},
        {"the first look", {}},
        {"read halfway", {.readHalfway = true}},
        {"the last call left out", {.tail = false}},
        {"and back in", {}},
        {"read halfway again", {.moving = 26, .readHalfway = true}},
    };
    Scene reused;
    ASSERT_TRUE(reused.painter);
    for (const auto& [what, frame] : frames) {
        // Made anew for each row, so it has no earlier frame to build on, while `reused` carries
        // its state through the whole list.
        Scene fresh;
        ASSERT_TRUE(fresh.painter);
        const auto expected = fresh.paint(frame);
        const auto got = reused.paint(frame);
        // Comparing inside EXPECT_TRUE keeps a failure to the name of the frame instead of
        // printing pixel values.
        EXPECT_TRUE(got.first == expected.first) << what;
        EXPECT_TRUE(got.second == expected.second) << what << " (halfway)";
    }
}
