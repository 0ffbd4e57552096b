#pragma once
// An off-screen 360×640 picture of a world set up by the rules fixture, with every component
// registered and the layers linked, for the tests that look at what a scene draws.
#include <memory>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/Resources.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Text.h"
#include "tests/state/RulesFixture.h"

namespace picturetest {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// The picture and the font outlive the engine, whose draw system holds textures of them.
struct Canvas {
    std::unique_ptr<engine::SdlPainter> painter = engine::SdlPainter::offscreen(kWidth, kHeight);
    std::shared_ptr<engine::Font> font = engine::Font::open(engine::Font::defaultPath);
};

class PictureTest : protected Canvas, public rulestest::RulesTest {
protected:
    PictureTest() {
        app::registerAllComponents(engine.registry());
        app::linkLayers();
        engine::Screen::setSize(kWidth, kHeight);
        engine::Text::setDefaultFont(font);
        engine.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
    }
    ~PictureTest() override {
        for (engine::GameObject* root : engine.rootObjects()) engine.destroyImmediate(root);
    }
    // Draws the pictures rendered into `folder` instead of their stand-ins.
    void useRenderedPictures(const char* folder) {
        engine.resources() = engine::Resources(engine.resources().assetsRoot(), folder);
    }
};

}  // namespace picturetest
