#include "InterfaceFixture.h"

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/draw/Camera.h"
#include "engine/draw/Placeholder.h"
#include "engine/draw/SpriteMask.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

using namespace engine;

namespace {

class Drawing : public enginetest::InterfaceFixture {
protected:
    std::vector<std::uint8_t> frame() {
        eng.step();
        return painter->readPixels();
    }
    GameObject* camera(Vector3 at = {0, 0, -10}) {
        GameObject* g = GameObject::create("Main Camera");
        g->setTag("MainCamera");
        g->transform()->setPosition(at);
        Camera* cam = g->addComponent<Camera>();
        cam->orthographicSize = 3.2f;  // 640 pixels high: 100 pixels per unit
        cam->backgroundColor = Color::black();
        return g;
    }
    // A white 100 × 100 picture (1 unit), written once a process: ctest runs each test in a
    // process of its own, side by side, and a picture is read when first drawn, so a shared file
    // could be rewritten under another test's reading.
    static SpritePtr whiteSprite() {
        static SpritePtr sprite = [] {
            auto file =
                std::filesystem::temp_directory_path() / ("nurufarm_white_100_" + std::to_string(::getpid()) + ".png");
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ABGR8888);
            SDL_FillRect(s, nullptr, 0xFFFFFFFF);
            IMG_SavePNG(s, file.string().c_str());
            SDL_FreeSurface(s);
            return SpritePtr(Sprite::fromPng("white", file.string()));
        }();
        return sprite;
    }
    SpriteRenderer* sprite(const std::string& name, Vector3 at, Color color, int order) {
        GameObject* g = GameObject::create(name);
        g->transform()->setPosition(at);
        auto* s = g->addComponent<SpriteRenderer>();
        s->sprite = whiteSprite();
        s->color = color;
        s->sortingOrder = order;
        return s;
    }
};

TEST_F(Drawing, ScreenshotHasTheImageOfAKnownColourAtItsRectangle) {
    GameObject* c = canvas("c");
    image(c, "box", {100, 200}, {200, 100}, Color::fromBytes(10, 200, 30));
    eng.step();
    auto file = std::filesystem::temp_directory_path() / "nurufarm_draw_test.png";
    ASSERT_TRUE(painter->savePng(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
    ASSERT_TRUE(rgba);
    ASSERT_EQ(rgba->w, 360);
    ASSERT_EQ(rgba->h, 640);
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    const std::array<int, 4> green{10, 200, 30, 255}, black{0, 0, 0, 255};
    // 200 × 100 units at (100, 200): 100 × 50 pixels centred at (230, 220), y downward.
    EXPECT_EQ(at(180, 195), green);  // top-left pixel of the box
    EXPECT_EQ(at(279, 244), green);  // bottom-right pixel
    EXPECT_EQ(at(230, 220), green);
    EXPECT_EQ(at(179, 220), black);
    EXPECT_EQ(at(280, 220), black);
    EXPECT_EQ(at(230, 194), black);
    EXPECT_EQ(at(230, 245), black);
    SDL_FreeSurface(rgba);
}

TEST_F(Drawing, SpritesAndCanvasesShareOneSortingOrder) {
    camera();
    sprite("back", {0, 0, 0}, Color::red(), 5);
    GameObject* c = canvas("c", 10);
    image(c, "middle", {0, 0}, {100, 100}, Color::fromBytes(0, 255, 0));
    sprite("front", {0, 0, 0}, Color::fromBytes(0, 0, 255), 20);
    // The sprites are 1 unit (100 pixels) square and the image 50 pixels.
    auto px = frame();
    EXPECT_EQ(pixel(px, 180, 320)[2], 255) << "the order-20 sprite covers everything";
    GameObject::find("front")->getComponent<SpriteRenderer>()->sortingOrder = 0;
    px = frame();
    EXPECT_EQ(pixel(px, 180, 320), (std::array<int, 4>{0, 255, 0, 255}));  // the canvas over both sprites
    c->getComponent<Canvas>()->sortingOrder = 1;
    px = frame();
    EXPECT_EQ(pixel(px, 180, 320)[0], 255);  // the order-5 sprite now on top
    EXPECT_EQ(pixel(px, 180, 320)[1], 0);
}

TEST_F(Drawing, AnOrthographicCameraDrawsNothingBehindItsNearPlane) {
    GameObject* cam = camera({0, 0, -10});
    sprite("behind", {0, 0, -10.1f}, Color::red(), 20);
    sprite("in front", {0, 0, 5}, Color::fromBytes(0, 0, 255), 0);
    EXPECT_EQ(pixel(frame(), 180, 320), (std::array<int, 4>{0, 0, 255, 255}));
    // Past the sprite at 5 the camera sees neither; back before it, the one in front again.
    cam->transform()->setPosition({0, 0, 6});
    EXPECT_EQ(pixel(frame(), 180, 320), (std::array<int, 4>{0, 0, 0, 255}));
    cam->transform()->setPosition({0, 0, -10.5f});
    EXPECT_EQ(pixel(frame(), 180, 320)[0], 255) << "within the near plane's reach the order-20 sprite covers";
}

TEST_F(Drawing, PlaceholderSpritesShowTheirPathColourAndSpritesFollowThePerspectiveCamera) {
    GameObject* cam = camera({0, 0, -10});
    cam->getComponent<Camera>()->orthographic = false;
    cam->getComponent<Camera>()->fieldOfView = 90;  // 20 units high at the sprite's distance
    GameObject* g = GameObject::create("seed");
    g->addComponent<SpriteRenderer>()->sprite = Sprite::placeholder("100x100/seed_3");
    auto px = frame();
    Color expected = placeholderColor("100x100/seed_3");
    // 1 unit = 32 pixels: the centre of the placeholder (away from its label) is its colour.
    auto near = [&](int x, int y) {
        auto p = pixel(px, x, y);
        return std::abs(p[0] - expected.byte(expected.r)) <= 2 && std::abs(p[1] - expected.byte(expected.g)) <= 2;
    };
    EXPECT_TRUE(near(180 - 13, 320 - 13));
    EXPECT_FALSE(near(180 - 20, 320));
    // Moving the camera back along its depth axis shrinks the sprite on screen.
    cam->transform()->setPosition({0, 0, -5});
    px = frame();
    EXPECT_TRUE(near(180, 320 - 26));  // 64 pixels a side now
    EXPECT_FALSE(near(180, 320 - 34));
}

TEST_F(Drawing, CanvasGroupAlphaFadesAndMasksClipDrawing) {
    GameObject* c = canvas("c");
    Image* strip = image(c, "strip", {0, 0}, {200, 200}, Color::fromBytes(0, 0, 255));
    strip->gameObject()->addComponent<Mask>();
    image(strip->gameObject(), "wide", {0, 0}, {600, 100}, Color::fromBytes(255, 255, 255));
    auto px = frame();
    EXPECT_EQ(pixel(px, 180, 320), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(pixel(px, 180 + 60, 320), (std::array<int, 4>{0, 0, 0, 255}));  // clipped by the strip
    c->addComponent<CanvasGroup>()->alpha = 0.5f;
    px = frame();
    EXPECT_NEAR(pixel(px, 180, 320)[0], 128, 2);
    EXPECT_NEAR(pixel(px, 180, 280)[2], 128, 2);  // the strip where the band does not cover it
}

TEST_F(Drawing, FilledImagesDrawTheirFillAmount) {
    GameObject* c = canvas("c");
    Image* bar = image(c, "bar", {0, 0}, {400, 100}, Color::white());
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    auto px = frame();
    EXPECT_EQ(pixel(px, 80 + 5, 320)[0], 255);
    EXPECT_EQ(pixel(px, 80 + 55, 320)[0], 0);  // a quarter of 200 pixels
    bar->fillMethod = Image::FillMethod::Radial360;
    bar->fillOrigin = 2;  // from the top, clockwise: the top right quarter
    bar->fillClockwise = true;
    px = frame();
    EXPECT_EQ(pixel(px, 180 + 60, 320 - 10)[0], 255);
    EXPECT_EQ(pixel(px, 180 - 60, 320 - 10)[0], 0);
    EXPECT_EQ(pixel(px, 180 + 60, 320 + 10)[0], 0);
}

TEST_F(Drawing, ARequestedResolutionIsDrawnScaledIntoTheOutput) {
    GameObject* c = canvas("c");
    GameObject* full = image(c, "full", {0, 0}, {0, 0})->gameObject();
    rect(full)->setAnchorMin({0, 0});
    rect(full)->setAnchorMax({1, 1});
    Screen::setResolution(270, 640, false);
    EXPECT_EQ(Screen::width(), 360);  // from the next drawn frame on
    auto px = frame();
    EXPECT_EQ(Screen::width(), 270);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_FLOAT_EQ(rect(c)->size().x, 540);  // the canvas narrows with the screen
    EXPECT_EQ(pixel(px, 180, 320)[0], 255);
    EXPECT_EQ(pixel(px, 20, 320)[0], 0);  // bars at the sides
    EXPECT_EQ(pixel(px, 340, 320)[0], 0);
}

TEST_F(Drawing, SpritesInsideAMaskShowOnlyInItsRangeAndRectangle) {
    camera();
    GameObject* m = GameObject::create("mask");
    m->transform()->setLocalScale({0.5f, 0.5f, 1});  // 50 × 50 pixels in the middle
    SpriteMask* mask = m->addComponent<SpriteMask>();
    mask->sprite = whiteSprite();
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = 0;
    mask->frontSortingOrder = 10;
    SpriteRenderer* inside = sprite("inside", {0, 0, 0}, Color::red(), 5);
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto px = frame();
    EXPECT_EQ(pixel(px, 180, 320)[0], 255);
    EXPECT_EQ(pixel(px, 180 + 40, 320)[0], 0);  // in the sprite but outside the mask
    inside->sortingOrder = 11;                  // out of the mask's range: shown nowhere
    px = frame();
    EXPECT_EQ(pixel(px, 180, 320)[0], 0);
    inside->maskInteraction = SpriteMaskInteraction::None;
    px = frame();
    EXPECT_EQ(pixel(px, 180 + 40, 320)[0], 255);
}

TEST_F(Drawing, TextDrawsInItsColour) {
    GameObject* c = canvas("c");
    GameObject* g = GameObject::createRect("label", c->transform());
    rect(g)->setSizeDelta({300, 100});
    Text* t = g->addComponent<Text>();
    t->text = "努嚕 <color=#00ff00>OK</color>";
    t->fontSize = 60;
    t->color = Color::red();
    auto px = frame();
    int red = 0, green = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i] > 200 && px[i + 1] < 50) ++red;
        if (px[i + 1] > 200 && px[i] < 50) ++green;
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 20);
}

TEST_F(Drawing, ParticlesOfASheetOfListedSpritesShowThatPicture) {
    camera();
    // 100 × 100 pixels: the left half clear, the right half white. A flat quad would fill both.
    auto file = std::filesystem::temp_directory_path() / "nurufarm_half_100.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Rect right{50, 0, 50, 100};
    SDL_FillRect(s, &right, 0xFFFFFFFF);
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    SpritePtr half(Sprite::fromPng("fruit_false/Seed_Tomato", file.string()));
    SpriteLoader::set([&](const std::string& path) { return path == half->path ? half : nullptr; });
    GameObject* g = GameObject::create("HarvestFailEffect");
    auto* ps = g->addComponent<ParticleSystem>();
    ps->rateOverTimeMultiplier = 0;
    ps->startSpeed = {0, 0};
    ps->startLifetime = {10, 10};
    ps->startSize = {1, 1};
    ps->startColor = Color::red();
    ps->textureSheetEnabled = true;
    ps->addSprite(half->path);
    ps->play();
    ps->emit(1);
    auto px = frame();
    SpriteLoader::set(nullptr);
    std::filesystem::remove(file);
    EXPECT_EQ(pixel(px, 180 + 25, 320)[0], 255);
    EXPECT_EQ(pixel(px, 180 - 25, 320)[0], 0);
}

}  // namespace
