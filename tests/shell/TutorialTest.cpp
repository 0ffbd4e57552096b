// The newcomer tutorial on the real farm scene: the message panels and the step objects of
// obj/TeachPlayer, their conditions, the skip of the exchange steps and the end of the tutorial.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodCall.h"
#include "engine/ui/Text.h"
#include "farm/notian_info.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/ArrowPosSet.h"
#include "shell/PageClub_drag.h"
#include "shell/QuestionBUT.h"
#include "shell/TeachMessage.h"
#include "shell/Teachobj6.h"
#include "shell/print_Etc.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/notian_infoPort.h"
#include "ui/TextSpacing.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/shakeAni.h"
#include "ui/ui_message.h"

namespace shelltest {
namespace {

// Walks the tutorial as a player would: a touched message creates the step object of the same
// number, and when that step's condition is met the next message appears. Progress lives in two
// counters, the message's own Step and the hub's, which runs one ahead. Tests either play through
// from the first message or set both counters to jump to a later one, always after the scene has
// loaded. The player's mbr_new_player decides whether the tutorial shows at all and is set to 1 at
// its end.
class TutorialTest : public HubFixture {
protected:
    void SetUp() override {
        // The port, the stored creature and the new-player mark must all be in place before a test
        // calls start(), because loading the scene is what brings up the first message.
        print_Etc::neighbours.teachYou = &TeachMessage::port();
        storeCreature();
        link->CurrentMemberData.mbr_new_player = 0;
    }
    // May be called again within a test; the scene is then loaded anew and the tutorial begins
    // from its first message.
    void start() {
        loadScene("tpe_1");
        eng.step(2);
    }
    // Looked up afresh on each call, since a message goes away when touched and a new clone comes
    // for the next step. A pointer kept across a touch would be stale. Null means no message is on
    // screen.
    TeachMessage* message() {
        engine::GameObject* g = engine::GameObject::find("TeachMessage(Clone)");
        return g ? g->getComponent<TeachMessage>() : nullptr;
    }
    // Touches the message on screen and lets its step object start.
    void touchMessage() {
        // A fatal assertion in a helper leaves only the helper; the test itself runs on, which is
        // why tests assert on the message or step again before using it.
        ASSERT_NE(message(), nullptr);
        message()->touch_pro();
        eng.step(2);
    }
    engine::GameObject* stepObject(int number) {
        return engine::GameObject::find("Teachobj" + std::to_string(number) + "(Clone)");
    }
    // Calls the handler by its name, as a click on the step's picture would. The step may be gone
    // after the two frames, so callers fetch it again through stepObject().
    void press(int number, const char* method) {
        engine::GameObject* step = stepObject(number);
        ASSERT_NE(step, nullptr) << number;
        engine::sendMessage(*step, method);
        eng.step(2);
    }
    PlotFields& earth1() { return HubContext::portOn<notian_infoPort>("earth_1")->plot(); }
};

TEST_F(TutorialTest, TheFirstMessageShowsItsTextAndWaitsBehindTheNewCreatureCard) {
    start();
    // The fixture's creature has no belly space, so its notice is up from the start.
    if (engine::GameObject* notice = engine::GameObject::find("UI_BellyOverSize(Clone)")) eng.destroy(notice);
    eng.step(2);
    ASSERT_NE(message(), nullptr) << "a new player starts at the first message";
    EXPECT_EQ(message()->Step, 0);
    // The hub already counts the step to come, while the text shown belongs to the message's own
    // number, here TeachText[0].
    EXPECT_EQ(hub()->Step, 1);
    EXPECT_EQ(message()->message_text->text, hub()->TeachText[0]);
    EXPECT_TRUE(message()->ui_Message->touch);
    // Empty objects with the right names are enough, because the message looks for these cards by
    // name.
    for (const char* name : {"UI_NewNubuTip(Clone)", "GetGold_forFree(Clone)", "UI_BellyOverSize(Clone)"}) {
        engine::GameObject* card = engine::GameObject::create(name);
        eng.step();
        EXPECT_FALSE(message()->ui_Message->touch) << "held closed while " << name << " is on screen";
        eng.destroy(card);
        eng.step(2);
        EXPECT_TRUE(message()->ui_Message->touch) << "opens by itself once " << name << " is gone";
    }
}

TEST_F(TutorialTest, LeavingTheFarmMidwayStartsAgainAtTheFirstMessage) {
    start();
    touchMessage();
    press(0, "step2Img");
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->Step, 1);
    // One step was done, so without a fresh start the message would be at 1.
    start();
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->Step, 0) << "nothing of the progress is stored";
}

TEST_F(TutorialTest, AFinishedPlayerSeesNoMessage) {
    // Overrides the value from SetUp, and has to come before start() for the loading scene to see
    // it.
    link->CurrentMemberData.mbr_new_player = 1;
    start();
    EXPECT_EQ(message(), nullptr);
}

TEST_F(TutorialTest, StepsWaitForTheirControlTimeOrFarmChange) {
    start();
    touchMessage();
    ASSERT_NE(stepObject(0), nullptr);
    EXPECT_TRUE(stepObject(0)->transform()->find("Mask")->gameObject()->activeSelf()) << "shown on its first frame";
    press(0, "step2Img");
    EXPECT_EQ(stepObject(0), nullptr);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->Step, 1);

    touchMessage();
    ASSERT_NE(stepObject(1), nullptr);
    stepSeconds(0.2);
    EXPECT_EQ(message(), nullptr) << "step 1 waits 0.3 s";
    // Together the two waits make 0.4 s: the first ends short of the 0.3 s, the second goes past
    // it.
    stepSeconds(0.2);
    EXPECT_EQ(stepObject(1), nullptr);
    ASSERT_NE(message(), nullptr);
    touchMessage();
    press(2, "step2Img");

    // Step 3: 0.2 s after the first plot has a seed, whatever was planted elsewhere.
    touchMessage();
    HubContext::portOn<notian_infoPort>("earth_2")->plot().seed_code = "Seed_Oranges";
    stepSeconds(0.5);
    ASSERT_NE(stepObject(3), nullptr) << "another plot does not count";
    earth1().seed_code = "Seed_Oranges";
    // Two frames are shorter than the 0.2 s delay, so the step must still be there; the 0.3 s that
    // follow are enough to end it.
    eng.step(2);
    EXPECT_NE(stepObject(3), nullptr);
    stepSeconds(0.3);
    EXPECT_EQ(stepObject(3), nullptr);

    // Step 4: the plot panel opened and closed again (closed within 1.5 s still counts).
    touchMessage();
    // Kept as a Ref so the last check of this step can tell whether the object still exists after
    // the step object is destroyed.
    engine::Ref<engine::GameObject> hand = engine::GameObject::find("field_hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->transform()->parent(), nullptr) << "the hand goes to the field";
    // Its shake follows the field object.
    engine::Transform* field = engine::GameObject::find("notian_dry")->transform();
    // Taken before the field moves. A shift of the field by 1 in x must show up as the same shift
    // in RightPos one frame later; the field is then put back for the rest of the walk.
    const engine::Vector3 right = hand->getComponent<shakeAni>()->RightPos;
    field->setLocalPosition(field->localPosition() + engine::Vector3{1, 0, 0});
    eng.step(1);
    EXPECT_EQ(hand->getComponent<shakeAni>()->RightPos, (right + engine::Vector3{1, 0, 0}));
    field->setLocalPosition(field->localPosition() - engine::Vector3{1, 0, 0});
    stepSeconds(1);
    ASSERT_NE(stepObject(4), nullptr) << "nothing opened yet";
    // An empty object under the panel's name plays the opened panel. Seeing it hides the hand, and
    // its disappearance completes the step.
    engine::GameObject* panel = engine::GameObject::create("ui_notian_(Clone)");
    eng.step(2);
    EXPECT_FALSE(hand->activeSelf());
    eng.destroy(panel);
    eng.step(2);
    EXPECT_EQ(stepObject(4), nullptr);
    EXPECT_TRUE(hand) << "the moved hand stays, hidden";

    touchMessage();
    // This step goes on through step1Img, unlike steps 0 and 2, which end with step2Img.
    press(5, "step1Img");

    // Step 6 without the growth prop goes on at once.
    touchMessage();
    EXPECT_EQ(stepObject(6), nullptr);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->Step, 7);

    // Step 7: the first plot harvested.
    touchMessage();
    stepSeconds(0.5);
    ASSERT_NE(stepObject(7), nullptr);
    // An empty seed_code is what counts as harvested; the same field being filled was what ended
    // step 3.
    earth1().seed_code.clear();
    eng.step(2);
    EXPECT_EQ(stepObject(7), nullptr);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->Step, 8);
}

TEST_F(TutorialTest, TheGrowthPropStepKeepsTheFirstCropGrowingUntilThePropIsUsed) {
    Member_Tool prop;
    Guid::parse(Teachobj6::kGrowthProp, prop.st_gu_id);
    prop.mt_count = 1;
    // The prop has to be among the player's tools before step 6 starts, or the step passes at once
    // as in the walk above.
    earth_sql::pubMemberTool = {prop};
    start();
    // Jumps to message 6 without playing the earlier steps, keeping the hub one ahead.
    hub()->Step = 7;
    message()->Step = 6;
    // A crop that takes an hour and was ripe an hour ago, with harvest and withering still ahead.
    // The step should move end_time to ten minutes from now, so that 50 of the 60 minutes count as
    // grown.
    engine::GameObject::find("earth_1")->getComponent<notian_info>()->how_long = std::chrono::hours(1);
    earth1().seed_code = "Seed_Oranges";
    earth1().end_time = HubContext::now() - std::chrono::hours(1);
    earth1().harverst_time = HubContext::now() + std::chrono::hours(1);
    earth1().wither_time = HubContext::now() + std::chrono::hours(2);
    touchMessage();
    stepSeconds(0.5);
    ASSERT_NE(stepObject(6), nullptr);
    // The hand sits on the prop bar.
    EXPECT_EQ(stepObject(6)->transform()->find("hint_0")->position(),
              engine::GameObject::find("UI_prop")->transform()->position());
    // Exact equality needs HubContext::now() to stand still between the last frame and this check.
    EXPECT_EQ(earth1().end_time, HubContext::now() + std::chrono::minutes(10)) << "a ripe crop grows again";
    EXPECT_LT(HubContext::portOn<notian_infoPort>("earth_1")->growth_stage(), 5);
    // The flag is set directly, so the test covers the step's reaction and not the use of the prop
    // itself.
    stepObject(6)->getComponent<Teachobj6>()->UseProp1 = true;
    eng.step(2);
    EXPECT_EQ(stepObject(6), nullptr);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->Step, 7);
}

TEST_F(TutorialTest, MessageNineSkipsTheExchangeStepsUnlessTheHiddenFeaturesAreOn) {
    for (std::int32_t features : {0, 1}) {
        SCOPED_TRACE(features);
        // Reset in each round, as the round without the features ends with the value at 1 and the
        // next start() would then show no message.
        link->CurrentMemberData.mbr_new_player = 0;
        link->CurrentMemberData.mbr_gift2_order2 = features;
        start();
        hub()->Step = 10;
        message()->Step = 9;
        touchMessage();
        if (features == 1) {
            EXPECT_NE(stepObject(9), nullptr) << "all fourteen steps run";
            EXPECT_EQ(hub()->Step, 10);
            continue;
        }
        EXPECT_EQ(stepObject(9), nullptr);
        ASSERT_NE(message(), nullptr) << "step object 12 passes at once";
        // The touch on message 9 leads straight to message 13, with the hub at 14, so the text is
        // TeachText[13].
        EXPECT_EQ(message()->Step, 13);
        EXPECT_EQ(hub()->Step, 14);
        EXPECT_EQ(message()->message_text->text, hub()->TeachText[13]);
        // Checked before the last touch to show that the skip alone doesn't finish the tutorial.
        EXPECT_EQ(link->CurrentMemberData.mbr_new_player, 0);
        touchMessage();
        EXPECT_EQ(link->CurrentMemberData.mbr_new_player, 1) << "step 13 ends the tutorial";
    }
}

TEST_F(TutorialTest, AStepWithoutItsResourceEndsTheTutorial) {
    start();
    // The steps are numbered 0 to 13, so 14 has no step object to create.
    message()->Step = 14;
    touchMessage();
    EXPECT_EQ(link->CurrentMemberData.mbr_new_player, 1);
    EXPECT_EQ(message(), nullptr);
}

TEST_F(TutorialTest, TheFirstStepsPagesTurnAndItsArrowsAndHintsKeepTheirPlaces) {
    start();
    // Must come before the touch, which creates the step object and with it the arrows that read
    // the ratio.
    earth_sql::Aspectratio = 2.0f;
    touchMessage();
    engine::GameObject* step = stepObject(0);
    ASSERT_NE(step, nullptr);
    auto* pages = step->transform()->find("intro_pages")->gameObject()->getComponent<PageClub_drag>();
    ASSERT_NE(pages, nullptr);
    engine::Transform* strip = pages->pageClub->transform();
    EXPECT_EQ(pages->PageCount, 4);
    // Four pages at 340 apart: -(4 - 1) * 340 = -1020.
    EXPECT_EQ(pages->min_x, -1020);
    EXPECT_TRUE(strip->gameObject()->activeSelf());
    auto* swipeHint = pages->transform()->find("swipe_hint")->gameObject()->getComponent<engine::Image>();
    EXPECT_TRUE(swipeHint->enabled()) << "more than three pages to swipe through";
    pages->lerp_->go_move = false;
    // The hint depends on the strip, which in turn depends on the window; two frames let the
    // change pass through whichever component updates first.
    eng.step(2);
    EXPECT_FALSE(strip->gameObject()->activeSelf());
    EXPECT_FALSE(swipeHint->enabled()) << "not while the strip is hidden";
    pages->lerp_->go_move = true;
    eng.step(2);
    EXPECT_TRUE(swipeHint->enabled());

    // The arrows sit closer in on a screen of aspect 2; the next one turns a page.
    EXPECT_FLOAT_EQ(pages->arrow2->transform()->localPosition().x, 205 * 1.77f / 2.0f);
    EXPECT_FALSE(pages->arrow1->activeSelf());
    // Goes through the button itself, so its link to the pager is tested along with the turn of
    // the page.
    pages->arrow2->getComponent<engine::Button>()->press();
    eng.step(60);
    EXPECT_NEAR(strip->localPosition().x, -340, 0.01);
    EXPECT_TRUE(pages->arrow1->activeSelf());
    pages->arrow1->getComponent<engine::Button>()->press();
    eng.step(60);
    EXPECT_NEAR(strip->localPosition().x, 0, 0.01);

    // The arrow on the first page stands right of the creature's name.
    auto* arrow = strip->find("page_0/name_arrow")->gameObject()->getComponent<ArrowPosSet>();
    ASSERT_NE(arrow, nullptr);
    // The expected place is worked out from the arrow's own canvas, name text and Spacing, so the
    // check holds for a name of another width.
    TextSpacing spacing;
    engine::Vector3 at = spacing.GetPosAtText(arrow->MainCanvas.get(), arrow->PlayerName.get(), 1);
    at.x += arrow->Spacing;
    EXPECT_EQ(arrow->transform()->position(), at);
}

TEST_F(TutorialTest, TheStagesQuestionButtonStandsBesideTheCreaturesLevel) {
    start();
    touchMessage();
    // On step 0 this handler opens the creature stage, while step2Img ends the step. The 30 frames
    // give the stage time to come up and fill in the level.
    press(0, "step1Img");
    eng.step(30);
    engine::GameObject* question = engine::GameObject::find("QuestionBUT");
    ASSERT_NE(question, nullptr) << "the first step opens the creature stage";
    engine::Text* level = question->getComponent<QuestionBUT>()->LV.get();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->text.empty()) << "the stage shows the level";
    EXPECT_EQ(question->transform()->localPosition(), (engine::Vector3{-125, 115.3f, 0})) << level->text;
}

}  // namespace
}  // namespace shelltest
