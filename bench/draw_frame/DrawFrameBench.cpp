// One headless frame of a busy scene: 2,000 sprites seen by the camera and 200 texts on a
// screen canvas, drawn into a 720 × 1280 off-screen surface.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

// Times drawing alone: the scene is built before the loop. The inner block destroys the engine,
// and with it the draw system that was given *painter, while the painter still exists.
void drawFrame(benchmark::State& state) {
    auto painter = engine::SdlPainter::offscreen(720, 1280);
    auto font = engine::Font::open(engine::Font::defaultPath);
    // The labels below set no font of their own, so they depend on this shared default.
    engine::Text::setDefaultFont(font);
    {
        engine::EngineOptions options;
        options.engineClock = std::make_unique<engine::ManualEngineClock>();
        engine::Engine eng(std::move(options));
        auto& draw =
            static_cast<engine::DrawSystem&>(eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font)));

        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        // The size is half the view's height: 1280 / (2 × 6.4) = 100 pixels per unit, so 720
        // pixels show x from -3.6 to 3.6.
        cam->addComponent<engine::Camera>()->orthographicSize = 6.4f;  // 100 pixels per unit

        // Sprites of 40 × 40 pixels (crop and tool sized) in twenty placeholder kinds.
        for (int i = 0; i < 2000; ++i) {
            engine::GameObject* g = engine::GameObject::create("sprite" + std::to_string(i));
            // Forty columns by fifty rows: x runs from -3.4 to 3.23 and y from -6.2 to 6.05, so
            // every centre is in view. The 0.17 step is less than a sprite's 0.4 width, so
            // neighbours overlap.
            g->transform()->setPosition(
                {-3.4f + 0.17f * static_cast<float>(i % 40), -6.2f + 0.25f * static_cast<float>(i / 40), 0});
            g->transform()->setLocalScale({0.4f, 0.4f, 1});
            auto* s = g->addComponent<engine::SpriteRenderer>();
            s->sprite = engine::Sprite::placeholder("crop/seed_" + std::to_string(i % 20));
            // 7 and 20 share no factor, so each of the 140 pairings of kind and order occurs.
            s->sortingOrder = i % 7;
        }
        engine::GameObject* canvas = engine::GameObject::createRect("main_canvas");
        canvas->addComponent<engine::Canvas>()->sortingOrder = 10;
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* g = engine::GameObject::createRect("label" + std::to_string(i), canvas->transform());
            auto* r = static_cast<engine::RectTransform*>(g->transform());
            r->setSizeDelta({160, 30});
            // Five columns by forty rows: x from -280 to 280, y from -600 to 570.
            r->setAnchoredPosition(
                {-280.0f + 140.0f * static_cast<float>(i % 5), -600.0f + 30.0f * static_cast<float>(i / 5)});
            auto* t = g->addComponent<engine::Text>();
            t->text = "努嚕 " + std::to_string(i * 37) + " 金幣";
            t->fontSize = 20;
        }
        eng.step();  // textures and glyphs are made on the first frame
        for (auto _ : state) {
            // Only the draw is repeated; the engine isn't stepped again.
            draw.drawNow();
            benchmark::ClobberMemory();
        }
    }
    // The default is static and would otherwise keep its value after this function returns.
    engine::Text::setDefaultFont(nullptr);
}

BENCHMARK(drawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
