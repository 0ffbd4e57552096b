// A headless picture of the runner's road with its monsters and background after twenty seconds
// of running (written to the temporary folder as nurufarm-runner-road.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/backend/SdlPainter.h"
#include "engine/core/Resources.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/RunRun2_MainCameraMove.h"
#include "minigames/RunRun3_EnemyCreater.h"
#include "tests/minigames/RunnerWorldFixture.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// The picture and the font outlive the engine, whose draw system holds textures of them.
struct Canvas {
    std::unique_ptr<engine::SdlPainter> painter = engine::SdlPainter::offscreen(kWidth, kHeight);
    std::shared_ptr<engine::Font> font = engine::Font::open(engine::Font::defaultPath);
};

class RunnerPictureTest : protected Canvas, public runnerworld::RunnerWorldTest {};

TEST_F(RunnerPictureTest, RoadWithMonsters) {
    ASSERT_TRUE(painter);
    engine::Screen::setSize(kWidth, kHeight);
    engine::Text::setDefaultFont(font);
    eng.resources() = engine::Resources(eng.resources().assetsRoot(), NURUFARM_PICTURES_DIR);
    eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
    open();
    // The runner stand-in: a body on the road, pushed along at a runner's pace, jumping up steps.
    engine::GameObject* look = engine::GameObject::create("look", playerAt());
    look->transform()->setLocalScale({1.6f, 1.6f, 1});
    look->addComponent<engine::SpriteRenderer>()->sprite = engine::SpriteLoader::load("Nubu/努嚕");
    auto* body = player->gameObject()->addComponent<engine::Rigidbody2D>();
    body->setFreezeRotation(true);
    body->setGravityScale(2.5f);
    player->gameObject()->addComponent<engine::BoxCollider2D>()->size = {0.9f, 1.6f};
    engine::GameObject::find("Main Camera")->getComponent<RunRun2::MainCameraMove>()->Target = playerAt();
    frames(1);
    engine::GameObject::find("EnemyCreater")->getComponent<RunRun3::EnemyCreater>()->StarInsEnemy();
    for (int f = 0; f < 60 * 20; ++f) {
        // Held up by a step: a jump.
        const engine::Vector2 v = body->velocity();
        body->setVelocity({7, v.x < 1 && v.y <= 0 ? 14.0f : v.y});
        frames(1);
    }
    ASSERT_TRUE(painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-runner-road.png").string()));
}

}  // namespace
