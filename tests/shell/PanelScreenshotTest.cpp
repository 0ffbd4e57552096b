// Headless pictures of the settings panel and the profile card over the farm scene "tpe_1".
#include <gtest/gtest.h>

#include <filesystem>

#include "HubFixture.h"
#include "engine/backend/SdlPainter.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Text.h"

using namespace shelltest;

namespace {

// Draws the farm scene into an offscreen painter, opens one panel at a time over it, saves each
// picture as a PNG and counts the pixels that differ from the bare farm. A panel passes when it
// changes more than half of the 360 by 640 screen, that is more than 115200 pixels. No reference
// pictures are compared.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

class PanelScreenshotTest : public HubFixture {
protected:
    PanelScreenshotTest() {
        engine::Screen::setSize(kWidth, kHeight);
        eng.resources() = engine::Resources(NURUFARM_SOURCE_DIR "/assets", NURUFARM_BUILD_DIR "/pictures");
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        // The engine owns the draw system and "drawing" only points at it, for removal later.
        drawing = &eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
    }
    // The draw system works on this fixture's painter. The destructor body runs before the members
    // are destroyed, so the system leaves the engine while the painter still exists.
    ~PanelScreenshotTest() override { eng.removeSystem(*drawing); }
    // Saves the screen and tells how many pixels of it differ from `before`.
    int changedPixels(const std::string& name, const std::vector<std::uint8_t>& before) {
        const std::filesystem::path file = std::filesystem::path(NURUFARM_TEST_OUTPUT) / name;
        painter->savePng(file.string());
        EXPECT_TRUE(std::filesystem::exists(file));
        const std::vector<std::uint8_t> px = painter->readPixels();
        int n = 0;
        // Four bytes make a pixel; the first three are compared and the fourth is ignored. If the
        // buffers differ in length, only the common part counts.
        for (std::size_t i = 0; i + 3 < px.size() && i + 3 < before.size(); i += 4)
            n += px[i] != before[i] || px[i + 1] != before[i + 1] || px[i + 2] != before[i + 2];
        return n;
    }

    std::unique_ptr<engine::SdlPainter> painter = engine::SdlPainter::offscreen(kWidth, kHeight);
    std::shared_ptr<engine::Font> font;
    engine::FrameSystem* drawing = nullptr;
};

TEST_F(PanelScreenshotTest, TheSettingsPanelAndTheProfileCard) {
    storeCreature();
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    eng.step(30);
    // Taken before a panel opens, as the baseline for both pictures.
    const std::vector<std::uint8_t> farm = painter->readPixels();
    engine::GameObject* settings = earth_sql::InsUI("ui/System_Info", true);
    ASSERT_NE(settings, nullptr);
    eng.step(60);
    // The panel covers most of the screen.
    EXPECT_GT(changedPixels("settings-panel.png", farm), kWidth * kHeight / 2);
    // Removed at once so that the second picture holds the card alone.
    eng.destroyImmediate(settings);
    save_last_ui::lv = 0;
    eng.step(5);
    ASSERT_NE(earth_sql::InsUI("ui/PlayerInfo", true), nullptr);
    eng.step(60);
    EXPECT_GT(changedPixels("profile-card.png", farm), kWidth * kHeight / 2);
}

}  // namespace
