// The window's way of drawing on SDL's software renderer: pictures packed into an atlas and
// drawn in batches give the picture that a call for each sprite from its own texture gives, in
// fewer calls.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/SdlPainter.h"
#include "engine/core/EngineClock.h"
#include "engine/core/Log.h"
#include "engine/draw/Font.h"
#include "engine/draw/GlyphCache.h"

using namespace engine;

namespace {

// Every pixel different, alpha included, with a see-through border and an opaque middle.
std::vector<std::uint8_t> pattern(int width, int height, int seed) {
    // Four bytes a pixel, row after row, with alpha last. The seed shifts the colours so that a
    // sprite drawn from the wrong picture shows up in the comparison.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 53 + seed * 31);
            p[1] = static_cast<std::uint8_t>(y * 29 + seed * 7);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 17 + seed);
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Border alpha wraps at 256: x + y = 6 gives 240, while 7 gives 280, stored as 24.
            // Inside, each pixel whose x + y divides by 3 has alpha 160, so blending is tested
            // there too.
            p[3] = edge ? static_cast<std::uint8_t>((x + y) * 40) : (x + y) % 3 == 0 ? 160 : 255;
        }
    return px;
}

using Scene = std::function<void(Painter&)>;

struct Frame {
    std::vector<std::uint8_t> pixels;
    DrawCallReport::Figures calls;
};

// Draws a scene on a fresh 96 by 64 surface, so that two runs differ only in batching. Without a
// painter the frame is empty, which the tests check before comparing. The figures are read after
// present, which closes the frame they describe.
Frame paint(bool batched, const Scene& scene) {
    auto painter = SdlPainter::windowOnSurface(96, 64, batched);
    if (!painter) return {};
    scene(*painter);
    painter->present();
    return {painter->readPixels(), painter->lastFrameCalls()};
}

// Sprites of three pictures and a sheet, whole and in parts, at their size and scaled, mirrored,
// tinted, faded and clipped, over flat rectangles.
void sprites(Painter& p) {
    const auto a = pattern(8, 8, 1), b = pattern(13, 5, 2), c = pattern(6, 11, 3), sheet = pattern(16, 16, 4);
    const TextureId ta = p.createTexture(8, 8, a.data()), tb = p.createTexture(13, 5, b.data()),
                    tc = p.createTexture(6, 11, c.data()), ts = p.createTexture(16, 16, sheet.data());
    p.clear(Color::fromBytes(40, 60, 80));
    p.fillRect(2, 2, 50, 30, Color::fromBytes(200, 100, 50, 180));
    // The sprites overlap and many are see-through, so a batch that changed their order would
    // change the pixels. y takes the values 10, 26 and 42; at 42 the sheet's sprite sits at 72,
    // below the 64 rows of the output, which happens for i = 2 and i = 5.
    for (int i = 0; i < 6; ++i) {
        const float x = 8 + static_cast<float>(i) * 14, y = 10 + static_cast<float>(i % 3) * 16;
        p.drawImage(ta, {{}, x, y, 8, 8, 0, i % 2 == 1, i % 3 == 2, Color::white()});
        p.drawImage(tb, {{}, x + 3, y + 6, 26, 10, 0, false, i == 4, Color{1, 0.5f, 0.25f, 0.75f}});
        p.drawImage(tc, {{}, x - 2, y + 20, 6, 11, 0, false, false, Color{1, 1, 1, 0.5f}});
        p.drawImage(ts, {{4 * (i % 4), 8, 4, 8}, x + 5, y + 30, 4, 8, 0, i == 1, false, Color::white()});
    }
    // Both draws under this clip reach past it. Setting and lifting it splits the scene into three
    // stretches: before, within and after.
    const PixelRect clip{20, 12, 40, 30};
    p.setClip(&clip);
    p.drawImage(ts, {{}, 40, 30, 48, 48, 0, false, false, Color::white()});
    p.fillRect(30, 20, 60, 8, Color::fromBytes(0, 255, 0, 90));
    p.setClip(nullptr);
    p.drawImage(ta, {{}, 90, 60, 16, 16, 0, false, false, Color::white()});              // partly off the edge
    p.drawImage(tb, {{}, 33.5f, 40.25f, 19.3f, 7.7f, 0, false, false, Color::white()});  // between pixels
    // A part reaching past the picture draws what lies within it.
    p.drawImage(tc, {{2, 4, 10, 20}, 70, 8, 8, 14, 0, false, false, Color::white()});
}

TEST(SpriteBatch, SpritesOfPackedPicturesDrawTheSamePictureInOneCallARun) {
    const Frame alone = paint(false, sprites), batched = paint(true, sprites);
    ASSERT_FALSE(alone.pixels.empty());
    int differing = 0;
    // Counts bytes, not pixels, so one wrong pixel can add up to four. Summing first gives a
    // single failure instead of one for each byte.
    for (std::size_t i = 0; i < alone.pixels.size(); ++i) differing += alone.pixels[i] != batched.pixels[i];
    EXPECT_EQ(differing, 0);
    // The clear, then a call for each sprite and rectangle (two of the sheet's sprites lie below
    // the output and are not drawn).
    EXPECT_EQ(alone.calls.calls, 1 + 1 + 22 + 1 + 1 + 1 + 1 + 1);
    // Batched, flat rectangles draw from a white pixel of the page: the clear, then a call for
    // each stretch between changes of the clip.
    EXPECT_EQ(batched.calls.calls, 1 + 3);
    EXPECT_LT(batched.calls.switches, alone.calls.switches);
}

void triangles(Painter& p) {
    const auto a = pattern(8, 8, 5), b = pattern(10, 10, 6);
    const TextureId ta = p.createTexture(8, 8, a.data()), tb = p.createTexture(10, 10, b.data());
    p.clear(Color::black());
    // Corners run clockwise from the top left, and u and v go from 0 to 1 across the picture
    // itself. When the picture sits on an atlas page, the painter has to turn them into places on
    // that page.
    auto quad = [](float x, float y, float w, float h, float u0, float v0, float u1, float v1, Color c) {
        return std::vector<Vertex>{
            {x, y, c, u0, v0}, {x + w, y, c, u1, v0}, {x + w, y + h, c, u1, v1}, {x, y + h, c, u0, v1}};
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const std::vector<int> idx{0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 5; ++i) {
        const float x = 4 + static_cast<float>(i) * 18;
        p.drawTriangles(ta, quad(x, 4, 16, 16, 0, 0, 1, 1, Color::white()), idx);
        // Takes the upper right quarter of the picture, 5 by 5 pixels, and draws it at twice its
        // size.
        p.drawTriangles(tb, quad(x, 24, 10, 10, 0.5f, 0, 1, 0.5f, Color{1, 1, 1, 0.6f}), idx);
        p.drawImage(ta, {{}, x + 8, 48, 8, 8, 0, false, false, Color::white()});
    }
    // Flat triangles, a fan without indices.
    const Vertex fan[3] = {{10, 40, Color::fromBytes(255, 0, 0, 200)},
                           {40, 60, Color::fromBytes(0, 255, 0, 200)},
                           {5, 62, Color::fromBytes(0, 0, 255, 200)}};
    p.drawTriangles(noTexture, fan, {});
}

TEST(SpriteBatch, TexturedTrianglesReadTheirPictureOnTheAtlas) {
    const Frame alone = paint(false, triangles), batched = paint(true, triangles);
    ASSERT_FALSE(alone.pixels.empty());
    int differing = 0;
    for (std::size_t i = 0; i < alone.pixels.size(); ++i) differing += alone.pixels[i] != batched.pixels[i];
    EXPECT_EQ(differing, 0);
    // Three textured draws in each of five rounds make 15, between the clear and the flat fan.
    EXPECT_EQ(alone.calls.calls, 1 + 15 + 1);
    // Images and textured triangles share a batch even though they come from two pictures, because
    // both pictures lie on one page.
    EXPECT_EQ(batched.calls.calls, 1 + 1 + 1);
}

TEST(SpriteBatch, TextsDrawFromTheAtlasInOneCall) {
    auto font = Font::open(Font::defaultPath);
    ASSERT_TRUE(font);
    TextSettings s;
    s.fontSize = 20;
    s.width = 96;
    s.height = 64;
    s.color = Color::fromBytes(250, 220, 40);
    const Scene text = [&](Painter& p) {
        // The cache lives only as long as the scene runs, so it is gone before paint presents the
        // frame; the glyphs have to show all the same.
        GlyphCache glyphs(p, *font);
        p.clear(Color::fromBytes(20, 40, 20));
        glyphs.draw(layoutText(*font, "努嚕農場 farm", s), s.fontSize, Affine2{});
    };
    const Frame alone = paint(false, text), batched = paint(true, text);
    ASSERT_FALSE(alone.pixels.empty());
    int differing = 0;
    for (std::size_t i = 0; i < alone.pixels.size(); ++i) differing += alone.pixels[i] != batched.pixels[i];
    EXPECT_EQ(differing, 0);
    // Eight visible characters and the clear make 9; the space needs no call.
    EXPECT_GE(alone.calls.calls, 9);  // one a glyph
    // The clear, then the whole text.
    EXPECT_EQ(batched.calls.calls, 2);
}

void turned(Painter& p) {
    const auto a = pattern(12, 8, 12);
    const TextureId ta = p.createTexture(12, 8, a.data());
    p.clear(Color::fromBytes(30, 30, 30));
    // Turns of 30, 60, 90 and 120 degrees, the third one mirrored as well, so the order of
    // mirroring and turning counts.
    for (int i = 0; i < 4; ++i)
        p.drawImage(ta, {{},
                         16 + 20 * static_cast<float>(i),
                         30,
                         24,
                         16,
                         30.0f * static_cast<float>(i + 1),
                         i == 2,
                         false,
                         Color::white()});
    p.drawImage(noTexture, {{}, 60, 50, 20, 6, 45, false, false, Color::fromBytes(255, 255, 0, 200)});
}

TEST(SpriteBatch, TurnedSpritesJoinTheBatch) {
    const Frame alone = paint(false, turned), batched = paint(true, turned);
    ASSERT_FALSE(alone.pixels.empty());
    int differing = 0;
    for (std::size_t i = 0; i < alone.pixels.size(); ++i) differing += alone.pixels[i] != batched.pixels[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(alone.calls.calls, 1 + 5);
    // Two calls after the clear cover five draws: four from one picture and a last one without a
    // texture.
    EXPECT_EQ(batched.calls.calls, 1 + 2);
}

TEST(SpriteBatch, APictureTooLargeForTheAtlasHasATextureOfItsOwn) {
    const auto big = pattern(1100, 20, 7), small = pattern(4, 4, 8);
    auto painter = SdlPainter::windowOnSurface(64, 32);
    ASSERT_TRUE(painter);
    // At 1100 pixels wide this picture stays off the atlas, so the one page counted below is there
    // for the small picture.
    const TextureId large = painter->createTexture(1100, 20, big.data()),
                    t = painter->createTexture(4, 4, small.data());
    EXPECT_EQ(painter->atlasPages(), 1);
    EXPECT_EQ(painter->textureSize(large), (PixelSize{1100, 20}));
    EXPECT_EQ(painter->textureSize(t), (PixelSize{4, 4}));
    painter->clear(Color::black());
    painter->drawImage(t, {{}, 10, 10, 4, 4, 0, false, false, Color::white()});
    // Shows a 64 by 20 part at its own size, so places in a texture of its own have to be worked
    // out from its width of 1100.
    painter->drawImage(large, {{0, 0, 64, 20}, 32, 20, 64, 20, 0, false, false, Color::white()});
    painter->drawImage(t, {{}, 20, 10, 4, 4, 0, false, false, Color::white()});
    painter->present();
    // The clear and three sprites. The two small ones share a page but cannot share a call,
    // because the large one is drawn between them and order has to hold.
    EXPECT_EQ(painter->lastFrameCalls().calls, 4);
    EXPECT_EQ(painter->lastFrameCalls().switches, 3);  // the page, the large one, the page
}

TEST(SpriteBatch, SpaceGivenBackIsTakenAgain) {
    auto painter = SdlPainter::windowOnSurface(16, 16);
    ASSERT_TRUE(painter);
    const auto px = pattern(600, 600, 9);
    // Twelve pictures of 600 × 600 fill a page of 2048 × 2048 with nine; made and dropped in
    // turn they never need a second one.
    for (int i = 0; i < 30; ++i) {
        const TextureId t = painter->createTexture(600, 600, px.data());
        ASSERT_NE(t, noTexture);
        painter->destroyTexture(t);
    }
    std::vector<TextureId> held;
    for (int i = 0; i < 12; ++i) held.push_back(painter->createTexture(600, 600, px.data()));
    // Nine on the first page and three on the second.
    EXPECT_EQ(painter->atlasPages(), 2);
    painter->destroyTexture(held[3]);
    // Smaller than the 600 by 600 picture just dropped, so it fits in the space that one leaves.
    const auto other = pattern(500, 580, 10);
    const TextureId again = painter->createTexture(500, 580, other.data());
    EXPECT_EQ(painter->atlasPages(), 2);
    // Drawn from the slot of the one it replaced, it shows its own pixels.
    painter->clear(Color::black());
    // A 16 by 16 part from the middle of the picture, drawn at its own size over the whole window,
    // so each pixel can be compared without scaling.
    painter->drawImage(again, {{250, 290, 16, 16}, 8, 8, 16, 16, 0, false, false, Color::white()});
    // Read before any present, so sprites still waiting in a batch have to be drawn by now. The
    // painter compared with is read at the same point.
    const auto shown = painter->readPixels();
    auto batchedPixel = shown.data();
    // A painter that does not batch draws the same part from a texture of its own and gives the
    // expected pixels.
    auto alone = SdlPainter::windowOnSurface(16, 16, false);
    const TextureId single = alone->createTexture(500, 580, other.data());
    alone->clear(Color::black());
    alone->drawImage(single, {{250, 290, 16, 16}, 8, 8, 16, 16, 0, false, false, Color::white()});
    EXPECT_EQ(std::vector<std::uint8_t>(batchedPixel, batchedPixel + shown.size()), alone->readPixels());
}

TEST(DrawCallReport, WritesTheCallsOfAFrameOnceAMinute) {
    std::vector<std::string> lines;
    // The sink holds lines by reference and collects what is logged until it is replaced.
    Log::setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    ManualEngineClock clock;
    auto painter = SdlPainter::windowOnSurface(32, 32);
    ASSERT_TRUE(painter);
    const auto px = pattern(4, 4, 11);
    const TextureId a = painter->createTexture(4, 4, px.data());
    const auto wide = pattern(1100, 2, 12);  // too wide for the atlas: a texture of its own
    const TextureId own = painter->createTexture(1100, 2, wide.data());
    painter->reportDrawCalls([&] { return clock.seconds(); });
    // Draws the clear and one sprite, 2 calls and 1 switch. Each extra round adds two sprites from
    // different textures, so flats = 3 gives 2 + 6 = 8 calls and 1 + 6 = 7 switches.
    auto frame = [&](int flats) {
        painter->clear(Color::black());
        painter->drawImage(a, {{}, 4, 4, 4, 4, 0, false, false, Color::white()});
        for (int i = 0; i < flats; ++i) {
            painter->drawImage(own, {{}, 16, 2, 32, 2, 0, false, false, Color::white()});
            painter->drawImage(a, {{}, 8, 8, 4, 4, 0, false, false, Color::white()});
        }
        // The clock moves before present, so the 240th frame is presented at exactly 60 s. A
        // quarter has no rounding error in binary, so the steps add up exactly.
        clock.advance(0.25);
        painter->present();
    };
    // One busy frame among the 239 sets the maximum but hardly moves the mean: (239 × 2 + 8) / 240
    // is 2.025 calls and (239 + 7) / 240 is 1.025 switches, written as 2.0 and 1.0.
    for (int i = 0; i < 239; ++i) frame(i == 100 ? 3 : 0);
    EXPECT_TRUE(lines.empty());
    frame(0);  // a minute after the report began
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Window: 2.0 draw calls and 1.0 texture switches a frame over 240 frames (at most 8 and 7)");
    for (int i = 0; i < 239; ++i) frame(0);
    EXPECT_EQ(lines.size(), 1u);
    frame(0);
    ASSERT_EQ(lines.size(), 2u);
    // The maximum is back at 2 and 1, so the busy frame of the first minute does not carry over
    // into the second.
    EXPECT_EQ(lines[1], "Window: 2.0 draw calls and 1.0 texture switches a frame over 240 frames (at most 2 and 1)");
    // The sink refers to a local vector, so it has to go before that vector does.
    Log::setSink(nullptr);
}

}  // namespace
