// Pictures of the creature of "tpe_1" in two skins, drawn from the rendered pictures: on the
// field (the angle puppet on the standing creature) and on the stage (the front puppet).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CreatureSceneFixture.h"
#include "creature/NuruSkinChange.h"
#include "creature/s_elf_touch.h"
#include "engine/animation/SkeletalPuppet.h"

namespace creaturetest {
namespace {

class SkinScreenshot : public CreatureScreenshotTest {
protected:
    SkinScreenshot() {
        eng.resources() = engine::Resources(eng.resources().assetsRoot(), NURUFARM_PICTURES_DIR);
        earth_sql::AutoSize = 1;
        storePlayer();
        resting(Nubu_Status::None, 0);
    }
    void save(const std::string& file) { painter->savePng((std::filesystem::temp_directory_path() / file).string()); }
    // Pixels that differ between two pictures of the same size.
    static int differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        return n;
    }
};

TEST_F(SkinScreenshot, TheCreatureWearsItsSkinOnTheFieldAndOnTheStage) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    std::vector<std::uint8_t> field[2], stage[2];
    const char* skins[] = {"m_skin_1", "m_skin_4"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(skins[i]);
        earth_sql::pubMemberMascot.front().mm_skin = skins[i];
        load();
        play(60);
        ai->NowNubuMood = Nubu_Mood::None;
        play(2);
        auto* puppet = engine::GameObject::find("elf_v7_3d/Nuru45/IdleNuru")->getComponent<engine::SkeletalPuppet>();
        EXPECT_EQ(puppet->meshTexture("Image"), std::string("Nuru_Skin/") + skins[i] + "_45");
        save(std::string("nurufarm-skin-field-") + skins[i] + ".png");
        field[i] = painter->readPixels();
        engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        play(90);
        save(std::string("nurufarm-skin-stage-") + skins[i] + ".png");
        stage[i] = painter->readPixels();
        eng.destroyImmediate(engine::GameObject::find("find_nubuV2(Clone)"));
    }
    EXPECT_GT(differing(field[0], field[1]), 200);
    EXPECT_GT(differing(stage[0], stage[1]), 2000);
}

}  // namespace
}  // namespace creaturetest
