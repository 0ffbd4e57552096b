#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/Font.h"
#include "engine/GlyphCache.h"
#include "engine/Placeholder.h"
#include "engine/SdlPainter.h"

using namespace engine;

namespace {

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
    for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    TextureId t = painter->createTexture(4, 4, blue.data());
    EXPECT_EQ(painter->textureSize(t), (PixelSize{4, 4}));
    PixelRect clip{40, 0, 24, 32};
    painter->setClip(&clip);
    // Stretched over 30..50: only the part right of 40 lands.
    painter->drawImage(t, {{}, 40, 16, 20, 8, 0, false, false, Color::white()});
    painter->setClip(nullptr);

    auto px = painter->readPixels();
    ASSERT_EQ(px.size(), 64u * 32 * 4);
    EXPECT_EQ(pixel(px, 64, 10, 5), (std::array<int, 4>{0, 200, 0, 255}));
    EXPECT_EQ(pixel(px, 64, 29, 14), (std::array<int, 4>{0, 200, 0, 255}));
    EXPECT_EQ(pixel(px, 64, 30, 14), (std::array<int, 4>{0, 0, 0, 255}));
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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 40);
    EXPECT_EQ(rgba->h, 30);
    std::vector<std::uint8_t> px(static_cast<const std::uint8_t*>(rgba->pixels),
                                 static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * rgba->h);
    int width = rgba->pitch / 4;
    SDL_FreeSurface(rgba);
    EXPECT_EQ(pixel(px, width, 5, 6), (std::array<int, 4>{200, 30, 40, 255}));
    EXPECT_EQ(pixel(px, width, 14, 13), (std::array<int, 4>{200, 30, 40, 255}));
    EXPECT_EQ(pixel(px, width, 15, 13), (std::array<int, 4>{255, 255, 255, 255}));
    std::filesystem::remove(file);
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
    GlyphCache glyphs(*painter, *font);
    glyphs.draw(layoutText(*font, "努嚕", s), s.fontSize, Affine2{});
    auto px = painter->readPixels();
    int red = 0, other = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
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
    auto plain = placeholderPixels("ui/panel", 100, 60, nullptr);
    ASSERT_EQ(plain.size(), 100u * 60 * 4);
    EXPECT_EQ(plain[3], 0);  // the rounded corner leaves the very corner clear
    const std::uint8_t* centre = &plain[(30 * 100 + 50) * 4];
    EXPECT_EQ(centre[0], c.byte(c.r));
    EXPECT_EQ(centre[3], 255);

    auto font = Font::open(Font::defaultPath);
    ASSERT_TRUE(font);
    auto labelled = placeholderPixels("ui/panel", 100, 60, font.get());
    int dark = 0;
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
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = 255, red[i + 3] = 128;
    TextureId t = painter->createTexture(4, 4, red.data());
    painter->drawImage(t, {{}, 2, 2, 4, 4, 0, false, false, Color::white()});
    painter->drawImage(t, {{}, 6, 2, 4, 4, 0, false, false, Color{0.5f, 0.5f, 1, 1}});
    painter->drawImage(t, {{}, 10, 2, 4, 4, 0, false, false, Color{1, 1, 1, 0.5f}});
    auto px = painter->readPixels();
    auto near = [](std::array<int, 4> a, std::array<int, 4> b) {
        for (int k = 0; k < 4; ++k)
            if (std::abs(a[k] - b[k]) > 1) return false;
        return true;
    };
    EXPECT_TRUE(near(pixel(px, 16, 1, 1), {255, 127, 127, 255}));
    EXPECT_TRUE(near(pixel(px, 16, 5, 1), {191, 127, 127, 255}));  // red × 0.5 over white
    EXPECT_TRUE(near(pixel(px, 16, 9, 2), {255, 191, 191, 255}));  // a quarter of red
    EXPECT_EQ(pixel(px, 16, 13, 2), (std::array<int, 4>{255, 255, 255, 255}));
}
