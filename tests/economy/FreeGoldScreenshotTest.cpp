// Headless pictures of the farm map "tpe_1", its rendered pictures drawn, with the free-gold
// panel of the first log-in of the day and with the gift mission panel open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "model/Sys_Gift.h"
#include "state/earth_sql.h"
#include "tests/farm/PictureFixture.h"

namespace {

using picturetest::kHeight;
using picturetest::kWidth;

// Both tests follow one path: load the farm, keep its pixels as the baseline, open a panel from
// its prefab, step until it rests, then measure how much of the middle differs from the baseline.
class FreeGoldScreenshotTest : public picturetest::PictureTest {
protected:
    FreeGoldScreenshotTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }

    // An ASSERT inside this helper leaves only the helper, so each test has to check
    // HasFatalFailure() right after the call. The baseline is read last, and it must be read
    // before a panel opens, or changed() would compare the panel with itself.
    void loadFarm() {
        ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
        ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
            << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
        if (engine::GameObject* link = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(link);
        engine.step(2);
        farm = painter->readPixels();
    }
    // The share of pixels inside the box that differ from the farm alone.
    double changed(int x0, int y0, int x1, int y1) const {
        // Needs loadFarm() first, and a box that isn't empty and lies inside the picture, since
        // neither the index nor the division is guarded.
        const std::vector<std::uint8_t> px = painter->readPixels();
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                // Four bytes per pixel, row by row: x = 2, y = 1 starts at byte (kWidth + 2) * 4.
                // The fourth byte is not compared.
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                n += px[i] != farm[i] || px[i + 1] != farm[i + 1] || px[i + 2] != farm[i + 2];
            }
        return static_cast<double>(n) / all;
    }
    void save(const char* name) {
        painter->savePng(
            (std::filesystem::temp_directory_path() / (std::string("nurufarm-") + name + ".png")).string());
    }
    std::vector<std::uint8_t> farm;
};

TEST_F(FreeGoldScreenshotTest, TheFreeGoldPanelOverTheFarm) {
    loadFarm();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* panel = earth_sql::InsUI("ui/GetGold_forFree", true);
    ASSERT_TRUE(panel);
    engine.step(60);
    EXPECT_NEAR(panel->transform()->localPosition().x, 0, 1) << "slid in";
    save("free-gold");
    // The box is 240 by 240, so more than 51,840 of its 57,600 pixels must have changed.
    EXPECT_GT(changed(kWidth / 2 - 120, kHeight / 2 - 120, kWidth / 2 + 120, kHeight / 2 + 120), 0.9);
}

TEST_F(FreeGoldScreenshotTest, TheMissionPanelOverTheFarm) {
    Sys_Gift doll;
    doll.SysGiftMain.sgm_cost = 30;
    for (const auto& [code, count] : {std::pair{"Small_Watermelon", 1500}, std::pair{"Small_Tomato", 20}}) {
        Sys_Gift_Sub line;
        line.sgs_small_code = code;
        line.sgs_small_count = count;
        doll.SysGiftSubList.push_back(line);
    }
    earth_sql::pubSysGift = {doll, doll};
    catalogue({rulestest::seedRow("11111111-0000-0000-0000-000000000001", "Seed_Watermelon", "西瓜"),
               rulestest::seedRow("11111111-0000-0000-0000-000000000002", "Seed_Tomato", "番茄")});
    loadFarm();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* panel = earth_sql::InsUI("ui/Mission_Ver001", true);
    ASSERT_TRUE(panel);
    engine.step(60);
    save("mission");
    EXPECT_GT(changed(kWidth / 2 - 120, kHeight / 2 - 120, kWidth / 2 + 120, kHeight / 2 + 120), 0.9);
}

}  // namespace
