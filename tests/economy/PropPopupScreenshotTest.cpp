// A headless picture of the farm map "tpe_1", its rendered pictures drawn, with the information
// popup of a counted prop open.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "economy/UI_prop_info_manager.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Text.h"
#include "tests/farm/PictureFixture.h"
#include "ui/lerp_move_ani_public.h"

namespace {

using picturetest::kHeight;
using picturetest::kWidth;

// Setting the picture folder here puts it in place before the test body loads the scene.
class PropPopupScreenshotTest : public picturetest::PictureTest {
protected:
    PropPopupScreenshotTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
};

TEST_F(PropPopupScreenshotTest, CountedPropPopupOverTheFarm) {
    Sys_Tool water = rulestest::toolRow("00000000-0000-0000-0000-0000000000a3", "prop_3", "能量水");
    water.st_desc = "給努嚕喝，體力回復10點。";
    // Stops here with a clear message if the folder is missing, as the share of changed pixels
    // means little without the pictures.
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    catalogue({}, {water});
    ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
        << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
    // Taken out before the first step, so the link object is not part of any frame drawn here.
    if (engine::GameObject* link = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(link);
    engine.step(2);

    // This picture has to be taken before the popup exists, because it is what the later one is
    // compared with.
    const std::vector<std::uint8_t> farm = painter->readPixels();
    auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_prop_info");
    engine::GameObject* canvas = engine::GameObject::find("canvas_500");
    ASSERT_TRUE(prefab && canvas);
    engine::GameObject* popup = engine::instantiate(*prefab, canvas->transform());
    // The popup starts 360 units to the side and set_go_move slides it to x 0. The 60 steps below
    // give it time to arrive before it is pictured.
    popup->transform()->setLocalPosition({360, 0, 0});
    popup->getComponent<lerp_move_ani_public>()->set_go_move();
    auto* info = popup->transform()->find("UI_prop_info_manager")->gameObject()->getComponent<UI_prop_info_manager>();
    // The stock is set before call_prop_info, which fills in the popup. prop_3 is a counted prop
    // and is found by its code, so the id and the last argument stay empty.
    info->get_max_count = 4;
    info->call_prop_info("prop_3", "", nullptr);
    engine.step(60);
    EXPECT_NEAR(popup->transform()->localPosition().x, 0, 1) << "slid in";

    const std::vector<std::uint8_t> px = painter->readPixels();
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-prop-popup.png").string());
    // The card covers the middle of the screen.
    auto changed = [&](int x0, int y0, int x1, int y1) {
        // The right and bottom edges are exclusive, and the rectangle must lie inside the picture
        // because nothing clips it.
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                // Four bytes per pixel, rows from the top; the fourth byte is left out of the
                // comparison.
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                n += px[i] != farm[i] || px[i + 1] != farm[i + 1] || px[i + 2] != farm[i + 2];
            }
        return static_cast<double>(n) / all;
    };
    // A centred area of 240 by 300 is 72,000 pixels, and more than 64,800 must differ. The high
    // bar means that a card still partly off to the side fails.
    EXPECT_GT(changed(kWidth / 2 - 120, kHeight / 2 - 150, kWidth / 2 + 120, kHeight / 2 + 150), 0.9);
}

}  // namespace
