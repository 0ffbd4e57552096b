// The creature stage "ui/find_nubuV2" opened by a tap on the creature of "tpe_1": its face,
// voice and line, its opening and closing, the heart, the grave and the outing tag, the two
// layouts, the cool-down sentence, the personality pop-up and the tabs' gauges.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "CreatureSceneFixture.h"
#include "creature/FindNubuBossMove.h"
#include "creature/NuruStage_manager.h"
#include "creature/UpTitle.h"
#include "creature/Nuru_FalseToTrue.h"
#include "creature/find_nubu_check.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/s_elf_touch.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/draw/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Harvest.h"
#include "ui/lerp_move_ani_public.h"

namespace creaturetest {
namespace {

using Status = NuruStage_manager::Enum_am_status;

// Drives the creature stage through its whole life: tap, opening, tabs, heart, grave, outing, and
// the two ways of closing. The tests write the shared creature record, the stored local info or
// the farm creature's state first, then call open(), because the stage takes much of this when it
// is created. After that they advance frames and compare objects, texts and positions. Timings
// count 60 frames as a second, and easing is expected to leave 0.7 of the distance after a frame.
// close() removes the panel and its pop-up, so the next open() starts afresh.
class Stage : public CreatureSceneTest {
protected:
    // A living creature with no special rest is the common start; tests that need another state
    // overwrite it before they open the stage.
    Stage() {
        storePlayer();
        resting(Nubu_Status::None, 0);
        earth_sql::AutoSize = 1;  // a 16:9 screen, as the first scene measured it
    }
    // Writes to the first creature's record, the one the stage shows. The value comes as text so
    // that 20.99 stays an exact decimal and does not turn into a nearby float.
    void intimacy(const char* value) { Decimal::parse(value, earth_sql::pubMemberMascot.front().mm_intimate); }
    // The farm creature tapped; the stage's creation code runs in the frame after.
    NuruStage_manager* open(bool withWash = false) {
        // The scene must be loaded, as the creature is used without a null check. The tap already
        // creates the panel object, which is why a wash can be hung under it before the frame that
        // runs the stage's start code.
        engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        // A wash started with the stage: its object under the panel root, as the bath puts it.
        if (withWash) engine::GameObject::create("nubu_wash", stage()->transform());
        play(1);
        return NuruStage_manager::NewSript.get();
    }
    static engine::GameObject* stage() { return engine::GameObject::find("find_nubuV2(Clone)"); }
    // Gives null both when the panel is closed and when the path does not exist, so it may be
    // called after closing.
    static engine::GameObject* part(const char* path) {
        engine::GameObject* root = stage();
        engine::Transform* t = root ? root->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // This and image() need a path that exists in an open panel; only a missing component comes
    // back as null.
    static engine::Text* text(const char* path) { return part(path)->getComponent<engine::Text>(); }
    static engine::Image* image(const char* path) { return part(path)->getComponent<engine::Image>(); }
    // The personality pop-up hangs under the main canvas and not under the panel, so removing the
    // panel alone would leave it for the next case.
    void close() {
        if (engine::GameObject* root = stage()) eng.destroyImmediate(root);
        if (engine::GameObject* pop = engine::GameObject::find("nuru_detailed(Clone)")) eng.destroyImmediate(pop);
    }
    engine::HeadlessAudio& audio() { return *engine::AudioSystem::of(eng).headless(); }
    // The lines of the packaged catalogue for a talk level, place 0 and a status.
    static std::vector<std::string> lines(int level, Status status) {
        std::ifstream in(NURUFARM_SOURCE_DIR "/assets/data/AI_Mood.json");
        const nlohmann::json rows = nlohmann::json::parse(in);
        std::vector<std::string> found;
        for (const auto& row : rows)
            if (row["am_level"] == level && row["am_place"] == 0 && row["am_status"] == static_cast<int>(status))
                found.push_back(row["am_txt"]);
        return found;
    }
};

// The talk level goes up at 11, 21, 41 and so on: 10.5 is still 0, 20.99 still 1, and 100 stays in
// level 9. Voice and face have coarser bands of their own, and the faces stop at the third while
// the voice keys go on: at 61.5 an angry creature speaks with Angry_4 but wears 氣3. Sleep is
// stronger than anger, as the second row for 95 shows.
TEST_F(Stage, FaceVoiceAndLineFollowIntimacyTalkLevelAndState) {
    struct Case {
        const char* intimacy;
        Nubu_Status rest;
        Nubu_Mood mood;
        int level;
        Status status;
        const char* key;
        const char* state;
    } cases[] = {
        {"10.5", Nubu_Status::None, Nubu_Mood::None, 0, Status::None, "NoneMood", "笑1"},
        {"11", Nubu_Status::None, Nubu_Mood::Angly, 1, Status::AngryYes, "Angry_1", "氣1"},
        {"20.5", Nubu_Status::None, Nubu_Mood::Cry, 1, Status::CryYes, "Cry_1", "哭1"},
        {"20.99", Nubu_Status::Sleep, Nubu_Mood::None, 1, Status::SleepYes, "Sleep_1", "睡1"},
        {"21", Nubu_Status::None, Nubu_Mood::Angly, 2, Status::AngryYes, "Angry_2", "氣2"},
        // Between the bands: the face of the band below, not the saddest one.
        {"40.5", Nubu_Status::SitDown, Nubu_Mood::Cry, 3, Status::CryYes, "Cry_2", "哭2"},
        {"41", Nubu_Status::None, Nubu_Mood::Angly, 4, Status::AngryYes, "Angry_3", "氣3"},
        {"61", Nubu_Status::None, Nubu_Mood::Cry, 6, Status::CryYes, "Cry_3", "哭3"},
        {"61.5", Nubu_Status::None, Nubu_Mood::Angly, 6, Status::AngryYes, "Angry_4", "氣3"},
        {"81", Nubu_Status::None, Nubu_Mood::Cry, 8, Status::CryYes, "Cry_4", "哭3"},
        {"95", Nubu_Status::None, Nubu_Mood::Angly, 9, Status::None, "NoneMood", "笑3"},
        {"95", Nubu_Status::Sleep, Nubu_Mood::Angly, 9, Status::SleepYes, "Sleep_5", "睡3"},
        {"100", Nubu_Status::None, Nubu_Mood::None, 9, Status::None, "NoneMood", "笑3"},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.intimacy) + " " + c.key);
        // Intimacy, rest and mood are all set before the tap, because the face is checked right
        // after the opening frame.
        intimacy(c.intimacy);
        ai->NubuStatus = c.rest;
        ai->NowNubuMood = c.mood;
        // Clearing the record of sounds makes the count of 1 below belong to this case alone.
        audio().clear();
        NuruStage_manager* m = open();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->NuruObj->getComponent<engine::Animator>()->currentStateName(), c.state);
        EXPECT_EQ(NuruStage_manager::talkLevel(m->intimae), c.level);
        // Only the row with anger at 95 gets here: the high intimacy gives it the calm face, and
        // the farm creature's own mood has to be reset too.
        if (c.status == Status::None && c.mood != Nubu_Mood::None) {
            EXPECT_EQ(ai->NowNubuMood, Nubu_Mood::None) << "calmed by a high intimacy";
        }
        // With the frame from open() this makes 51 frames, just short of a second; the 20 that
        // follow reach 71 and pass it.
        play(50);
        EXPECT_EQ(audio().plays(c.key), 0) << "the voice waits a second";
        play(20);
        EXPECT_EQ(audio().plays(c.key, "audio_nubuSound"), 1);
        play(120);
        const std::vector<std::string> expected = lines(c.level, c.status);
        // Exactly one sentence per level and state keeps the expected text certain. A second one
        // in the catalogue would leave open which of them is shown.
        ASSERT_EQ(expected.size(), 1u);
        EXPECT_EQ(text("Canvas/nubu_talk_main")->text, expected.front());
        close();
    }
}

TEST_F(Stage, OpeningTakesTheFarmCreatureAwayAndShowsTheHeart) {
    load();
    intimacy("57.5");
    // With the flag at 1 the exchange button is shown; the second half of the test sets 0 and
    // expects it hidden. The flag is read at opening, so it is set first.
    HubContext::member().mbr_gift2_order2 = 1;
    NuruStage_manager* m = open();
    ASSERT_TRUE(m);
    EXPECT_EQ(stage()->name(), "find_nubuV2(Clone)");
    EXPECT_TRUE(ai->UIFindNubu);
    EXPECT_FALSE(engine::GameObject::find("UI_Status")) << "the status bar is hidden";
    // The farm's music is turned down while the stage is open, and NubuBackScenes raises it again
    // to 0.5.
    EXPECT_FLOAT_EQ(engine::Camera::main()->getComponent<engine::AudioSource>()->volume, 0.2f);
    EXPECT_FALSE(m->UI_BackGround->activeSelf());
    // The tabs must exist but be hidden: a freshly opened stage shows the big creature with no tab
    // chosen.
    for (engine::GameObject* tab :
         {m->Nuru_Info.get(), m->Nuru_Eat.get(), m->Nuru_HooToon.get(), m->Nuru_FalseToTrue.get()}) {
        ASSERT_TRUE(tab);
        EXPECT_FALSE(tab->activeSelf());
    }
    EXPECT_EQ(m->Nubu, NuruStage_manager::NubuMode::Big);
    EXPECT_FLOAT_EQ(m->NuruObj->transform()->localPosition().y, 150) << "27 above its place in the panel";
    // At opening the heart shows the stored value with its decimal, and the bar gets the same
    // value divided by 100.
    EXPECT_EQ(m->heart_text->text, "57.5%");
    EXPECT_FLOAT_EQ(m->img->fillAmount, 0.575f);
    EXPECT_FALSE(m->heart_parti->activeSelf());
    EXPECT_TRUE(m->FalseToTrueBut->activeSelf());
    EXPECT_TRUE(m->ChangeRecord->activeSelf());
    EXPECT_EQ(m->GetMascot.sm_code, "m001");
    const auto& events = platform::Services::current().analytics.events();
    // back() on an empty list would be undefined, so the list is checked first. The opening must
    // be the latest event and carry no parameters.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "點擊主舞台");
    EXPECT_TRUE(events.back().parameters.empty());
    close();

    HubContext::member().mbr_gift2_order2 = 0;
    struct Fit {
        float ratio, scale;
    } fits[] = {{1.9f, 1}, {2.0f, 0.9f}, {2.1f, 1}, {2.2f, 0.85f}};
    // The heart's scale does not simply fall as the screen gets wider: 2.0 gives 0.9, 2.1 is back
    // at 1 and 2.2 gives 0.85. These are separate ranges, so one formula over the ratio would
    // break the middle case.
    for (const Fit& f : fits) {
        earth_sql::Aspectratio = f.ratio;
        m = open();
        EXPECT_FLOAT_EQ(m->ui_hart_club->transform()->localScale().x, f.scale) << f.ratio;
        EXPECT_FALSE(m->FalseToTrueBut->activeSelf());
        close();
    }
}

// The panel is created directly by its resource path instead of by a tap. It must still end up
// with the farm panel's name, since other code and these tests look it up by that name.
TEST_F(Stage, TheVillageVariantIsTheSameStage) {
    load();
    engine::GameObject* root = earth_sql::InsUI("ui/VL_find_nubuV2");
    ASSERT_TRUE(root);
    play(1);
    EXPECT_EQ(root->name(), "find_nubuV2(Clone)") << "found by the same name wherever it came from";
    NuruStage_manager* m = NuruStage_manager::NewSript.get();
    ASSERT_TRUE(m);
    // The controller sits on a child directly under the panel's root, as it does in the farm's
    // variant.
    EXPECT_EQ(m->gameObject()->transform()->parent()->gameObject(), root);
    EXPECT_TRUE(m->Nuru_Info && m->Nuru_Eat && m->Nuru_HooToon && m->Nuru_FalseToTrue);
    EXPECT_FALSE(m->heart_text->text.empty());
}

// With no farm creature in the scene, the mood has to come from the stored local info, and the
// stage has to open without the objects that the other tests reach through the tap.
TEST_F(Stage, InTheVillageTheStageReadsTheStoredMoodAndDropsItsBackgrounds) {
    LocalInfo info = earth_sql::LoadLoacalInfo();
    info.NubuMood = Nubu_Mood::Cry;
    info.OutColdTime = LocalInfo::timeText(DeviceTime::addMinutes(HubContext::now(), 5));
    // Mood and cool-down are stored before the scene loads, so they are in place when the stage
    // first reads them.
    earth_sql::ChangeLocalInfo(info);
    intimacy("45");
    ASSERT_TRUE(eng.scenes().loadNow("NuTribe"));
    play(1);
    // Confirms the premise: if a farm creature were here, the stage could take its mood from that
    // one.
    ASSERT_FALSE(engine::GameObject::find("s_elf"));
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    // The stage's interface needs a canvas of this name, and one is added only if the scene has
    // not brought its own.
    if (!canvas) engine::GameObject::createRect("main_canvas");
    ASSERT_TRUE(earth_sql::InsUI("ui/VL_find_nubuV2"));
    play(1);
    NuruStage_manager* m = NuruStage_manager::NewSript.get();
    ASSERT_TRUE(m);
    // Intimacy 45 with the stored sadness gives the third sad face, by the same bands as on the
    // farm.
    EXPECT_EQ(m->NuruObj->getComponent<engine::Animator>()->currentStateName(), "哭3");
    EXPECT_EQ(m->MoodText->text, "努嚕現在很難過，請      分鐘後再按");
    EXPECT_TRUE(m->NuruObj->activeSelf()) << "no errand stored";
    m->but_ui_property();
    // The tab waits until the creature has eased to its small pose, so 40 frames pass before it is
    // checked.
    play(40);
    ASSERT_TRUE(m->Nuru_Info->activeSelf());
    EXPECT_FALSE(stage()->transform()->child(0)->gameObject()->getComponent<engine::Image>()->enabled());
    EXPECT_FALSE(m->NuruBackground->getComponent<engine::Image>()->enabled());
    EXPECT_EQ(earth_sql::LoadLoacalInfo().NubuMood, Nubu_Mood::Cry) << "the stored mood is left as it is";
}

// The creature is dead because its mm_hp is 0 before the scene loads. Both parts of the grave
// replace the creature and its talk in the big layout; choosing a tab then moves the stone and
// swaps its interface for the revival time.
TEST_F(Stage, TheGraveShowsForADeadCreatureAndEasesIntoTheSmallLayout) {
    earth_sql::pubMemberMascot.front().mm_hp = Decimal::fromInt(0);
    load();
    NuruStage_manager* m = open();
    EXPECT_TRUE(m->nubu_tombstone->activeSelf());
    EXPECT_TRUE(m->ui_tombstone->activeSelf());
    EXPECT_FALSE(m->NuruObj->activeSelf());
    EXPECT_FALSE(text("Canvas/nubu_talk_main")->enabled());
    EXPECT_FALSE(m->nubuTalkOutside->getComponent<engine::Text>()->enabled());
    EXPECT_FALSE(m->ui_reliveTime->activeSelf()) << "only in the small layout";
    m->but_ui_belly();
    play(60);
    // Position and scale ease together, and after 60 frames both must be within 0.01 of the small
    // layout's values.
    EXPECT_LT(engine::Vector3::distance(m->nubu_tombstone->transform()->localPosition(), {0, 126, 0}), 0.01f);
    EXPECT_LT(engine::Vector3::distance(m->nubu_tombstone->transform()->localScale(), {38, 38, 38}), 0.01f);
    EXPECT_FALSE(m->ui_tombstone->activeSelf());
    EXPECT_TRUE(m->ui_reliveTime->activeSelf());
    EXPECT_TRUE(m->Nuru_Eat->activeSelf());
}

// The errand is set on the farm creature's own component, and the stage reads it when it opens.
// The second half ends the errand and opens again, so the tag must depend on the current state and
// not on the earlier opening.
TEST_F(Stage, ACreatureOnAnOutingLeavesItsTag) {
    load();
    auto* errands = engine::GameObject::find("elf_v7_3d")->getComponent<nubu_go_out_manager>();
    errands->HaveMission_ = true;
    errands->mission = 1;
    // 3600 + 300 + 3 seconds make 1 hour, 5 minutes and 3 seconds, the time that the tag's second
    // line has to spell out.
    errands->back_time = HubContext::now() + std::chrono::seconds(3600 + 5 * 60 + 3);
    NuruStage_manager* m = open();
    EXPECT_FALSE(m->NuruObj->activeSelf());
    ASSERT_TRUE(m->ui_out_tag->activeSelf());
    // The tag's picture and its text lines have their own enabled flags, so an active object alone
    // would not prove that they can be seen.
    EXPECT_TRUE(m->ui_out_tag->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(text("out_tag/bone_18/tag/texts/line_0")->enabled());
    EXPECT_TRUE(text("out_tag/bone_18/tag/texts/line_1")->enabled());
    play(2);
    EXPECT_EQ(m->ui_out_tag->getComponent<engine::Animator>()->currentStateName(), "go");
    // The tag's second line counts down to the return.
    EXPECT_EQ(text("out_tag/bone_18/tag/texts/line_1")->text, "出去找水，約1小時5分3秒回來");
    close();

    errands->HaveMission_ = false;
    m = open();
    EXPECT_TRUE(m->NuruObj->activeSelf());
    EXPECT_FALSE(m->ui_out_tag->activeSelf());
    EXPECT_FALSE(text("out_tag/bone_18/tag/texts/line_0")->enabled());
}

// The interaction tab's button wears the exchange picture for members whose flag is 0 or 1.
TEST_F(Stage, TheHooToonTabButtonFollowsTheMembersExchangeFlag) {
    load();
    const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& [flag, picture] : cases) {
        SCOPED_TRACE(flag);
        // The flag is set before the stage opens, and each round closes the panel so that the next
        // flag is read afresh.
        HubContext::member().mbr_gift2_order2 = flag;
        open();
        const engine::Image* button = image("ui_hotoon");
        ASSERT_NE(button, nullptr);
        // A button without a sprite counts as an empty path, so flag 2 expects no special picture
        // at all.
        EXPECT_EQ(button->sprite ? button->sprite->path : "", picture ? "ui/gift_box" : "");
        close();
    }
}

// The wash is 72.7 or so from its small place at the start. At 0.7 per frame it takes about 15
// frames to come within 0.4, and the tab must appear at that point, neither at once nor late.
TEST_F(Stage, ATabShowsOnceTheWashHasEasedToItsSmallPlace) {
    load();
    // The wash has to be there before the stage's first frame, which is when the controller picks
    // it up as washobj.
    NuruStage_manager* m = open(true);
    engine::GameObject* wash = engine::GameObject::find("nubu_wash");
    ASSERT_EQ(m->washobj.get(), wash);
    EXPECT_EQ(wash->transform()->localPosition(), (engine::Vector3{14.363f, 48.3f, 0}));
    EXPECT_FALSE(m->NuruObj->activeSelf()) << "the wash stands in for the creature";
    EXPECT_TRUE(m->ui_hart_club->activeSelf());
    EXPECT_EQ(m->ui_hart_club->transform()->localPosition(), (engine::Vector3{0, -60, 0}));

    m->but_ui_property();
    EXPECT_EQ(m->Nubu, NuruStage_manager::NubuMode::Small);
    int frames = 0;
    // The limit of 200 frames ends the loop if the tab never appears; the assertion after it then
    // reports that.
    while (!m->Nuru_Info->activeSelf() && frames < 200) {
        // The distance is taken before the frame runs. One step of easing leaves 0.7 of it, so if
        // the tab is still hidden afterwards, d * 0.7 must be 0.4 or more. With d = 0.5 the rest
        // would be 0.35 and the tab should already be showing.
        const float d = engine::Vector3::distance(wash->transform()->localPosition(), {12, 121, 0});
        play(1);
        ++frames;
        if (!m->Nuru_Info->activeSelf()) {
            EXPECT_GE(d * 0.7f, 0.4f) << "hidden while still on its way";
        }
    }
    ASSERT_TRUE(m->Nuru_Info->activeSelf());
    EXPECT_GT(frames, 10);
    EXPECT_LT(engine::Vector3::distance(wash->transform()->localPosition(), {12, 121, 0}), 0.4f);
    EXPECT_TRUE(m->UI_BackGround->activeSelf());
    EXPECT_FALSE(m->ui_hart_club->activeSelf());
    EXPECT_TRUE(image("heart_club/heartAdd")->enabled());
    EXPECT_FALSE(text("Canvas/nubu_talk_main")->enabled());

    // The small layout is already reached, so changing tabs needs no new wait, and the tab shown
    // before is hidden in the same call.
    m->but_ui_hotoon();
    EXPECT_TRUE(m->Nuru_HooToon->activeSelf()) << "the interaction tab shows at once";
    EXPECT_FALSE(m->Nuru_Info->activeSelf());
    // One more frame checks that the per-frame code does not hide the new tab again.
    play(1);
    EXPECT_TRUE(m->Nuru_HooToon->activeSelf());
}

// The same wait as with the wash, but here the creature's FindNubuBossMove does the easing and the
// stage goes by the distance it reports.
TEST_F(Stage, ATabShowsOnceTheCreatureHasEasedToItsSmallPose) {
    load();
    NuruStage_manager* m = open();
    auto* move = m->NuruObj->getComponent<FindNubuBossMove>();
    ASSERT_TRUE(move);
    m->but_ui_belly();
    int frames = 0;
    for (; frames < 100 && !m->Nuru_Eat->activeSelf(); ++frames) {
        // Background and tab come together, so as long as the tab is hidden the background must be
        // hidden too.
        EXPECT_FALSE(m->UI_BackGround->activeSelf());
        play(1);
    }
    ASSERT_TRUE(m->Nuru_Eat->activeSelf());
    EXPECT_GT(frames, 10);
    // The tab does not wait for the movement to end: GoMove is still set, and the creature covers
    // the last stretch under the open tab.
    EXPECT_TRUE(move->GoMove);
    EXPECT_LT(move->dis, 0.4f);
    // The reported distance is checked against the real positions, so an outdated dis would not
    // pass.
    EXPECT_LT(engine::Vector3::distance(m->NuruObj->transform()->localPosition(), move->LocalPos), 0.4f);
    EXPECT_TRUE(m->UI_BackGround->activeSelf());
    EXPECT_TRUE(m->NuruBackground->activeSelf());
}

// The record and intimae take the new value at once, while the bar and its text follow slowly.
// Code that needs the intimacy must therefore not take it from the bar. 85 + 30 would be 115 and
// is held at 100.
TEST_F(Stage, TheHeartRisesTenPointsASecondToTheNewIntimacy) {
    load();
    intimacy("85");
    NuruStage_manager* m = open();
    m->init_go_(30);
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_intimate, Decimal::fromInt(100)) << "at most 100";
    EXPECT_FLOAT_EQ(m->intimae, 100);
    play(29);
    EXPECT_FLOAT_EQ(m->img->fillAmount, 0.85f) << "half a second before it moves";
    EXPECT_FALSE(m->heart_parti->activeSelf());
    // 29 + 61 = 90 frames are 1.5 seconds: half a second of waiting and one second of rising, so
    // the bar stands at 85 + 10 = 95.
    play(61);
    EXPECT_TRUE(m->heart_parti->activeSelf());
    EXPECT_NEAR(m->img->fillAmount, 0.95f, 0.003f);
    EXPECT_EQ(m->heart_text->text, "95%");
    // The text changes size while the heart rises and has to return to 0.2125 once it stops.
    EXPECT_NE(m->heart_text->transform()->localScale().x, 0.2125f);
    // The last five points take 30 frames, so 35 reach the end with a few to spare.
    play(35);
    EXPECT_NEAR(m->img->fillAmount, 1.0f, 0.002f);
    EXPECT_EQ(m->heart_text->text, "100%");
    EXPECT_FLOAT_EQ(m->heart_text->transform()->localScale().x, 0.2125f);
    EXPECT_TRUE(m->heart_text_effect->isPlaying());

    close();
    intimacy("50");
    m = open();
    m->init_go_(12.5f);
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_intimate.toString(), "62.50");
    // 30 frames of waiting, then 72 + 5 = 77 of rising. The 12.5 points need 75 at six frames a
    // point, so the bar has just arrived and must not run past the target.
    play(30 + 60 * 12 / 10 + 5);
    EXPECT_NEAR(m->img->fillAmount, 0.625f, 0.003f) << "it stops at the new value";
    // After a rise the text shows whole percent, so 62.5 reads 63%, unlike the text at opening,
    // which keeps the decimal.
    EXPECT_EQ(m->heart_text->text, "63%");
}

// Closing has three steps, called here one at a time: check_music marks the panel as closing,
// NubuBackScenes gives the farm its creature and sound back, and desThis takes the stage down.
TEST_F(Stage, ClosingPutsTheFarmCreatureBackStepByStep) {
    resting(Nubu_Status::SitDown, 30);
    load();
    // Confirms that the sitting state survived the loading, as the sprites checked below depend on
    // it.
    ASSERT_EQ(ai->NubuStatus, Nubu_Status::SitDown);
    NuruStage_manager* m = open();
    ASSERT_FALSE(ai->TSitSPrite->enabled());
    // The panel is held by pointer because it gets another name while it closes, after which
    // stage() no longer finds it.
    engine::GameObject* root = stage();
    auto* check = root->getComponent<find_nubu_check>();

    m->check_music();
    EXPECT_TRUE(check->close);
    m->NubuBackScenes();
    EXPECT_FLOAT_EQ(engine::Camera::main()->getComponent<engine::AudioSource>()->volume, 0.5f);
    EXPECT_FALSE(ai->UIFindNubu);
    EXPECT_TRUE(ai->TSitSPrite->enabled());
    EXPECT_FALSE(engine::GameObject::find("elf_v7_3d")->getComponent<engine::SpriteRenderer>()->enabled())
        << "a sitting creature shows its sit sprite only";
    m->desThis();
    play(1);
    EXPECT_FALSE(NuruStage_manager::NewSript) << "the controller is gone at once";
    EXPECT_FALSE(root->transform()->find("find_nubu_manager"));
    EXPECT_TRUE(engine::GameObject::find("UI_Status")) << "the status bar is back";
    // The new name frees the old one at once: a stage opened during the next second and a half
    // cannot be mixed up with the panel that is going away.
    EXPECT_EQ(root->name(), "des_in_3_time");
    // 1.5 seconds are 90 frames; together with the one above, 96 have passed.
    play(95);
    EXPECT_FALSE(stage()) << "the panel goes 1.5 s later";
    EXPECT_FALSE(engine::GameObject::find("des_in_3_time"));
}

// At most one of three sprites may show: the plain one, the sitting one or the sleeping one. A
// creature about to set off shows none, although its rest state would call for the plain sprite.
TEST_F(Stage, ClosingShowsTheFarmCreatureAsItRestsUnlessItIsSetOff) {
    load();
    auto* plain = engine::GameObject::find("elf_v7_3d")->getComponent<engine::SpriteRenderer>();
    auto* errands = engine::GameObject::find("elf_v7_3d")->getComponent<nubu_go_out_manager>();
    struct Case {
        Nubu_Status rest;
        bool settingOff;
        engine::SpriteRenderer* shown;
    } cases[] = {{Nubu_Status::None, false, plain},
                 {Nubu_Status::Sleep, false, ai->TSleepSprite.get()},
                 {Nubu_Status::None, true, nullptr}};
    for (const Case& c : cases) {
        NuruStage_manager* m = open();
        // All three are switched off after the opening, so whatever is enabled later was enabled
        // by NubuBackScenes.
        for (engine::SpriteRenderer* s : {plain, ai->TSitSPrite.get(), ai->TSleepSprite.get()}) s->setEnabled(false);
        ai->NubuStatus = c.rest;
        errands->go_out = c.settingOff;
        m->NubuBackScenes();
        for (engine::SpriteRenderer* s : {plain, ai->TSitSPrite.get(), ai->TSleepSprite.get()})
            EXPECT_EQ(s->enabled(), s == c.shown) << static_cast<int>(c.rest) << c.settingOff;
        EXPECT_FALSE(ai->UIFindNubu);
        // The errand component belongs to the farm and outlives the panel, so its flag is put back
        // by hand.
        errands->go_out = false;
        close();
    }
}

// The panel removes itself only when two things hold: a close was asked for and the slide has
// carried it off. The middle check shows that resting in place without a request does not remove
// it.
TEST_F(Stage, ThePanelGoesOnceItHasSlidOutAfterTheCloseIsAsked) {
    load();
    NuruStage_manager* m = open();
    play(60);
    engine::GameObject* root = stage();
    auto* slide = root->getComponent<lerp_move_ani_public>();
    ASSERT_LT(root->transform()->localPosition().x, 3) << "slid in";
    play(30);
    EXPECT_TRUE(stage()) << "open and not asked to close";
    // The request comes first, then the slide is turned round. Three frames are too few for the
    // way out, so the panel must still exist then.
    m->check_music();
    slide->set_go_move();
    play(3);
    EXPECT_TRUE(stage()) << "still on its way out";
    play(120);
    EXPECT_FALSE(stage());
}

// nubu_back does the whole closing alone: the creature plays its leaving state, heart effect and
// wash go away, and the panel slides out without further calls.
TEST_F(Stage, TheBackButtonEndsTheWashAndLetsThePanelGo) {
    load();
    NuruStage_manager* m = open();
    engine::GameObject::create("nubu_wash", stage()->transform());
    // The effect is switched on and the creature's renderer off beforehand, so that the changes
    // expected below can be seen as changes.
    m->heart_parti->setActive(true);
    m->find_nubu_boss->setEnabled(false);
    m->nubu_back();
    play(2);
    EXPECT_EQ(m->NuruObj->getComponent<engine::Animator>()->currentStateName(), "go");
    EXPECT_FALSE(m->heart_parti->activeSelf());
    EXPECT_FALSE(engine::GameObject::find("nubu_wash"));
    EXPECT_FALSE(m->find_nubu_boss->enabled());
    // 2 + 30 = 32 frames are just over half a second, which separates this check from the one
    // after two frames.
    play(30);
    EXPECT_TRUE(m->find_nubu_boss->enabled()) << "the creature comes back half a second later";
    play(70);
    EXPECT_FALSE(stage());
}

// The pop-up can be opened by a click on the title or by ButNuruStyle, and both ways must share
// the rule of one at a time.
TEST_F(Stage, ThePersonalityPopUpTellsTheKindOnceAtATime) {
    load();
    NuruStage_manager* m = open();
    play(1);
    auto* title = part("title")->getComponent<UpTitle>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->StyleName->text, "努嚕小任性");
    engine::PointerEventData click;
    // The click goes through the event trigger of the title, so the wiring from picture to pop-up
    // is tested too.
    title->NuruStatus->onPointer(engine::EventTriggerType::PointerClick, click);
    engine::GameObject* pop = engine::GameObject::find("nuru_detailed(Clone)");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->transform()->parent()->gameObject()->name(), "main_canvas");
    EXPECT_EQ(pop->transform()->find("Content")->gameObject()->getComponent<engine::Text>()->text,
              "想做什麼就做什麼，被冷落就會鬧脾氣。");
    m->ButNuruStyle();
    play(1);
    // The children are counted because a lookup by name returns a single object and would not
    // reveal a second copy.
    int copies = 0;
    for (engine::Transform* child : engine::GameObject::find("main_canvas")->transform()->children())
        copies += child->gameObject()->name() == "nuru_detailed(Clone)";
    EXPECT_EQ(copies, 1);
    // Removed at once, so the call that follows no longer meets the old pop-up and has to build
    // another.
    eng.destroyImmediate(pop);
    m->ButNuruStyle();
    EXPECT_TRUE(engine::GameObject::find("nuru_detailed(Clone)")) << "a new one once the first is gone";
}

// Sleep goes before mood: the sleeping, angry creature gets the sleep sentence. With neither rest
// nor mood a general sentence stands in, and a time one minute in the past gives an empty text.
TEST_F(Stage, TheCoolDownSentenceNamesTheCreaturesStateWhileItRuns) {
    struct Case {
        Nubu_Status rest;
        Nubu_Mood mood;
        double minutesLeft;
        const char* sentence;
    } cases[] = {
        {Nubu_Status::None, Nubu_Mood::Angly, 5, "努嚕現在很生氣，請      分鐘後再按"},
        {Nubu_Status::None, Nubu_Mood::Cry, 5, "努嚕現在很難過，請      分鐘後再按"},
        {Nubu_Status::None, Nubu_Mood::None, 5, "努嚕現在情緒不穩定，請      分鐘後再按"},
        {Nubu_Status::Sleep, Nubu_Mood::Angly, 5, "努嚕現在想睡覺，請      分鐘後再按"},
        {Nubu_Status::None, Nubu_Mood::Angly, -1, ""},
    };
    load();
    for (const Case& c : cases) {
        // The stored info is loaded, changed in one field and written back, so the other stored
        // values keep what they had.
        LocalInfo info = earth_sql::LoadLoacalInfo();
        info.OutColdTime = LocalInfo::timeText(DeviceTime::addMinutes(HubContext::now(), c.minutesLeft));
        earth_sql::ChangeLocalInfo(info);
        ai->NubuStatus = c.rest;
        ai->NowNubuMood = c.mood;
        NuruStage_manager* m = open();
        EXPECT_EQ(m->MoodText->text, c.sentence) << c.minutesLeft;
        // The time went through text and back, so the comparison works on whole seconds and relies
        // on now() giving the same time here as when it was stored.
        EXPECT_EQ(m->ColdTime, DeviceTime::addMinutes(HubContext::now(), c.minutesLeft)) << "read back to the second";
        close();
    }
}

// Halves round to the even neighbour for hp and strength: 50.5 becomes 50% and 51.5 becomes 52%.
// Intimacy is not rounded here but loses its trailing zero, so 57.50 reads 57.5%.
TEST_F(Stage, TheTabsShowTheRecordInTheirOwnRounding) {
    // The reference is used to the end of the test, so the creature list must not be refilled in
    // between.
    Member_Mascot& c = earth_sql::pubMemberMascot.front();
    c.mm_capacity = 100;
    Decimal::parse("57.50", c.mm_intimate);
    Decimal::parse("50.5", c.mm_hp);
    Decimal::parse("51.5", c.mm_str);
    c.mm_vit = 40;
    // The dead entry's 20 must not count: the fill is 37 of 100, while counting both would give
    // 57.
    Member_Harvest living, dead;
    living.mh_count = 37;
    dead.mh_count = 20;
    dead.mh_dead = 1;
    earth_sql::pubMemberHarvest = {living, dead};
    load();
    NuruStage_manager* m = open();
    m->but_ui_property();
    play(30);  // the creature eases to its small pose first
    EXPECT_EQ(text("interface_Club/Nuru_Info/%/intimate")->text, "57.5%");
    EXPECT_FLOAT_EQ(image("interface_Club/Nuru_Info/Strip_Img/intimate/img")->fillAmount, 0.575f);
    EXPECT_EQ(text("interface_Club/Nuru_Info/%/Hp")->text, "50%");
    EXPECT_EQ(text("interface_Club/Nuru_Info/%/Str")->text, "52%");
    EXPECT_EQ(text("interface_Club/Nuru_Info/%/Vit")->text, "40%");
    EXPECT_EQ(text("interface_Club/Nuru_Info/Bellysize/%_Bellysize")->text, "100 / 37") << "capacity first";
    EXPECT_FLOAT_EQ(image("interface_Club/Nuru_Info/Bellysize/img/img")->fillAmount, 0.37f);

    m->but_ui_belly();
    play(30);  // the creature eases to its small pose first
    EXPECT_EQ(text("interface_Club/Nuru_Eat/Hp/%_Hp")->text, "50%");
    EXPECT_EQ(text("interface_Club/Nuru_Eat/Str/%_Str")->text, "52%");
    // The record changes while the tab is open and the text must follow in the next frame, so the
    // tab keeps reading it and does not only read once when shown.
    Decimal::parse("100", c.mm_intimate);
    play(1);
    EXPECT_EQ(text("interface_Club/Nuru_Eat/intimate/%_intimate")->text, "100%");

    // A capacity of zero must not be used as a divisor; the bar is expected to be empty although
    // 37 are held.
    c.mm_capacity = 0;
    m->but_ui_FalseToTrue();
    play(30);  // the creature eases to its small pose first
    EXPECT_EQ(text("interface_Club/Nuru_FalseToTrue/Bellysize/%_Bellysize")->text, "0 / 37");
    EXPECT_FLOAT_EQ(image("interface_Club/Nuru_FalseToTrue/Bellysize/img/img")->fillAmount, 0) << "no capacity";
}

// The strip may lie between max_X on the left and its resting x on the right. Outside that range
// it loses three tenths of the overshoot per frame, and inside it is left alone.
TEST_F(Stage, TheExchangeStripSpringsBackInsideItsLimits) {
    load();
    NuruStage_manager* m = open();
    m->but_ui_FalseToTrue();
    play(30);  // the creature eases to its small pose first
    auto* tab = m->Nuru_FalseToTrue->getComponent<Nuru_FalseToTrue>();
    engine::Transform* strip = tab->propUI->transform();
    const engine::Vector3 rest = tab->OLocalPos;
    EXPECT_FLOAT_EQ(tab->max_X, rest.x) << "no fruit: nothing to scroll";
    // 100 too far right: one frame leaves 70, and 40 more leave far less than the 0.01 allowed.
    strip->setLocalPosition(rest + engine::Vector3{100, 0, 0});
    play(1);
    EXPECT_NEAR(strip->localPosition().x, rest.x + 70, 1e-3f);
    play(40);
    EXPECT_NEAR(strip->localPosition().x, rest.x, 0.01f);

    // The left limit is moved by hand to imitate a longer strip. At -240 it is 100 beyond -140, so
    // the first frame brings it to -210.
    tab->max_X = rest.x - 140;
    strip->setLocalPosition(rest - engine::Vector3{240, 0, 0});
    play(1);
    EXPECT_NEAR(strip->localPosition().x, rest.x - 210, 1e-3f);
    play(40);
    EXPECT_NEAR(strip->localPosition().x, rest.x - 140, 0.01f);
    // -60 lies between -140 and 0, so no spring may act on it, not even a slow pull towards the
    // resting place.
    strip->setLocalPosition(rest - engine::Vector3{60, 0, 0});
    play(5);
    EXPECT_FLOAT_EQ(strip->localPosition().x, rest.x - 60) << "inside the limits it stays";
}

}  // namespace
}  // namespace creaturetest
