// A picture of the stage of "tpe_1" drawn from the rendered pictures as the creature earns its
// fifth star: the silver stars of the stage before and after, and the silver star of the
// message over it.
#include <gtest/gtest.h>

#include <filesystem>

#include "CreatureSceneFixture.h"
#include "creature/s_elf_touch.h"

namespace creaturetest {
namespace {

class StarScreenshot : public CreatureScreenshotTest {
protected:
    StarScreenshot() {
        eng.resources() = engine::Resources(eng.resources().assetsRoot(), NURUFARM_PICTURES_DIR);
        earth_sql::AutoSize = 1;
        resting(Nubu_Status::None, 0);
    }
    // A cool grey pixel at least this light: silver, or silver under the message's shade (the
    // copper and gold stars, the cream panels and the stage's green are warmer or coloured).
    static bool silver(const std::vector<std::uint8_t>& px, int x, int y, int light) {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
        return lo > light && hi - lo < 30 && p[2] + 4 >= p[0];
    }
};

TEST_F(StarScreenshot, TheFifthStarIsSilverOnTheStageAndInItsMessage) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    earth_sql::pubMemberMascot.front().mm_exe = 1780 + 5330 + 7110 + 10660 + 12440 - 1;  // one short of 50
    storePlayer();
    load();
    play(30);
    engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
    dropSkinPuppets();
    play(60);
    ASSERT_EQ(engine::GameObject::find("LvUpMessage(Clone)"), nullptr);
    // Four stars: the group of one, at (-240, 250) of the 720 × 1280 panel drawn at half size.
    EXPECT_TRUE(silver(painter->readPixels(), 180 - 120, 320 - 125, 110));
    earth_sql::pubMemberMascot.front().mm_exe += 1;
    play(60);
    ASSERT_NE(engine::GameObject::find("LvUpMessage(Clone)"), nullptr);
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-stage-fifth-star.png").string());
    const std::vector<std::uint8_t> px = painter->readPixels();
    // The group of two under the message's shade, and the message's star at (0, 70) of its frame.
    EXPECT_TRUE(silver(px, 180 - 131, 320 - 125, 60));
    EXPECT_TRUE(silver(px, 180 - 109, 320 - 125, 60));
    EXPECT_TRUE(silver(px, 180, 320 - 35, 150));
}

}  // namespace
}  // namespace creaturetest
