// A headless picture of the grocery's purchase panel over the farm map "tpe_1", on its seed page
// with two packs counted, written to the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "economy/count_con_public.h"
#include "economy/ui_shop_manager.h"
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

// Takes one picture of the bare farm and one with the purchase panel over it, then counts the
// pixels that differ. A catalogue of three seeds and fixed balances are set before the scene
// loads, so the texts on the panel can be checked exactly. The panel is created, moved in and
// filled by hand, and two taps of the plus button raise the count.
class ShopPanelScreenshotTest : public picturetest::PictureTest {
protected:
    ShopPanelScreenshotTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
};

TEST_F(ShopPanelScreenshotTest, TheSeedPageWithTwoPacksCounted) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    Sys_Seed orange = rulestest::seedRow("00000000-0000-0000-0000-0000000000c1", "Seed_Oranges", "柳丁");
    orange.ss_price = 60;
    Sys_Seed tomato = rulestest::seedRow("00000000-0000-0000-0000-0000000000c2", "Seed_Tomato", "番茄");
    tomato.ss_price = 40;
    tomato.sort_number = 2;
    Sys_Seed mango = rulestest::seedRow("00000000-0000-0000-0000-0000000000c3", "Seed_Mango", "芒果");
    mango.ss_price = 5;
    mango.price_unit = 1;
    mango.sort_number = 3;
    catalogue({orange, tomato, mango});
    link.member.mbr_farm_coin = 500;
    link.member.mbr_gold_coin = 12;
    ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
        << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
    // Removed straight after the load, before a frame is stepped, so it takes no part in the
    // frames drawn below.
    if (engine::GameObject* photon = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(photon);
    engine.step(30);
    // The farm has to be read before the panel exists, as this is the picture the later one is
    // compared with.
    const std::vector<std::uint8_t> farm = painter->readPixels();

    engine::GameObject* panel = engine::instantiate(*engine::Resources::load<engine::Prefab>("ui/Groceries_UI"),
                                                    engine::GameObject::find("main_canvas")->transform());
    panel->getComponent<lerp_move_ani_public>()->set_go_move();
    auto* shop = panel->getComponentInChildren<ui_shop_manager>();
    shop->SetUp();
    shop->ins_item();
    engine.step(2);
    auto* plus = engine::GameObject::find("shop_add")->getComponent<count_con_public>();
    // One frame between press and release makes each round a short tap, which adds one pack. Two
    // packs of the selected first row at 60 cost 120, and 500 - 120 leaves the 380 shown.
    for (int i = 0; i < 2; ++i) {
        plus->fruit_add_down();
        engine.step(1);
        plus->fruit_add_up();
    }
    // The panel needs these frames to slide in; a picture taken earlier could show it partly off
    // the screen.
    engine.step(90);
    EXPECT_EQ(shop->count(), 2);
    EXPECT_EQ(engine::GameObject::find("shop_count_down")->getComponent<engine::Text>()->text, "120");
    EXPECT_EQ(engine::GameObject::find("coin_you_have")->getComponent<engine::Text>()->text, "你的豆幣還有380枚");
    const std::vector<std::uint8_t> open = painter->readPixels();
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-purchase-panel.png").string());
    int differ = 0;
    // Each pixel takes four bytes. Its first two are compared and it counts once if either
    // differs, so the sum can be held against half of kWidth * kHeight.
    for (std::size_t i = 0; i < open.size(); i += 4) differ += open[i] != farm[i] || open[i + 1] != farm[i + 1];
    EXPECT_GT(differ, kWidth * kHeight / 2) << "the panel covers most of the screen";
}

}  // namespace
