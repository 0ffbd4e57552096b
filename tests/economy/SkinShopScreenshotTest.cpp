// A headless picture of the skin stall on the farm map "tpe_1" with its carousel open on the
// farm skins, the second skin selected; written to the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/MoldingShop.h"
#include "economy/UI_Modeling.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "model/LocalTables.h"
#include "model/Sys_Farm_Skin.h"
#include "state/earth_sql.h"
#include "tests/farm/PictureFixture.h"

namespace {

// Stages the skin stall on a loaded farm map and saves one rendered frame as a PNG. The catalogue
// rows and the balance are stored before the map loads, then the stall is opened, its carousel
// started and the second row selected. The few checks confirm the scene is as intended; the
// picture itself is not compared with anything.
class SkinShopScreenshotTest : public picturetest::PictureTest {
protected:
    SkinShopScreenshotTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
};

TEST_F(SkinShopScreenshotTest, TheCarouselOnTheSkinStall) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    std::vector<Sys_Farm_Skin> rows(4);
    const char* names[] = {"櫻花田埂", "稻草屋田", "石板菜園", "星空田地"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The prefix leaves the last group one digit short, so i + 1 must stay a single digit: row
        // 0 ends in f001.
        rows[i].gu_id = rulestest::guid(("00000000-0000-0000-0000-00000000f00" + std::to_string(i + 1)).c_str());
        rows[i].sfs_code = "Skin_" + std::to_string(i + 1);
        rows[i].sfs_name = names[i];
        rows[i].sfs_desc = "說明";
        rows[i].sfs_price = 500;
        rows[i].price_unit = 2;
    }
    std::string error;
    ASSERT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysFarmSkinList(rows, true, error)) << error;
    link.member.mbr_farm_coin = 1200;
    ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
        << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
    // Removed at once, before the first step, so that it takes no part in the frames that follow.
    if (engine::GameObject* photon = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(photon);
    engine.step(10);
    engine::GameObject* stall = earth_sql::InsUI("ui/MoldingShop", true);
    ASSERT_TRUE(stall);
    engine.step(1);
    stall->getComponent<MoldingShop>()->ShopMolding();
    // The carousel needs a frame to start before it is looked up and stepped.
    engine.step(1);
    auto* shop = stall->getComponentInChildren<UI_Modeling>();
    ASSERT_TRUE(shop);
    shop->GetTouchBut(1);
    // Leaves the row time to glide to the second item and come to rest before the picture is
    // taken.
    engine.step(90);
    EXPECT_EQ(shop->Title->text, "稻草屋田");
    EXPECT_EQ(shop->SkinClub->transform()->childCount(), 4);
    EXPECT_TRUE(shop->SkinClub->activeSelf()) << "shown while the stall is open";
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-skin-carousel.png").string());
}

}  // namespace
