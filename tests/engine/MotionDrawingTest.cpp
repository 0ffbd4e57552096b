/*
 * Draws frames through the engine and compares single pixels with the colours that particles, a
 * line and a canvas mesh should leave there; a second test loads materials from data. The
 * fixture's constructor sets up the camera first, because its scale fixes where world objects land
 * in the picture. The engine must step after a change before the pixels are read, since that step
 * draws the new frame.
 */
#include "InterfaceFixture.h"

#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Material.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/MeshGraphic.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

// One quad over the middle of its rectangle, blue on the left edge.
class TwoColourQuad : public MeshGraphic {
protected:
    // Four vertices make one quad, given here from the bottom left corner clockwise. Colours blend
    // between corners, so red and green rise from 0 at the left edge to full at the right.
    void populateMesh(std::vector<UIVertex>& quads) override {
        const Color blue{0, 0, 1, 1}, white = Color::white();
        quads.push_back({{-50, -50, 0}, blue, {0, 0}});
        quads.push_back({{-50, 50, 0}, blue, {0, 1}});
        quads.push_back({{50, 50, 0}, white, {1, 1}});
        quads.push_back({{50, -50, 0}, white, {1, 0}});
    }
};

class MotionDrawing : public enginetest::InterfaceFixture {
protected:
    MotionDrawing() {
        GameObject* g = GameObject::create("Main Camera");
        g->setTag("MainCamera");
        g->transform()->setPosition({0, 0, -10});
        Camera* cam = g->addComponent<Camera>();
        // Half the view height is 3.2 units, so 640 rows cover 6.4 units. Rows count down from the
        // top: y = 1.5 lands on row 320 - 150 = 170.
        cam->orthographicSize = 3.2f;  // 100 pixels per unit; the origin at pixel (180, 320)
        cam->backgroundColor = Color::black();
    }
};

TEST_F(MotionDrawing, ParticlesLinesAndMeshGraphicsDrawWithTheRenderers) {
    GameObject* fx = GameObject::create("smoke");
    fx->setActive(false);
    auto* particles = fx->addComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->rateOverTimeMultiplier = 0;
    particles->startSpeed = {0, 0};
    particles->startSize = {1, 1};
    particles->startColor = Color{1, 0, 0, 1};
    fx->setActive(true);
    particles->play();
    particles->emit(1);

    GameObject* zap = GameObject::create("Thunder");
    auto* line = zap->addComponent<LineRenderer>();
    line->setPositions({{-1, 1.5f, 0}, {1, 1.5f, 0}});
    line->startWidth = line->endWidth = 0.2f;
    line->colorGradient.colorKeys = {{0, Color{0, 1, 0, 1}}};

    GameObject* c = canvas("main_canvas");
    image(c, "holder", {0, -400}, {100, 100})->gameObject()->addComponent<TwoColourQuad>();
    // With the Image switched off, only the custom mesh colours the holder's rectangle.
    c->transform()->find("holder")->gameObject()->getComponent<Image>()->setEnabled(false);

    auto px = [&] {
        eng.step();
        return painter->readPixels();
    }();
    EXPECT_EQ(pixel(px, 180, 320), (std::array<int, 4>{255, 0, 0, 255}));  // the particle, 1 unit square
    EXPECT_EQ(pixel(px, 225, 320), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(px, 240, 320), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(px, 180, 170), (std::array<int, 4>{0, 255, 0, 255}));  // the line, 20 pixels wide
    EXPECT_EQ(pixel(px, 180, 185), (std::array<int, 4>{0, 0, 0, 255}));
    // Two canvas units make one pixel here, so y = -400 lands on row 520 and the quad spans
    // columns 155 to 205. Column 157 is about 5 % along it, column 201 about 93 %.
    EXPECT_EQ(pixel(px, 157, 520)[2], 255);  // the mesh: blue at its left
    EXPECT_LT(pixel(px, 157, 520)[0], 60);
    EXPECT_GT(pixel(px, 201, 520)[0], 180);  // white towards its right

    particles->clear();
    px = [&] {
        eng.step();
        return painter->readPixels();
    }();
    EXPECT_EQ(pixel(px, 180, 320), (std::array<int, 4>{0, 0, 0, 255}));

    // A system whose material hides it leaves its particles to whoever draws them instead.
    particles->material = std::make_shared<Material>(ParticleSystem::hiddenShader);
    particles->emit(1);
    px = [&] {
        eng.step();
        return painter->readPixels();
    }();
    // The count proves the particle exists, so the black pixel comes from the material and not
    // from a failed emission.
    EXPECT_EQ(particles->particleCount(), 1);
    EXPECT_EQ(pixel(px, 180, 320), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST_F(MotionDrawing, MaterialResourcesReadFromDataAndRefuseMalformedFiles) {
    auto glow = Resources::load<Material>("fx/glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->shader(), "Particles/Trail");
    EXPECT_FLOAT_EQ(glow->getFloat("_Width"), 0.5f);
    EXPECT_EQ(glow->getColor("_Color"), Color::fromBytes(255, 0, 0, 128));
    EXPECT_EQ(Resources::load<Material>("fx/glow"), glow) << "one shared copy";
    // Each path must give an empty pointer, even the last, whose name loads without the leading
    // dots.
    for (const char* path : {"fx/no_shader", "fx/bad_colour", "fx/missing", "../fx/glow"})
        EXPECT_FALSE(Resources::load<Material>(path)) << path;
}

}  // namespace
