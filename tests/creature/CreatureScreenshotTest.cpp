// Pictures of the creature on "tpe_1": sitting, asleep and watering the field, each told
// apart by its own picture where the creature is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "CreatureSceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Placeholder.h"
#include "engine/ui/Text.h"

namespace creaturetest {
namespace {

// Tells pictures apart by the colour derived from each sprite's path, so no reference image is
// needed.
class CreatureScreenshot : public CreatureScreenshotTest {
protected:
    // The share of the picture's square on screen drawn in its placeholder colour.
    double shareOf(const std::vector<std::uint8_t>& px, const engine::SpriteRenderer& picture) {
        const engine::Color c = engine::placeholderColor(picture.sprite->path);
        engine::Transform* t = picture.transform();
        // Takes a sprite as one unit wide before scaling: a scale of 4 gives a half of 2, so the
        // corners lie 2 units to either side of its centre.
        const engine::Vector3 half = t->lossyScale() * 0.5f;
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 a = camera->worldToScreenPoint(t->position() - engine::Vector3{half.x, half.y, 0});
        const engine::Vector3 b = camera->worldToScreenPoint(t->position() + engine::Vector3{half.x, half.y, 0});
        int inside = 0, match = 0;
        // The corners are ordered first, because the projected ones may come in either order and
        // the loops only count upwards.
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x) {
                // Pixels off the screen count neither as inside nor as a match, so a picture
                // partly out of view is judged by its visible part.
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                // Screen y grows upwards while the pixel rows run from the top, four bytes a
                // pixel: y = 0 reads row 639.
                const std::uint8_t* p = &px[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4];
                ++inside;
                // Each channel may differ by less than 12 of 255: for 0.5, or 127.5, the bytes 116
                // to 139 match.
                match += std::abs(p[0] - c.r * 255) < 12 && std::abs(p[1] - c.g * 255) < 12 &&
                         std::abs(p[2] - c.b * 255) < 12;
            }
        // A picture wholly off screen gives 0 and not a division by zero, so the share checks
        // fail.
        return inside ? static_cast<double>(match) / inside : 0;
    }
    std::vector<std::uint8_t> shot(const std::string& name) {
        // The file is there to be looked at; the checks use the pixels returned below.
        painter->savePng((std::filesystem::temp_directory_path() / name).string());
        return painter->readPixels();
    }
};

struct Rest {
    Nubu_Status status;
    const char* file;
};

class RestShot : public CreatureScreenshot, public ::testing::WithParamInterface<Rest> {};

TEST_P(RestShot, TheRestingCreatureIsSeenByItsOwnPicture) {
    const Rest& r = GetParam();
    storePlayer();
    // The rest is stored before load(), so the creature finds it when the scene starts.
    resting(r.status, 30);
    load();
    play(60);
    ASSERT_EQ(ai->NubuStatus, r.status);
    engine::SpriteRenderer* rest = r.status == Nubu_Status::SitDown ? ai->TSitSPrite.get() : ai->TSleepSprite.get();
    ASSERT_TRUE(rest->enabled());
    EXPECT_EQ(shownPictures(), std::vector<std::string>{rest->sprite->path});
    // With one path for both, the two would share a colour and the share below would prove
    // nothing.
    EXPECT_NE(ai->TSitSPrite->sprite->path, ai->TSleepSprite->sprite->path);
    EXPECT_GT(shareOf(shot(r.file), *rest), 0.3) << r.file;
}

INSTANTIATE_TEST_SUITE_P(Rests, RestShot,
                         ::testing::Values(Rest{Nubu_Status::SitDown, "nurufarm-creature-sitting.png"},
                                           Rest{Nubu_Status::Sleep, "nurufarm-creature-sleeping.png"}),
                         [](const ::testing::TestParamInfo<Rest>& info) {
                             // The names follow the order of the values above, so a new or moved
                             // entry needs this changed too.
                             return info.index ? "sleeping" : "sitting";
                         });

// Sent to water a dry field with what it carries.
TEST_F(CreatureScreenshot, TheWorkingCreatureWatersTheField) {
    // Changed before storePlayer(), because the scene takes the lists from the local database.
    earth_sql::pubMemberFarm.front().mf_water = 40;
    earth_sql::pubMemberMascot.front().mm_save_water = 30;
    storePlayer();
    resting(Nubu_Status::None, 30);
    load();
    dropSkinPuppets();
    // Waits at most 600 frames and stops at the first one in the state; the assertion below
    // catches a creature that never got there.
    for (int i = 0; i < 600 && ai->elf_ani->currentStateName() != "water"; ++i) play(1);
    ASSERT_EQ(ai->elf_ani->currentStateName(), "water");
    play(40);
    auto* body = engine::GameObject::find("elf_v7_3d")->getComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(body->enabled());
    // The creature is expected 6 units above the field's own position, within half a unit.
    EXPECT_LT(engine::Vector3::distance(
                  body->transform()->position(),
                  engine::GameObject::find("notian_dry")->transform()->position() + engine::Vector3{0, 6, 0}),
              0.5f);
    EXPECT_GT(shareOf(shot("nurufarm-creature-watering.png"), *body), 0.2);
}

}  // namespace
}  // namespace creaturetest
