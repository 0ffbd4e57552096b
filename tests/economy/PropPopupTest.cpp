// The prop information popup by group (timed, counted, one-shot), its time-left line, the farm
// tool panel with its camera, the name splitter and the small prize pop-ups.
#include <chrono>

#include <nlohmann/json.hpp>

#include "economy/PropAni.h"
#include "economy/ShowPropInfo.h"
#include "economy/UI_prop_info_manager.h"
#include "economy/prop_get.h"
#include "economy/prop_get1.h"
#include "economy/prop_text_change.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/ToolPanel.h"
#include "state/NewGuid.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/lerp_move_ani_public.h"

namespace {

using rulestest::guid;
using namespace std::chrono_literals;

// The tests reach the catalogue rows through these ids or through the prop codes. The cover and
// the rain tool are looked up by id.
const char* kWater = "00000000-0000-0000-0000-0000000000a3";
const char* kBath = "00000000-0000-0000-0000-0000000000a9";
const char* kStone = "00000000-0000-0000-0000-0000000000d3";
const char* kCover = "00000000-0000-0000-0000-0000000000a7";
const char* kRain = "00000000-0000-0000-0000-0000000000f5";

// Takes the row by value, so a fresh toolRow can be passed in and the changed copy handed straight
// to the catalogue.
Sys_Tool described(Sys_Tool row, const char* desc) {
    row.st_desc = desc;
    return row;
}

// The catalogue is filled in the constructor, so the rows are there before a test opens a popup.
// Several names carry a bracketed tail, which the shown name has to drop.
class PropPopupTest : public economytest::EconomyTest {
protected:
    PropPopupTest() {
        catalogue({}, {described(rulestest::toolRow(kWater, "prop_3", "能量水(10點)"), "體力回復10點。"),
                       described(rulestest::toolRow(kBath, "prop_9", "沐浴杯"), "親密度增加20點。"),
                       described(rulestest::toolRow(kStone, "prop_13", "復活石"), "立刻復活。"),
                       described(rulestest::toolRow(kCover, "prop_7_48", "遮雨罩(48hr)"), "罩住農場48小時。"),
                       described(rulestest::toolRow(kRain, "prop_15", "灑水雨雨", 150), "慢慢幫田地澆水。")});
    }

    // Makes a new popup on each call and leaves the earlier ones on the canvas. The manager sits
    // on a child object, not on the prefab's root.
    UI_prop_info_manager* popup() {
        auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_prop_info");
        // EXPECT is used because ASSERT can't be used in a function that returns a value. A
        // failure therefore returns null, and the caller has to check for it.
        EXPECT_TRUE(prefab);
        if (!prefab) return nullptr;
        engine::GameObject* made = engine::instantiate(*prefab, mainCanvas->transform());
        engine::Transform* holder = made->transform()->find("UI_prop_info_manager");
        return holder ? holder->gameObject()->getComponent<UI_prop_info_manager>() : nullptr;
    }
    static bool shown(engine::GameObject* part) { return part && part->activeSelf(); }
};

TEST_F(PropPopupTest, EachGroupShowsItsOwnPartsTheShortNameAndTheDescription) {
    // Group 1 is timed, 2 is counted and 3 is one-shot. The timed case passes the short code
    // "prop_7" with an id, as its row is stored under "prop_7_48"; the others are found by code
    // alone.
    struct Case {
        const char* code;
        const char* gu;
        int group;
        const char* name;
        const char* desc;
    };
    const Case cases[] = {
        {"prop_3", "", 2, "能量水", "體力回復10點。"},
        {"prop_9", "", 2, "沐浴杯", "親密度增加20點。"},
        {"prop_13", "", 3, "復活石", "立刻復活。"},
        {"prop_7", kCover, 1, "遮雨罩", "罩住農場48小時。"},
    };
    for (const Case& c : cases) {
        UI_prop_info_manager* info = popup();
        ASSERT_TRUE(info);
        info->call_prop_info(c.code, c.gu, nullptr);
        EXPECT_EQ(info->jud_x, c.group) << c.code;
        // Exactly one of the three parts may show: the time line for group 1, the count picker for
        // group 2, the button for group 3.
        EXPECT_EQ(shown(info->end_time_prop_ui->gameObject()), c.group == 1) << c.code;
        EXPECT_EQ(shown(info->count_op.get()), c.group == 2) << c.code;
        EXPECT_EQ(shown(info->button.get()), c.group == 3) << c.code;
        EXPECT_EQ(info->prop_ch_name->text, c.name) << c.code;
        EXPECT_EQ(info->prop_desc->text, c.desc) << c.code;
        ASSERT_TRUE(info->ui_prop_info_img->sprite) << c.code;
        // The picture follows the code passed in and not the row's own code, so the 48-hour cover
        // uses "prop/prop_7".
        EXPECT_EQ(info->ui_prop_info_img->sprite->path, std::string("prop/") + c.code);
    }
    // A code of no group leaves the popup as it was.
    UI_prop_info_manager* info = popup();
    info->call_prop_info("prop_13", "", nullptr);
    // "prop_1" has no group here, so the popup must keep the revival stone's group, name and
    // button.
    info->call_prop_info("prop_1", "", nullptr);
    EXPECT_EQ(info->jud_x, 3);
    EXPECT_EQ(info->prop_ch_name->text, "復活石");
    EXPECT_TRUE(shown(info->button.get()));
}

// The cut falls on the first single-byte character, be it a bracket or a space, and what follows
// is dropped. A name that starts with one comes out empty, and one without any stays whole.
TEST_F(PropPopupTest, TheShownNameStopsAtTheFirstSingleByteCharacter) {
    EXPECT_EQ(UI_prop_info_manager::shownName("特效催熟劑"), "特效催熟劑");
    EXPECT_EQ(UI_prop_info_manager::shownName("催熟劑(50%)"), "催熟劑");
    EXPECT_EQ(UI_prop_info_manager::shownName("遮雨罩 48"), "遮雨罩");
    EXPECT_EQ(UI_prop_info_manager::shownName("x催熟劑"), "");
}

// Hours are not folded into days, and a part that is zero is left out with its unit: 1 hour and 5
// seconds shows no minutes. Fractions are cut, so 999 ms leaves only the opening words.
TEST_F(PropPopupTest, TheTimeLeftCountsWholeHoursAndLeavesOutEmptyParts) {
    EXPECT_EQ(UI_prop_info_manager::timeLeft(47h + 59min + 59s), "使用中：還剩47時59分59秒");
    EXPECT_EQ(UI_prop_info_manager::timeLeft(1h + 5s), "使用中：還剩1時5秒");
    EXPECT_EQ(UI_prop_info_manager::timeLeft(59min), "使用中：還剩59分");
    EXPECT_EQ(UI_prop_info_manager::timeLeft(999ms), "使用中：還剩");

    UI_prop_info_manager* info = popup();
    info->call_prop_info("prop_7", kCover, nullptr);
    EXPECT_EQ(info->end_time, DateTime()) << "no slot: the zero date";
    // The end time is set by hand because no slot was given to supply one; the popup reads it
    // again on each frame.
    info->end_time = now() + 48h;
    frames(1);
    EXPECT_EQ(info->end_time_prop_ui->text, "使用中：還剩48時");
    // Moves the clock 172,798 seconds on, which leaves 2 of the 48 hours' 172,800.
    advance(3600 * 48 - 2);
    frames(1);
    EXPECT_EQ(info->end_time_prop_ui->text, "使用中：還剩2秒");
    // Five more seconds put the clock 3 seconds past the end. The line must then stay as it was,
    // with no negative time.
    advance(5);
    frames(1);
    EXPECT_EQ(info->end_time_prop_ui->text, "使用中：還剩2秒") << "past its end the last line stays";
}

TEST_F(PropPopupTest, FarmToolPanelNamesTheToolAndShowsWhatItHoldsWhileOpen) {
    Member_Farm_Tool tool;
    tool.gu_id = NewGuid::make();
    tool.mf_gu_id = guid(rulestest::kFarm);
    tool.st_gu_id = guid(kRain);
    Decimal::parse("42.6", tool.mft_water);
    earth_sql::pubMemberFarmTool.push_back(tool);
    // The panel gets the address of an element in the vector. Add rows before this call, because
    // growing the vector may move the element.
    farm::openToolPanel(&earth_sql::pubMemberFarmTool.back(), nullptr);
    engine::GameObject* panel = engine::GameObject::find("ShowPropInfo(Clone)");
    ASSERT_TRUE(panel);
    auto* info = panel->getComponent<ShowPropInfo>();
    ASSERT_TRUE(info);
    frames(2);
    EXPECT_EQ(info->Name->text, "灑水雨雨");
    EXPECT_EQ(info->Info_2->text, "慢慢幫田地澆水。");
    // The amount is rounded to a whole percent, so 42.6 becomes 43.
    EXPECT_EQ(info->ShowInfo->text, "剩餘水量： 43%");
    ASSERT_TRUE(info->PropCamemra);
    EXPECT_TRUE(info->PropCamemra->enabled()) << "its own camera while the panel is open";

    // The row is changed in place while the panel is open, and one frame is enough for the text to
    // follow. A half rounds up: 12.5 gives 13.
    Decimal::parse("12.5", earth_sql::pubMemberFarmTool.back().mft_water);
    frames(1);
    EXPECT_EQ(info->ShowInfo->text, "剩餘水量： 13%") << "the tool as it drains";

    // Closing must also switch off the panel's camera, and this is checked one frame after the
    // call.
    panel->getComponent<lerp_move_ani_public>()->CloseButPro();
    frames(1);
    EXPECT_FALSE(info->PropCamemra->enabled());
}

// Fertiliser is looked at first: with 12.5 of it and 80 of water, only the 13% of fertiliser is
// shown. Water counts only when there is no fertiliser, and with neither the text is empty.
TEST_F(PropPopupTest, RemainingTextPrefersFertiliserAndIsEmptyForAnEmptyTool) {
    struct Case {
        const char* muck;
        const char* water;
        const char* text;
    };
    const Case cases[] = {{"0", "42.6", "剩餘水量： 43%"},
                          {"12.5", "80", "剩餘肥量： 13%"},
                          {"99.4", "0", "剩餘肥量： 99%"},
                          {"0", "0", ""}};
    for (const Case& c : cases) {
        Member_Farm_Tool tool;
        Decimal::parse(c.muck, tool.mft_muck);
        Decimal::parse(c.water, tool.mft_water);
        EXPECT_EQ(ShowPropInfo::remaining(tool), c.text) << c.muck << " " << c.water;
    }
}

TEST_F(PropPopupTest, NameSplitterPutsTheSingleByteTailOnASecondLine) {
    EXPECT_EQ(prop_text_change::split("遮雨罩(48hr)"), "遮雨罩\n(48hr)");
    // The name is sorted, not cut: multi-byte characters go to the first line and single-byte ones
    // to the second, each in their old order. "a生b命" thus becomes "生命" over "ab".
    EXPECT_EQ(prop_text_change::split("a生b命"), "生命\nab");
    // The line break is added even when nothing follows it.
    EXPECT_EQ(prop_text_change::split("能量水"), "能量水\n");

    engine::GameObject* label = engine::GameObject::createRect("name", mainCanvas->transform());
    label->addComponent<engine::Text>()->text = "日照燈(1hr)";
    label->addComponent<prop_text_change>();
    // The component rewrites the label's text itself once a frame has run, so the text has to be
    // set before.
    frames(1);
    EXPECT_EQ(label->getComponent<engine::Text>()->text, "日照燈\n(1hr)");
}

TEST_F(PropPopupTest, PumpkinPrizeIsTakenOnceAndClosesASecondLater) {
    engine::GameObject* popupObject = engine::GameObject::createRect("pumpkin", mainCanvas->transform());
    popupObject->addComponent<lerp_move_ani_public>();
    auto* prize = popupObject->addComponent<prop_get1>();
    engine::GameObject* picture = engine::GameObject::create("prize", popupObject->transform());
    prize->Prop_Sprite = picture->addComponent<engine::SpriteRenderer>();
    prize->Prop_Sprite->sprite = engine::SpriteLoader::load("prop/prop_3");
    // An inactive template for the flying prize: the tap makes a copy of it on the main canvas,
    // which is why the count below looks for "flying(Clone)".
    engine::GameObject* templ = engine::GameObject::create("flying");
    templ->addComponent<engine::SpriteRenderer>();
    templ->setActive(false);
    prize->PropForELf = templ;
    frames(1);

    prize->GetButton();
    // The second tap comes in the same frame, before the popup has closed, so the prize itself has
    // to remember that it was taken.
    prize->GetButton();
    int flying = 0;
    for (engine::Transform* child : mainCanvas->transform()->children())
        flying += child->gameObject()->name() == "flying(Clone)";
    EXPECT_EQ(flying, 1) << "a second tap does nothing";
    EXPECT_FALSE(prize->Prop_Sprite->enabled());
    // The one-second delay falls between the two checks: after 30 frames the popup is still there,
    // and after 70 it is gone.
    frames(30);
    EXPECT_TRUE(engine::GameObject::find("pumpkin"));
    frames(40);
    EXPECT_FALSE(engine::GameObject::find("pumpkin")) << "closed after a second";
}

TEST_F(PropPopupTest, CapsulePrizeClosesBothPanelsOnceItsTimeHasPassed) {
    engine::GameObject* daily = engine::GameObject::createRect("everyday_gift_Fix(Clone)", mainCanvas->transform());
    daily->addComponent<lerp_move_ani_public>();
    engine::GameObject* manager = engine::GameObject::create("gift_manager", daily->transform());
    auto* prize = manager->addComponent<prop_get>();
    frames(1);
    // The component finds the daily panel by itself during the first frame; the test never assigns
    // it.
    EXPECT_EQ(prize->everyday_gift_Fix.get(), daily);
    prize->setOk(true);
    // The closing time is an absolute clock value. des() is called once, before that time, and the
    // closing follows when the clock has passed it.
    prize->setTime(HubContext::clock() + 1);
    prize->des();
    frames(30);
    EXPECT_TRUE(engine::GameObject::find("everyday_gift_Fix(Clone)"));
    frames(40);
    EXPECT_FALSE(engine::GameObject::find("everyday_gift_Fix(Clone)"));
}

TEST_F(PropPopupTest, RevivalEggBreaksOnceThreeSecondsAfterItAppears) {
    engine::GameObject* egg = engine::GameObject::create("EggReviveAni");
    auto* clipPlayer = egg->addComponent<engine::Animation>();
    // Automatic play is off, so the clip can only be started by PropAni.
    clipPlayer->playAutomatically = false;
    auto clip = std::make_shared<engine::AnimationClip>();
    std::string error;
    // The clip lasts 5 seconds, long enough to be still running at the last check.
    ASSERT_TRUE(engine::AnimationClip::fromJson(
        nlohmann::json::parse(
            R"({"length": 5, "curves": [{"path": "", "property": "scale.x", "keys": [[0, 1], [5, 2]]}]})"),
        *clip, error))
        << error;
    // PropAni starts the clip by this name, so it must be set before the clip is added.
    clip->name = "eggBreak";
    clipPlayer->addClip(clip);
    auto* ani = egg->addComponent<PropAni>();
    ani->prop13 = clipPlayer;
    frames(1);
    // The start time is fixed on the first frame as the clock plus 3 seconds; the tolerance allows
    // for about one frame.
    EXPECT_NEAR(ani->time, HubContext::clock() + 3, 0.02);
    // The three seconds end between the two checks, 170 and 190 frames on, so a start that is too
    // early or too late is caught.
    frames(170);
    EXPECT_FALSE(ani->ok);
    EXPECT_FALSE(clipPlayer->isPlaying());
    frames(20);
    EXPECT_TRUE(ani->ok);
    EXPECT_TRUE(clipPlayer->isPlaying("eggBreak"));
    // Starting the clip again on each frame would hold it at its beginning. A time that has grown
    // ten frames later shows that it was started once.
    const float at = clipPlayer->time();
    frames(10);
    EXPECT_GT(clipPlayer->time(), at) << "played once, not restarted every frame";
}

// The revival panel the egg prop opens carries the egg's break.
TEST_F(PropPopupTest, TheRevivalPanelsEggBreaksOnceThreeSecondsAfterItOpens) {
    // The test above builds the egg by hand; this one takes the real prefab, so it also checks
    // that prop13 is wired to an animation holding "eggBreak".
    auto prefab = engine::Resources::load<engine::Prefab>("ui/EggReviveAni");
    ASSERT_TRUE(prefab);
    engine::GameObject* panel = engine::instantiate(*prefab);
    frames(1);
    auto* ani = panel->getComponent<PropAni>();
    ASSERT_NE(ani, nullptr);
    engine::Animation* egg = ani->prop13.get();
    ASSERT_NE(egg, nullptr);
    frames(170);
    EXPECT_FALSE(egg->isPlaying());
    frames(20);
    EXPECT_TRUE(egg->isPlaying("eggBreak"));
}

}  // namespace

// This test stands outside the unnamed namespace but can use its fixture, as those names stay
// visible in the same source file.
TEST_F(PropPopupTest, TheCountPickersButtonsStepBetweenZeroAndTheStock) {
    UI_prop_info_manager* info = popup();
    ASSERT_TRUE(info);
    // The upper limit is set before the popup is filled in, as the picker works with the stock
    // given at that point.
    info->get_max_count = 3;
    info->call_prop_info("prop_3", "", nullptr);
    engine::Transform* picker = info->count_op->transform();
    auto press = [&](const char* button) {
        // Fires the click event directly, so the test needs no pointer position and checks what is
        // wired to each button.
        picker->find(button)->gameObject()->getComponent<engine::Button>()->onClick.invoke();
    };
    auto* count = picker->find("count")->gameObject()->getComponent<engine::Text>();
    count->text = "0";
    // Five presses against a stock of 3 leave the last two without effect. The step down that
    // follows gives 2, so the surplus presses were not stored.
    for (int i = 0; i < 5; ++i) press("plus");
    EXPECT_EQ(count->text, "3") << "no more than the stock shown";
    press("less");
    EXPECT_EQ(count->text, "2");
}
