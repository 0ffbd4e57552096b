// Headless pictures over the farm map "tpe_1", its rendered pictures drawn: the slot machine with
// its reels turning, the slot machine after a win of eight lines, and the prize wheel while the
// creature runs. They are written to the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "minigames/Solt3x3.h"
#include "minigames/gift_rota.h"
#include "model/Member_Farm_Land.h"
#include "shell/scenes_change.h"
#include "state/earth_sql.h"
#include "tests/farm/PictureFixture.h"

namespace {

using picturetest::kHeight;
using picturetest::kWidth;

class MinigamesScreenshotTest : public picturetest::PictureTest {
protected:
    MinigamesScreenshotTest() {
        useRenderedPictures(NURUFARM_PICTURES_DIR);
        engine.addSystem(std::make_unique<engine::InputSystem>());
    }
    void farmScene() {
        ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
        ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
            << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
        if (engine::GameObject* link = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(link);
        engine.step(2);
        farm = painter->readPixels();
    }
    void save(const char* name) { painter->savePng((std::filesystem::temp_directory_path() / name).string()); }
    // The share of pixels in the box that differ from the farm alone.
    double changed(int x0, int y0, int x1, int y1) const {
        const std::vector<std::uint8_t> px = painter->readPixels();
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                n += px[i] != farm[i] || px[i + 1] != farm[i + 1] || px[i + 2] != farm[i + 2];
            }
        return static_cast<double>(n) / all;
    }
    std::vector<std::uint8_t> farm;
};

TEST_F(MinigamesScreenshotTest, TheSlotMachineSpinningAndAfterAWin) {
    farmScene();
    ASSERT_FALSE(HasFatalFailure());
    HubContext::member().mbr_farm_coin = 5000;
    engine::GameObject* panel = earth_sql::InsUI("Work/solt3x3", true);
    ASSERT_NE(panel, nullptr);
    engine.step(60);
    auto* slot = panel->getComponent<Solt3x3>();
    slot->Input_AddCoin->setTextWithoutNotify("100");
    slot->GoPlay();
    engine.step(23);
    save("nurufarm-slot-spin.png");
    EXPECT_GT(changed(kWidth / 2 - 100, kHeight / 2 - 200, kWidth / 2 + 100, kHeight / 2 + 200), 0.9);
    while (slot->AniCount < 9) engine.step(1);
    while (slot->OnBingoAni) engine.step(1);
    engine.step(30);

    // A spin that shows nine 🔔: eight lines.
    slot->Min = 3;
    slot->Max = 4;
    slot->GoPlay();
    while (slot->AniCount < 9) engine.step(1);
    engine.step(70);  // the payout label has popped
    save("nurufarm-slot-win.png");
    EXPECT_EQ(slot->GetBonus->text, "2,500");
    EXPECT_TRUE(slot->OnBingoAni);
}

TEST_F(MinigamesScreenshotTest, ThePrizeWheelWhileTheCreatureRuns) {
    farmScene();
    ASSERT_FALSE(HasFatalFailure());
    // The farm's gift button opens the wheel on a planted farm not spun today.
    Member_Farm_Land plot;
    plot.gu_id = rulestest::guid("66666666-0000-0000-0000-000000000001");
    Guid::parse(earth_sql::mf_gu_id, plot.mf_gu_id);
    plot.mfl_seed_code = "Seed_Banana";
    earth_sql::pubMemberFarmLand = {plot};
    engine::GameObject::find("everyday_gift_button")->getComponent<scenes_change>()->every_gift_ani();
    engine::GameObject* panel = engine::GameObject::find("everyday_gift_Fix(Clone)");
    ASSERT_NE(panel, nullptr);
    engine.step(60);
    auto* animator = panel->transform()->find("everyday_gift")->gameObject()->getComponent<engine::Animator>();
    EXPECT_TRUE(animator->isInState("drag")) << "opened, the drag is accepted";
    float x = 100;
    for (int i = 0; i < 20; ++i) {
        x += 10;
        engine::Input::setPointers({{0, {x, 600}}});
        engine.step(1);
    }
    engine::Input::setPointers({});
    engine.step(1);
    save("nurufarm-prize-wheel.png");
    EXPECT_GT(engine::GameObject::find("gift_manager")->getComponent<gift_rota>()->power, 1);
    EXPECT_GT(changed(kWidth / 2 - 100, kHeight / 2 - 200, kWidth / 2 + 100, kHeight / 2 + 200), 0.9);
}

}  // namespace
