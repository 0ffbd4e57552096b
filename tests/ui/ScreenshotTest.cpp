// A headless picture of the toolkit at work: a farm behind two stacked windows, the screen
// mask over them and the scene box with a Chinese message on top.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "ToolkitFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ui_message_manager.h"

namespace {

class ScreenshotTest : public uitest::ToolkitFixture {
protected:
    ScreenshotTest() {
        eng.destroyImmediate(maskCanvas);  // the shipped mask canvas replaces the bare one
        enableDrawing(360, 640);
    }
    std::array<int, 4> at(const std::vector<std::uint8_t>& px, int x, int y) const {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * 360 + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    engine::GameObject* panel(const std::string& name, engine::Color color) {
        engine::GameObject* g = engine::GameObject::createRect(name, mainCanvas->transform());
        static_cast<engine::RectTransform*>(g->transform())->setSizeDelta({600, 900});
        g->transform()->setLocalPosition({1000, 0, 0});
        g->addComponent<engine::Image>()->color = color;
        auto* move = g->addComponent<lerp_move_ani_public>();
        move->o_localpos = {1000, 0, 0};
        move->speed = 0.3f;
        move->move_obj = g;
        move->set_go_move();
        return g;
    }
};

TEST_F(ScreenshotTest, MessageBoxOverAMaskedWindowStack) {
    engine::GameObject* farm = engine::GameObject::createRect("farm");
    farm->addComponent<engine::Canvas>()->sortingOrder = 0;
    engine::GameObject* field = engine::GameObject::createRect("notian_dry", farm->transform());
    static_cast<engine::RectTransform*>(field->transform())->setSizeDelta({720, 1280});
    field->addComponent<engine::Image>()->color = engine::Color{0.3f, 0.8f, 0.3f, 1};
    mainCanvas->getComponent<engine::Canvas>()->sortingOrder = 10;
    auto load = [](const char* path) { return engine::Resources::load<engine::Prefab>(path); };
    engine::instantiate(*load("ui/block_massk_can"));
    engine::GameObject* boxObject = engine::instantiate(*load("ui/ui_message_manager"));
    eng.step();

    panel("shop(Clone)", engine::Color{0.9f, 0.5f, 0.1f, 1});
    eng.step(20);
    panel("mail(Clone)", engine::Color{0.2f, 0.4f, 0.9f, 1});
    eng.step(20);
    ASSERT_EQ(save_last_ui::lv, 2);
    auto* box = boxObject->getComponent<ui_message_manager>();
    box->ui_Message->getComponent<engine::Image>()->sprite =
        nullptr;  // flat colour instead of the labelled placeholder
    box->setMessageText("無法使用\n努嚕已死亡");
    box->call_message();
    eng.step(40);
    std::vector<std::uint8_t> px = painter->readPixels();
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-toolkit-screenshot.png").string());

    // A corner of the farm, outside every window: darkened by the mask.
    auto corner = at(px, 5, 5);
    EXPECT_LT(corner[1], 0.8 * 255 * 0.6) << "mask over the farm";
    EXPECT_GT(corner[1], 30) << "the farm still shows through";
    EXPECT_GT(corner[1], corner[0]);
    // The covered window slid away; the open one is under the mask too.
    auto window = at(px, 180, 120);
    EXPECT_LT(window[2], 0.9 * 255 * 0.6);
    EXPECT_GT(window[2], window[0]);
    // The box above the mask: its light background near its edge, dark text in its middle.
    auto boxEdge = at(px, 180 - 130, 320 + 60);
    EXPECT_GT(boxEdge[0], 230);
    EXPECT_GT(boxEdge[1], 230);
    int textPixels = 0;
    for (int y = 320 - 40; y < 320 + 10; ++y)
        for (int x = 180 - 120; x < 180 + 120; ++x)
            if (at(px, x, y)[0] < 140) ++textPixels;
    EXPECT_GT(textPixels, 100) << "the message is drawn on the box";
}

}  // namespace
