// A headless picture of the farm map "tpe_1" with the plot pager open over two planted plots.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "farm/sub_ui_nitian_manager.h"
#include "farm/ui_notian_manager.h"
#include "state/NewGuid.h"
#include "state/earth_sql_plots.h"
#include "tests/farm/PictureFixture.h"
#include "ui/save_last_ui.h"

namespace {

using picturetest::kHeight;
using picturetest::kWidth;

class PagerScreenshotTest : public picturetest::PictureTest {
protected:
    // Puts a plot row straight into the shared farm list, so it has to run before the scene and
    // its plots read that list. The crop was sown an hour ago and has hoursLeft hours and 12
    // minutes to go, so it is still growing. The harvest and wither times follow an hour apart.
    void plant(int number, int fruit, int pests, int hoursLeft) {
        Member_Farm_Land row;
        row.gu_id = NewGuid::make();
        row.mf_gu_id = rulestest::guid(rulestest::kFarm);
        row.mfl_no = number;
        row.mfl_seed_code = "Seed_Watermelon";
        row.mfl_seed_name = "西瓜";
        row.mfl_start_time = now() - std::chrono::hours(1);
        row.mfl_end_time = now() + std::chrono::hours(hoursLeft) + std::chrono::minutes(12);
        row.mfl_harvest_time = row.mfl_end_time + std::chrono::hours(1);
        row.mfl_wither_time = row.mfl_harvest_time + std::chrono::hours(1);
        row.mfl_harvest_count = fruit;
        row.mfl_bug_loss = pests;
        earth_sql::pubMemberFarmLand.push_back(row);
    }
};

TEST_F(PagerScreenshotTest, FarmMapWithThePlotPagerOpen) {
    catalogue({rulestest::seedRow("00000000-0000-0000-0000-0000000000a1", "Seed_Watermelon", "西瓜", 240)});
    plant(2, 12, 0, 3);
    plant(5, 10, 2, 26);
    ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
        << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
    // The link object is taken out before the first engine.step, so it gets no frame in this test.
    if (engine::GameObject* link = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(link);
    for (int n : {2, 5}) {
        engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(n));
        ASSERT_TRUE(plot);
        if (!plot->getComponent<notian_infoPort>()) {
            auto* standIn = plot->addComponent<rulestest::Plot>();
            standIn->fields.number = n;
            earth_sql_plots::earth_load_data(standIn->fields);
        }
    }
    engine.step(2);

    engine::GameObject* panel = earth_sql::InsUI("ui/ui_notian_");
    ASSERT_TRUE(panel);
    auto* pager = panel->getComponentInChildren<ui_notian_manager>();
    // The list of plots and the shown one are set before the next step. The 40 frames after that
    // leave the pager at rest on plot 5 before the pixels are read.
    pager->code = {2, 5};
    pager->now_code = 5;
    engine.step(40);

    sub_ui_nitian_manager* page = nullptr;
    // A page's object is named after its plot number and sits directly above the
    // sub_ui_nitian_manager, so the parent's name picks the page of plot 5.
    for (auto* p : panel->getComponentsInChildren<sub_ui_nitian_manager>())
        if (p->transform()->parent()->gameObject()->name() == "5") page = p;
    ASSERT_TRUE(page);
    // Plot 5 was planted with 10 fruit and 2 lost to pests, which leaves 8. Its 26 hours and 12
    // minutes stay in hours, with no days.
    EXPECT_EQ(page->plane->text, "10");
    EXPECT_EQ(page->bug_loss->text, "-2");
    EXPECT_EQ(page->total->text, "8");
    EXPECT_EQ(page->time->text, "26時12分");

    std::vector<std::uint8_t> px = painter->readPixels();
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-plot-pager.png").string());
    // The shown page's light card in the middle of the screen, its countdown in red; the
    // neighbouring page is clipped away.
    auto at = [&](int x, int y) {
        // Four bytes a pixel, row after row. The card sample at (125, 262) starts at byte (262 ×
        // 360 + 125) × 4 = 377780. Nothing checks the range, so x and y must lie inside the
        // picture.
        return &px[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
    };
    const std::uint8_t* card = at(kWidth / 2 - 55, kHeight / 2 - 58);
    EXPECT_GT(card[0], 220);
    EXPECT_GT(card[1], 210);
    int red = 0;
    for (int y = kHeight / 2 - 60; y < kHeight / 2 + 60; ++y)
        for (int x = kWidth / 2 - 120; x < kWidth / 2 + 120; ++x) {
            const std::uint8_t* p = at(x, y);
            // The comparison adds 1 for a pixel that is clearly red. The threshold of 20 is low,
            // so the check doesn't depend on exact glyph shapes or smoothing.
            red += p[0] > 150 && p[1] < 110 && p[2] < 110;
        }
    EXPECT_GT(red, 20) << "the countdown text";
    int neighbour = 0;
    // A strip of 55 × 120 pixels near the left edge, where an unclipped neighbour would show its
    // light card. Up to 49 light pixels are let through.
    for (int y = kHeight / 2 - 60; y < kHeight / 2 + 60; ++y)
        for (int x = 5; x < 60; ++x) {
            const std::uint8_t* p = at(x, y);
            neighbour += p[0] > 240 && p[1] > 230 && p[2] > 200;
        }
    EXPECT_LT(neighbour, 50) << "only one page shows";
}

}  // namespace
