// The shell's small panels: the game tip of the loading screen, the save indicator's delay,
// the small message pressed while windows are open and the question button beside a level.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"
#include "shell/GameTip.h"
#include "shell/QuestionBUT.h"
#include "shell/SaveTip.h"
#include "shell/ShowlittleMsgCheck.h"
#include "state/earth_sql.h"
#include "tests/support/RealTimePump.h"
#include "ui/button_ani_public.h"
#include "ui/save_last_ui.h"

namespace shelltest {
namespace {

// Tests small components with the least scene they need: the tip test loads "Opening", while the
// others build their objects by hand or only call a function. Results show after stepped frames,
// because the components act in their updates. save_last_ui::lv is shared state that stands for
// the number of open windows.
class ShellPanelsTest : public ShellFixture {
protected:
    static platform::Services& services() { return platform::Services::current(); }
};

TEST_F(ShellPanelsTest, TipsAreTheNonEmptyPiecesBetweenSemicolonsOnOneLine) {
    using V = std::vector<std::string>;
    const struct {
        const char* text;
        V tips;
    } cases[] = {
        {"澆水;施肥", V{"澆水", "施肥"}},
        {"澆水;施肥;\n", V{"澆水", "施肥"}},
        {"努嚕肚子餓了，\r\n要餵牠;收成", V{"努嚕肚子餓了，要餵牠", "收成"}},
        {";;", V{}},
        {"", V{}},
    };
    // A line break inside a tip is dropped and joins its two halves. After a last semicolon it
    // leaves an empty piece, which is no tip.
    for (const auto& c : cases) EXPECT_EQ(GameTip::tips(c.text), c.tips) << c.text;
}

TEST_F(ShellPanelsTest, TheLoadingScreenShowsOneTipOfTheFile) {
    const std::vector<std::string> all = GameTip::tips(*services().assetFiles.read(GameTip::kFile));
    ASSERT_GT(all.size(), 3u);
    for (platform::PlatformKind kind : {platform::PlatformKind::Android, platform::PlatformKind::IPhone}) {
        services().device.setPlatformKind(kind);
        loadScene("Opening");
        ASSERT_FALSE(HasFatalFailure());
        engine::Text* tip = engine::GameObject::find("game_tip")->getComponent<engine::Text>();
        ASSERT_TRUE(testsupport::pumpInRealTime(
            eng, [&] { return !tip->text.empty(); }, 600));
        // Which tip appears is not fixed, so the text only has to be one of those in the file.
        EXPECT_NE(std::find(all.begin(), all.end(), tip->text), all.end()) << tip->text;
    }
}

TEST_F(ShellPanelsTest, TheSaveIndicatorShowsOnlyAfterASecond) {
    // No scene is loaded here, so the canvas is made by hand before the indicator is created.
    engine::GameObject* canvas = engine::GameObject::createRect("main_canvas");
    engine::GameObject* tip = earth_sql::InsUI("effect/SaveTip");
    ASSERT_NE(tip, nullptr);
    (void)canvas;
    auto* saving = tip->getComponent<SaveTip>();
    // The images must still be hidden after 51 frames and shown after 66, so the delay has to end
    // between the two.
    eng.step(1);
    eng.step(50);
    EXPECT_FALSE(saving->img1->enabled());
    EXPECT_FALSE(saving->img2->enabled());
    eng.step(15);
    EXPECT_TRUE(saving->img1->enabled());
    EXPECT_TRUE(saving->img2->enabled());
}

TEST_F(ShellPanelsTest, TheSmallMessageIsPressedWhileAWindowIsOpenUntilClosed) {
    engine::GameObject* message = engine::GameObject::create("belly_notice");
    auto* button = message->addComponent<button_ani_public>();
    auto* check = message->addComponent<ShowlittleMsgCheck>();
    save_last_ui::lv = 1;
    eng.step(1);
    EXPECT_TRUE(button->touch);
    save_last_ui::lv = 0;
    eng.step(1);
    EXPECT_FALSE(button->touch);
    // The earlier frame left touch false. With a window open again it must stay so, since a closed
    // message is no longer updated.
    check->AlreadyClose = true;
    save_last_ui::lv = 1;
    eng.step(1);
    EXPECT_FALSE(button->touch) << "left alone once closed";
}

TEST_F(ShellPanelsTest, TheQuestionButtonMovesRightOfAThreeCharacterLevel) {
    engine::GameObject* level = engine::GameObject::create("lv");
    auto* text = level->addComponent<engine::Text>();
    engine::GameObject* question = engine::GameObject::create("question");
    question->addComponent<QuestionBUT>()->LV = text;
    const struct {
        const char* text;
        // Two characters keep x at -125, while three and four both give -101.3. The move is a
        // single step and does not grow with the length.
        float x;
    } cases[] = {{"9", -125}, {"60", -125}, {"100", -101.3f}, {"等級六十", -101.3f}};
    for (const auto& c : cases) {
        text->text = c.text;
        eng.step(1);
        EXPECT_EQ(question->transform()->localPosition(), (engine::Vector3{c.x, 115.3f, 0})) << c.text;
    }
}

}  // namespace
}  // namespace shelltest
