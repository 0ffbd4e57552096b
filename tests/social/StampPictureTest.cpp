// Headless pictures of the stamp event, written to the temporary folder: the panel with five
// pieces collected and a repeat told apart, the registered panel with its join time, and the
// map with the collected areas revealed.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/draw/Camera.h"
#include "social/UI_ScanEvent.h"
#include "tests/farm/PictureFixture.h"
#include "tests/social/StampFixture.h"

namespace {

using namespace socialtest;
using picturetest::kHeight;
using picturetest::kWidth;

class StampPictureTest : public picturetest::PictureTest {
protected:
    // The camera's background is given in exact bytes because drawn compares against the same
    // values, 250 and 240. Changing one means changing the other.
    StampPictureTest() {
        useRenderedPictures(NURUFARM_PICTURES_DIR);
        engine::GameObject* eye = engine::GameObject::create("Main Camera");
        eye->setTag("MainCamera");
        eye->transform()->setPosition({0, 0, -10});
        eye->addComponent<engine::Camera>()->backgroundColor = engine::Color::fromBytes(250, 240, 220);
    }
    // Pixels that differ from the bare background.
    int drawn() {
        const std::vector<std::uint8_t> pixels = painter->readPixels();
        int n = 0;
        // Four bytes make a pixel, and red and green are enough to tell: a pixel counts as drawn
        // when either differs from the background.
        for (std::size_t i = 0; i < pixels.size(); i += 4) n += pixels[i] != 250 || pixels[i + 1] != 240;
        return n;
    }
    void save(const char* name) { painter->savePng((std::filesystem::temp_directory_path() / name).string()); }
};

TEST_F(StampPictureTest, ThePanelCollectingAndRegistered) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    // Four pieces are stored before the panel opens, so it starts with them. The scan of piece 6
    // below makes the fifth.
    store().save(codesKey(), piece(1) + "," + piece(5) + "," + piece(9) + "," + piece(2) + ",");
    store().save(statusKey(), ScanCamera::kNotUploaded);
    ScanCamera* panel = openPanel();
    engine.step(2);
    panel->qrScanFinished(piece(6));
    // The first scan gets 140 frames to play out before the next. Piece 5 is already stored, so
    // its scan is a repeat and the number of pictures stays at five.
    engine.step(140);
    panel->qrScanFinished(piece(5));
    engine.step(20);
    EXPECT_EQ(picturesShown(panel), 5);
    save("nurufarm-stamp-panel.png");
    EXPECT_GT(drawn(), kWidth * kHeight / 2);

    // The event passed below carries only a status and a short text. The join time is read from
    // the static GetEvent, which therefore has to be filled first.
    ScanCamera::GetEvent.add_time = DateTime(2021, 3, 9, 21, 5, 0);
    panel->OnQelEvent(Enum_QelEvent::SysWorkEventRepteat, Enum_EventStatus::Success, "repeat");
    engine.step(2);
    EXPECT_TRUE(shown(panel, "JoinTime"));
    save("nurufarm-stamp-registered.png");
}

TEST_F(StampPictureTest, TheMapWithTheCollectedAreas) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    engine::GameObject* map =
        engine::instantiate(*engine::Resources::load<engine::Prefab>(std::string("Work/") + kEvent + "_map"));
    engine.step(2);
    save("nurufarm-stamp-map-covered.png");
    // The covered map is measured as the baseline before any code is stored, so a difference later
    // can only come from the reveal.
    const int covered = drawn();
    store().save(codesKey(), piece(1) + "," + piece(5) + "," + piece(9) + ",");
    map->getComponent<UI_ScanEvent>()->CheckImg();
    // Three collected areas at one a second take 60 * 3 frames, and 30 more let the last effect
    // finish.
    engine.step(60 * 3 + 30);
    save("nurufarm-stamp-map.png");
    EXPECT_NE(drawn(), covered) << "the revealed areas show their pictures";
}

}  // namespace
