#pragma once
// A small interface world for the drawing and touch tests: an engine with manual clocks,
// an off-screen painter, the input and draw systems, and helpers that build canvases and
// images and play touches.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "TestEngine.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/CleanWorld.h"

namespace enginetest {

class InterfaceFixture : public testsupport::CleanWorld {
protected:
    // Resources come from the test data folder.
    static engine::EngineOptions options() {
        engine::EngineOptions o = manualOptions();
        o.assetsRoot = NURUFARM_TEST_DATA;
        return o;
    }

    // 360 × 640 pixels: half the reference size, so one canvas unit is half a pixel.
    explicit InterfaceFixture(int width = 360, int height = 640) {
        painter = engine::SdlPainter::offscreen(width, height);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        eng.addSystem(std::make_unique<engine::InputSystem>());
        draw = static_cast<engine::DrawSystem*>(&eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font)));
    }
    static engine::RectTransform* rect(engine::GameObject* g) {
        return static_cast<engine::RectTransform*>(g->transform());
    }

    engine::GameObject* canvas(const std::string& name, int order = 0) {
        engine::GameObject* g = engine::GameObject::createRect(name);
        g->addComponent<engine::Canvas>()->sortingOrder = order;
        return g;
    }

    // An image of `size` canvas units centred at `pos` (canvas units from the parent's centre).
    engine::Image* image(engine::GameObject* parent, const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                         engine::Color color = engine::Color::white()) {
        engine::GameObject* g = engine::GameObject::createRect(name, parent->transform());
        rect(g)->setSizeDelta(size);
        rect(g)->setAnchoredPosition(pos);
        auto* img = g->addComponent<engine::Image>();
        img->color = color;
        return img;
    }

    // Screen pixels (origin bottom-left) of a canvas point, at the fixture's scale.
    engine::Vector2 screenOf(engine::Vector2 canvasPoint) const {
        float s = static_cast<float>(engine::Screen::height()) / engine::Canvas::referenceHeight;
        return {engine::Screen::width() / 2.0f + canvasPoint.x * s,
                engine::Screen::height() / 2.0f + canvasPoint.y * s};
    }

    void touch(engine::Vector2 canvasPoint, int id = 0) {
        engine::Input::setPointers({{id, screenOf(canvasPoint)}});
        eng.step();
    }
    void release() {
        engine::Input::setPointers({});
        eng.step();
    }
    void tap(engine::Vector2 canvasPoint) {
        touch(canvasPoint);
        release();
    }

    std::array<int, 4> pixel(const std::vector<std::uint8_t>& px, int x, int y) const {
        int w = painter->outputSize().w;
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // The painter outlives the engine, whose draw system holds textures of it.
    std::unique_ptr<engine::SdlPainter> painter;
    std::shared_ptr<engine::Font> font;
    engine::Engine eng{options()};
    engine::DrawSystem* draw = nullptr;
};

}  // namespace enginetest
