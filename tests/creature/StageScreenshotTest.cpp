// Pictures of the creature stage on "tpe_1" in two moods: an angry creature of middling
// intimacy and a sleepy one of low intimacy, each seen by its own face where the creature
// stands, with the heart showing its intimacy.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "CreatureSceneFixture.h"
#include "creature/NuruStage_manager.h"
#include "creature/s_elf_touch.h"
#include "engine/draw/Placeholder.h"
#include "engine/ui/Text.h"

namespace creaturetest {
namespace {

class StageScreenshot : public CreatureScreenshotTest {
protected:
    StageScreenshot() { earth_sql::AutoSize = 1; }
    // The share of a square of the creature's picture (half the screen's scale of the
    // 720-wide panel; the face label in its middle left out) drawn in the face's colour.
    double faceShare(const std::vector<std::uint8_t>& px, const std::string& face) {
        const engine::Color c = engine::placeholderColor("NuruStage/" + face);
        const int cx = kWidth / 2, cy = kHeight / 2 + 75;
        int inside = 0, match = 0;
        for (int y = cy - 70; y < cy + 70; ++y)
            for (int x = cx - 70; x < cx + 70; ++x) {
                if (std::abs(y - cy) < 30) continue;
                const std::uint8_t* p = &px[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4];
                ++inside;
                match += std::abs(p[0] - c.r * 255) < 12 && std::abs(p[1] - c.g * 255) < 12 &&
                         std::abs(p[2] - c.b * 255) < 12;
            }
        return static_cast<double>(match) / inside;
    }
};

TEST_F(StageScreenshot, TheStageShowsTheFaceOfTheCreaturesMood) {
    struct Mood {
        const char* intimacy;
        Nubu_Status rest;
        Nubu_Mood mood;
        const char* face;
        const char* other;
        const char* heart;
        const char* file;
    } moods[] = {
        {"45", Nubu_Status::None, Nubu_Mood::Angly, "氣3", "睡1", "45%", "nurufarm-stage-angry.png"},
        {"18.5", Nubu_Status::Sleep, Nubu_Mood::None, "睡1", "氣3", "18.5%", "nurufarm-stage-sleepy.png"},
    };
    storePlayer();
    resting(Nubu_Status::None, 30);
    load();
    for (const Mood& m : moods) {
        SCOPED_TRACE(m.file);
        Decimal::parse(m.intimacy, earth_sql::pubMemberMascot.front().mm_intimate);
        ai->NubuStatus = m.rest;
        ai->NowNubuMood = m.mood;
        engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        dropSkinPuppets();
        play(90);
        NuruStage_manager* stage = NuruStage_manager::NewSript.get();
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->heart_text->text, m.heart);
        painter->savePng((std::filesystem::temp_directory_path() / m.file).string());
        const std::vector<std::uint8_t> px = painter->readPixels();
        EXPECT_GT(faceShare(px, m.face), 0.6);
        EXPECT_LT(faceShare(px, m.other), 0.1);
        eng.destroyImmediate(engine::GameObject::find("find_nubuV2(Clone)"));
    }
}

}  // namespace
}  // namespace creaturetest
