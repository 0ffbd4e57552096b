// The small components of the creature stage: the title bar, the stage creature's move to its
// small pose, the rising heart, the outside talk text, the music item's drag copy and its way
// to the music panel, and the music panel's hand-over to music mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "StageFixture.h"
#include "creature/FindNubuBossMove.h"
#include "creature/UpTitle.h"
#include "creature/music_drag.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/nubu_talk_judge.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"
#include "ui/ports/ui_prop_manageerPort.h"
#include "model/Member_Mascot_Event.h"
#include "state/DeviceTime.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"
#include "ui/ports/RayCastCheckPort.h"

namespace creaturetest {
namespace {

class Satellites : public StageTest {
protected:
    // TEST_F builds its fixture without arguments, so the scene needs a default value.
    explicit Satellites(const char* scene = nullptr) : StageTest(scene) {}
};

// Puts a title bar on a stage whose panel is already slid in, so that closing can be seen as
// go_move falling to false. maskCloses counts the calls to the village mask.
class TitleBar : public StageTest {
protected:
    explicit TitleBar(const char* scene = "Scene_3") : StageTest(scene) {
        // GetClose is shared by the whole program and captures this fixture, so the destructor
        // must clear it; a later call would otherwise reach a destroyed object.
        RayCastCheckPort::GetClose = [this] { ++maskCloses; };
        slide = root->addComponent<lerp_move_ani_public>();
        slide->o_localpos = {360, 0, 0};
        slide->move_obj = root;
        slide->go_move = true;
        // The kind's name and character are set before the step below, as the bar has filled its
        // texts from them by the end of that frame.
        stage->GetMascot.sm_name = "努嚕甲";
        stage->GetMascot.sm_style = "任性";
        engine::GameObject* bar = engine::GameObject::createRect("title", root->transform());
        title = bar->addComponent<UpTitle>();
        title->Close = engine::GameObject::createRect("Close", bar->transform())->addComponent<engine::EventTrigger>();
        title->NuruStatus =
            engine::GameObject::createRect("NuruStatus", bar->transform())->addComponent<engine::EventTrigger>();
        title->StyleName = engine::GameObject::createRect("StyleName", bar->transform())->addComponent<engine::Text>();
        title->StyleText = engine::GameObject::createRect("StyleText", bar->transform())->addComponent<engine::Text>();
        eng.step(1, kFrame);
    }
    ~TitleBar() override { RayCastCheckPort::GetClose = nullptr; }
    // Hands the click straight to the trigger, so neither an input system nor a hit test is
    // needed.
    static void click(engine::EventTrigger* trigger) {
        engine::PointerEventData data;
        trigger->onPointer(engine::EventTriggerType::PointerClick, data);
    }
    lerp_move_ani_public* slide = nullptr;
    UpTitle* title = nullptr;
    int maskCloses = 0;
};

// The scene has to be known when the base fixture is built, so a test in another scene needs its
// own fixture class.
class VillageTitleBar : public TitleBar {
protected:
    VillageTitleBar() : TitleBar("NuTribe") {}
};

TEST_F(TitleBar, ShowsTheKindAndClosesTheStageWithoutSavingMusic) {
    EXPECT_EQ(title->StyleName->text, "努嚕甲");
    EXPECT_EQ(title->StyleText->text, "性格: 任性  ▶");
    stage->music();
    frames(7.05);
    const int uploads = link.mascotUploads;
    // A Ref turns false once its object is gone. It is taken before the click because the
    // controller doesn't outlive the next frame.
    const engine::Ref<NuruStage_manager> controller = stage;
    click(title->Close.get());
    // No frame has run since the click, so music must end inside the click handler, before the
    // controller is removed.
    EXPECT_FALSE(stage->lis_music_) << "music ends";
    EXPECT_EQ(link.mascotUploads, uploads) << "unsaved";
    eng.step(1, kFrame);
    EXPECT_FALSE(controller) << "the controller goes at once";
    EXPECT_TRUE(root->getComponent<find_nubu_check>()->close);
    EXPECT_FALSE(slide->go_move) << "the panel slides out";
    EXPECT_EQ(maskCloses, 0) << "a farm map has no village mask";
}

TEST_F(VillageTitleBar, ClosingInTheVillageAlsoTurnsItsScreenMaskOff) {
    click(title->Close.get());
    EXPECT_EQ(maskCloses, 1);
}

// Each frame covers 30% of the remaining way, in position and scale alike. The first one moves y
// from 123 by 18.9 to 104.1 and scale from 320 by 36 to 284.
TEST_F(Satellites, TheStageCreatureEasesToItsSmallPoseOnceSwitchedOn) {
    engine::GameObject* figure = engine::GameObject::create("figure", root->transform());
    figure->transform()->setLocalPosition({0, 123, 0});
    figure->transform()->setLocalScale({320, 320, 1});
    auto* move = figure->addComponent<FindNubuBossMove>();
    move->LocalPos = {0, 60, 0};
    move->Scale = {200, 200, 1};
    frames(0.5);
    // The distance, 123 - 60 = 63, is measured even while GoMove is off; only the movement waits
    // for the switch.
    EXPECT_FLOAT_EQ(move->dis, 63);
    EXPECT_EQ(figure->transform()->localPosition(), engine::Vector3(0, 123, 0)) << "still until switched on";
    move->GoMove = true;
    eng.step(1, kFrame);
    EXPECT_FLOAT_EQ(move->dis, 63) << "the distance before the frame's move";
    EXPECT_NEAR(figure->transform()->localPosition().y, 123 - 63 * 0.3f, 1e-3);
    EXPECT_NEAR(figure->transform()->localScale().x, 320 - 120 * 0.3f, 1e-3);
    int n = 1;
    // Frame n reads 63 * 0.7^(n-1): about 0.43 in frame 15 and 0.30 in frame 16, the first below
    // 0.4. The bound of 100 keeps a figure that never arrives from hanging the test.
    while (move->dis >= 0.4f && n < 100) {
        eng.step(1, kFrame);
        ++n;
    }
    EXPECT_EQ(n, 16) << "0.7^15 of 63 is below 0.4, read the frame after";
}

TEST_F(Satellites, AHeartDriftsUpAndSidewaysAndFadesInTwoSeconds) {
    auto prefab = engine::Resources::load<engine::Prefab>("obj/heart");
    ASSERT_TRUE(prefab);
    // The sideways drift is checked against a limit and not a fixed value, so several hearts are
    // tried. Each must be gone before the next, since they are looked up by the same name.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* heart = engine::instantiate(*prefab, root->transform());
        const engine::Vector3 from = heart->transform()->position();
        eng.step(1, kFrame);
        // Measured from the position after the first frame, so the move below covers exactly the
        // one second that follows.
        const engine::Vector3 first = heart->transform()->position();
        frames(1);
        const engine::Vector3 moved = heart->transform()->position() - first;
        EXPECT_NEAR(moved.y, 0.7, 1e-3);
        EXPECT_LE(std::abs(moved.x), 1.0f + 1e-4f);
        // Alpha falls by 0.5 a second. The first frame has already faded the heart a little, hence
        // the extra kFrame in the expected value.
        EXPECT_NEAR(heart->getComponent<engine::SpriteRenderer>()->color.a, 1 - 0.5 * (1 + kFrame), 1e-3);
        (void)from;
        // Brings the heart's age to one frame past 1.95 s, still short of the 2 s at which alpha
        // reaches 0; the next 0.1 s crosses it.
        frames(0.95);
        EXPECT_TRUE(engine::GameObject::find("heart(Clone)"));
        frames(0.1);
        EXPECT_FALSE(engine::GameObject::find("heart(Clone)")) << "gone once transparent";
    }
}

// A visible tag or an hp of 0 hides the text. With a hidden tag, or none assigned, a living
// creature's text is shown.
TEST_F(Satellites, TheOutsideTalkShowsOnlyForACreatureAtHomeAndAlive) {
    struct Case {
        bool tag, tagShown;
        int hp;
        bool shown;
    } cases[] = {
        {true, true, 100, false}, {true, false, 0, false}, {true, false, 100, true}, {false, false, 100, true}};
    for (const Case& c : cases) {
        creature().mm_hp = Decimal::fromInt(c.hp);
        engine::GameObject* tag = engine::GameObject::create("out_tag", root->transform());
        tag->setActive(c.tagShown);
        engine::GameObject* talk = engine::GameObject::createRect("nubu_talk_outside", root->transform());
        auto* text = talk->addComponent<engine::Text>();
        // Starts as the opposite of the expected result, so the decision always appears as a
        // change and an idle component can't pass.
        text->setEnabled(!c.shown);
        auto* judge = talk->addComponent<nubu_talk_judge>();
        if (c.tag) judge->OutTag = tag;
        frames(0.15);
        EXPECT_EQ(text->enabled(), !c.shown) << "undecided before 0.2 s";
        frames(0.1);
        EXPECT_EQ(text->enabled(), c.shown) << c.tag << c.tagShown << c.hp;
        // Where hp decides, this would reverse the answer: the case with hp 0 gets 100 and the
        // shown cases get 0. The text must still stay as it was.
        creature().mm_hp = Decimal::fromInt(c.shown ? 0 : 100);
        frames(1);
        EXPECT_EQ(text->enabled(), c.shown) << "decided once";
        eng.destroyImmediate(tag);
        eng.destroyImmediate(talk);
    }
}

// The prop bar "ui_prop_manageer" as the music item closes it.
struct PropBar : engine::Component, ui_prop_manageerPort {
    // Counts the calls and moves nothing, so a test can tell one toggle from two, which on a real
    // bar would cancel out.
    int toggles = 0;
    void open_prop() override { ++toggles; }
};

// Builds a music item with an icon and three siblings, plus a prop bar holding the bag window. The
// icon carries the component, while the siblings show which parts a drag copy keeps.
class MusicItem : public StageTest {
protected:
    MusicItem() {
        sceneParts();
        engine::GameObject* item = engine::GameObject::createRect("music", canvas->transform());
        icon = engine::GameObject::createRect("icon", item->transform())->addComponent<music_drag>();
        for (const char* name : {"count", "name", "frame"}) engine::GameObject::createRect(name, item->transform());
        // Distance from the camera, along the ray through the pointer, at which the drag copy is
        // held; the position checks use the same 12.
        icon->size = 12;
        engine::GameObject* hud = engine::GameObject::createRect("ui_prop_manageer", canvas->transform());
        bar = hud->addComponent<PropBar>();
        bag = engine::GameObject::createRect("UI_prop", hud->transform())->addComponent<lerp_move_ani_public>();
        eng.step(1, kFrame);
    }
    music_drag* icon = nullptr;
    PropBar* bar = nullptr;
    lerp_move_ani_public* bag = nullptr;
};

// Pressing copies the whole item under the icon. In the bag the copy loses only the count; outside
// it the name and frame go too, leaving the icon.
TEST_F(MusicItem, ACopyFollowsTheFingerUntilItIsLifted) {
    for (bool outside : {false, true}) {
        icon->OnOutsideUI = outside;
        icon->musicDown();
        eng.step(1, kFrame);
        engine::GameObject* copy = icon->colon.get();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->transform()->parent(), icon->transform());
        std::string left;
        for (engine::Transform* child : copy->transform()->children()) left += child->gameObject()->name() + " ";
        EXPECT_EQ(left, outside ? "icon " : "icon name frame ") << "the count (and outside the bag the rest) dropped";
        engine::Input::setMouse({200, 300}, true, false, false);
        eng.step(1, kFrame);
        const engine::Ray ray = engine::Camera::main()->screenPointToRay({200, 300});
        const engine::Vector3 at = copy->transform()->position();
        EXPECT_NEAR(at.x, ray.getPoint(12).x, 1e-3);
        EXPECT_NEAR(at.y, ray.getPoint(12).y, 1e-3);
        EXPECT_NEAR(at.z, ray.getPoint(12).z, 1e-3);
        icon->musicUp();
        eng.step(1, kFrame);
        EXPECT_FALSE(icon->colon);
    }
    // A second press before the lift leaves one copy, not two.
    icon->musicDown();
    eng.step(1, kFrame);
    icon->musicDown();
    eng.step(1, kFrame);
    int copies = 0;
    ASSERT_TRUE(icon->colon);
    // Copies are children of the icon and share one name, so counting that name shows whether the
    // second press replaced the first copy or added to it.
    for (engine::Transform* child : icon->transform()->children())
        copies += child->gameObject()->name() == icon->colon->name();
    EXPECT_EQ(copies, 1);
    icon->musicUp();
}

// The bag is toggled only when it is open and the panel really opens. A refusal leaves an open bag
// alone, as the third case shows.
TEST_F(MusicItem, OpensTheMusicPanelClosingAnOpenBagUnlessTheCreatureIsOut) {
    struct Case {
        bool out, bagOpen;
        int toggles;
    } cases[] = {{false, true, 1}, {false, false, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        engine::GameObject* body = nullptr;
        earth_sql::pubMemberMascotEvent.clear();
        if (c.out) {
            Member_Mascot_Event trip;
            // The return time lies an hour ahead, so the trip is still under way when the panel is
            // asked for.
            trip.mme_back_time = DeviceTime::addSeconds(HubContext::now(), 3600);
            earth_sql::pubMemberMascotEvent.push_back(trip);
            body = engine::GameObject::create("elf_v7_3d");
            body->addComponent<engine::SpriteRenderer>();
            body->addComponent<nubu_go_out_manager>();
            eng.step(1, kFrame);
        }
        // The flag alone marks the bag as open or closed; no slide is needed, because the item's
        // decision follows go_move.
        bag->go_move = c.bagOpen;
        message()->text.clear();
        bar->toggles = 0;
        icon->CallMusicInfo();
        EXPECT_EQ(maskOrder(), c.out ? 129 : 400);
        eng.step(1, kFrame);
        engine::GameObject* panel = engine::GameObject::find("canvas_500/music_info(Clone)");
        EXPECT_EQ(panel != nullptr, !c.out);
        EXPECT_EQ(message()->text, c.out ? "無法使用\n努嚕外出中" : "");
        EXPECT_EQ(bar->toggles, c.toggles);
        if (panel) {
            EXPECT_TRUE(panel->getComponent<lerp_move_ani_public>()->go_move);
            eng.destroyImmediate(panel);
        }
        if (body) eng.destroyImmediate(body);
    }
}

// Opening the music panel pushes the stage window aside, and its button must reverse that: panel
// out, stage back in, music on, all before another frame runs. Only the panel's removal comes
// later.
TEST_F(MusicItem, TheMusicPanelHandsTheOpenStageOverToMusicMode) {
    // The stage's window, open on the window stack; the music panel slides it away while it shows.
    auto* stageWindow =
        engine::GameObject::createRect("stage_window", canvas->transform())->addComponent<lerp_move_ani_public>();
    stageWindow->o_localpos = {360, 0, 0};
    stageWindow->move_obj = stageWindow->gameObject();
    stageWindow->speed = 0.3f;
    // Opened through set_go_move and not by setting the flag, because the window must be on the
    // stack for the music panel to slide it away and bring it back.
    stageWindow->set_go_move();
    frames(0.5);
    auto prefab = engine::Resources::load<engine::Prefab>("ui/music_info");
    ASSERT_TRUE(prefab);
    engine::GameObject* panel = engine::instantiate(*prefab, engine::GameObject::find("canvas_500")->transform());
    auto* window = panel->getComponent<lerp_move_ani_public>();
    window->set_go_move();
    frames(0.5);
    ASSERT_FALSE(stageWindow->go_move);
    panel->transform()->find("buttons/listen")->gameObject()->getComponent<animation_evnt>()->butMusic();
    EXPECT_EQ(maskOrder(), 129);
    EXPECT_FALSE(window->go_move) << "the panel slides away at once";
    EXPECT_TRUE(stageWindow->go_move) << "and the stage comes back";
    // No frame has passed since the button, so the window must be put in place directly instead of
    // easing in from x = 360.
    EXPECT_EQ(stageWindow->transform()->localPosition().x, 0);
    // The panel has left the stack and the stage's window is the one that remains.
    EXPECT_EQ(save_last_ui::lv, 1);
    EXPECT_TRUE(stage->lis_music_) << "the open stage switches to music at once";
    frames(0.1);
    EXPECT_TRUE(root->transform()->find("nubu_music(Clone)"));
    frames(1.6);
    EXPECT_FALSE(engine::GameObject::find("canvas_500/music_info(Clone)")) << "then the panel goes";
    // music() is a toggle, so a second call during these 1.7 s would switch the mode off again;
    // this check would catch it.
    EXPECT_TRUE(stage->lis_music_) << "switched once, not back off";
}

}  // namespace
}  // namespace creaturetest
