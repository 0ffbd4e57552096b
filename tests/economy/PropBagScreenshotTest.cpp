// Headless pictures of the farm map "tpe_1": a rain cover running over the field with its
// countdown badge, and the prop bag open on the farm tab with three props, the music item and
// the shop shortcut. Both are written to the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "economy/s_prop_open.h"
#include "economy/ui_prop_manageer.h"
#include "engine/core/Resources.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Tool.h"
#include "state/DeviceTime.h"
#include "state/NewGuid.h"
#include "tests/farm/PictureFixture.h"

namespace {

using picturetest::kHeight;
using picturetest::kWidth;

// Each id ties a catalogue row made by tool() to the rows that refer to it: own() must get the
// same string, and the running cover links to its row through kCover.
const char* kGrowth = "00000000-0000-0000-0000-00000000d001";
const char* kCover = "00000000-0000-0000-0000-00000000d007";
const char* kLamp = "00000000-0000-0000-0000-00000000d008";

// The picture folder is set in the constructor, so it is in place before a test body loads the
// scene and draws.
class PropBagScreenshotTest : public picturetest::PictureTest {
protected:
    PropBagScreenshotTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
    // st_target 1 puts a row on the farm tab, the tab the bag opens with; without it the count of
    // five strip items further down would not hold.
    static Sys_Tool tool(const char* id, const char* code, const char* name, int hours) {
        Sys_Tool t = rulestest::toolRow(id, code, name, hours);
        t.st_target = 1;
        return t;
    }
    // Appends without looking for an existing row, so call it once per prop. The new gu_id
    // identifies the stock row, while st_gu_id points to the catalogue row.
    static void own(const char* id, int count) {
        Member_Tool t;
        t.gu_id = NewGuid::make();
        t.st_gu_id = rulestest::guid(id);
        t.mt_count = count;
        earth_sql::pubMemberTool.push_back(t);
    }
    // The share of pixels of a screen rectangle (origin top-left) that differ between two pictures.
    static double changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int x0, int y0,
                          int x1, int y1) {
        // x1 and y1 are exclusive and nothing is clipped, so the rectangle must lie inside the
        // picture. It must also hold at least one pixel, or the final division has a zero divisor.
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                // Pixels are stored row by row at four bytes each, so pixel (2, 1) starts at byte
                // (kWidth + 2) * 4.
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                // The comparison adds 1 for a pixel with a difference in any of its first three
                // bytes, however small; the fourth byte is ignored.
                n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
            }
        return static_cast<double>(n) / all;
    }
    void save(const char* name) { painter->savePng((std::filesystem::temp_directory_path() / name).string()); }
};

TEST_F(PropBagScreenshotTest, ARunningRainCoverAndTheOpenBag) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    catalogue({}, {tool(kGrowth, "prop_1_50", "催熟劑(50%)", 50), tool(kCover, "prop_7_48", "遮雨罩(48hr)", 48),
                   tool(kLamp, "prop_8_1", "日照燈(1hr)", 1)});
    own(kGrowth, 3);
    own(kCover, 1);
    own(kLamp, 2);
    Member_Farm_Tool cover;
    cover.gu_id = NewGuid::make();
    cover.mf_gu_id = rulestest::guid(rulestest::kFarm);
    cover.st_gu_id = rulestest::guid(kCover);
    cover.mft_start_time = now();
    // This is 172,770 seconds, just under 48 hours. The badge must read 47:59:30, so hours are not
    // carried over into days.
    cover.mft_end_time = DeviceTime::addSeconds(now(), 47 * 3600 + 59 * 60 + 30);
    // The assignment replaces the whole list, leaving this cover as the only running tool when the
    // scene loads.
    earth_sql::pubMemberFarmTool = {cover};
    ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
        << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
    // Removed at once, between the load and the first step, so the link object takes no part in
    // the frames that follow.
    if (engine::GameObject* link = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(link);
    engine.step(30);

    engine::GameObject* badge = engine::GameObject::find("prop_time_7");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->transform()->find("frame/time")->gameObject()->getComponent<engine::Text>()->text, "47:59:30");
    const std::vector<std::uint8_t> field = painter->readPixels();
    save("nurufarm-timed-prop.png");
    // The cover over the field, its badge below it: both differ from a farm without them.
    const engine::Vector3 at = engine::Camera::main()->worldToScreenPoint(badge->transform()->position());
    // The screen point counts y from the bottom and the picture counts rows from the top, so a
    // point at y 100 lies on row kHeight - 100.
    const int bx = static_cast<int>(at.x), by = kHeight - static_cast<int>(at.y);
    auto* slots = engine::GameObject::find("Game_manager")->getComponent<s_prop_open>();
    // A default DateTime clears the cover's slot, so the second picture shows the same farm
    // without the cover and badge.
    slots->setPropTime(slots->slotOf("s_prop_7"), DateTime());
    // A frame has to run before the pixels are read, or the picture would still show the cover.
    engine.step(1);
    const std::vector<std::uint8_t> bare = painter->readPixels();
    // The rectangle around the badge is 60 by 16, or 960 pixels, of which more than 288 must
    // differ.
    EXPECT_GT(changed(field, bare, bx - 30, by - 8, bx + 30, by + 8), 0.3) << "the badge at " << bx << "," << by;

    engine::GameObject::find("prop_bag_button")->getComponent<engine::Button>()->press();
    engine.step(60);
    auto* bag = engine::GameObject::find("ui_prop_manageer")->getComponent<ui_prop_manageer>();
    ASSERT_TRUE(bag->isOpen());
    EXPECT_EQ(bag->propUI->transform()->childCount(), 5) << "three props, the music item and the shop shortcut";
    const std::vector<std::uint8_t> open = painter->readPixels();
    save("nurufarm-prop-bag.png");
    // The region is 260 by 80 pixels, so more than 10,400 of its 20,800 must differ from the
    // picture taken with the bag closed.
    EXPECT_GT(changed(open, bare, 10, kHeight - 85, 270, kHeight - 5), 0.5) << "the bar at the bottom";
}

}  // namespace
