// The creature stage of "tpe_1" as a player meets it: the title bar names the kind, a finger
// moving over the creature strokes it, the interaction tab's music button opens the music
// panel whose button puts the stage into music mode, and the title bar's close button (and 返回
// with it) ends it without saving and slides the stage away.
#include <gtest/gtest.h>

#include <string>

#include "CreatureSceneFixture.h"
#include "creature/NubuStroke.h"
#include "creature/NuruStage_manager.h"
#include "creature/TouchAddintiCry.h"
#include "creature/UpTitle.h"
#include "creature/s_elf_touch.h"
#include "engine/draw/DrawSystem.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot_Event.h"
#include "state/FloatText.h"
#include "state/earth_sql_props.h"
#include "ui/animation_evnt.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

namespace creaturetest {
namespace {

class StageInScene : public CreatureSceneTest {
protected:
    // Drawn off screen at the reference size, so touches find what they point at.
    StageInScene() {
        storePlayer();
        resting(Nubu_Status::None, 0);
        painter = engine::SdlPainter::offscreen(720, 1280);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        eng.addSystem(std::make_unique<engine::InputSystem>());
        eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
    }
    ~StageInScene() override { engine::Text::setDefaultFont(nullptr); }
    static engine::GameObject* part(const char* path) {
        engine::GameObject* root = engine::GameObject::find("find_nubuV2(Clone)");
        engine::Transform* t = root ? root->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static float stored() { return FloatText::toFloat(earth_sql::pubMemberMascot.front().mm_intimate); }
};

TEST_F(StageInScene, StrokingMusicAndTheTitleBarWorkOnTheRealStage) {
    load();
    engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
    play(90);
    NuruStage_manager* stage = NuruStage_manager::NewSript.get();
    ASSERT_TRUE(stage);
    auto* title = part("title")->getComponent<UpTitle>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->StyleName->text, stage->GetMascot.sm_name);
    EXPECT_EQ(title->StyleText->text, "性格: " + stage->GetMascot.sm_style + "  ▶");
    ASSERT_TRUE(part("touch_club/touch_face")->getComponent<TouchAddintiCry>()->find_Nubu);

    // A finger moving over the creature's face for a little over two seconds: four steps.
    const float before = stage->intimae;
    engine::Input::setPointers({{0, {330, 850}}});
    play(1);
    for (int i = 0; i < 135; ++i) {
        engine::Input::setPointers({{0, {330.0f + static_cast<float>(i % 2) * 40, 850}}});
        play(1);
    }
    engine::Input::setPointers({});
    play(1);
    EXPECT_NEAR(stage->intimae, before + 4 * 0.0166f, 1e-4);
    EXPECT_NEAR(stored(), stage->intimae, 1e-4);
    EXPECT_EQ(stage->heart_text->text, creature::twoDecimalsText(stage->intimae) + "%");

    // The character line opens the description, once.
    engine::PointerEventData press;
    title->NuruStatus->onPointer(engine::EventTriggerType::PointerClick, press);
    title->NuruStatus->onPointer(engine::EventTriggerType::PointerClick, press);
    play(1);
    ASSERT_TRUE(stage->NuruStyle);
    EXPECT_EQ(stage->NuruStyle->name(), "nuru_detailed(Clone)");

    // The interaction tab's music button, then the panel's button.
    stage->but_ui_hotoon();
    play(60);
    part("interface_Club/Nuru_HooToon/music")->getComponent<engine::Button>()->onClick.invoke();
    play(30);
    engine::GameObject* panel = engine::GameObject::find("canvas_500/music_info(Clone)");
    ASSERT_TRUE(panel);
    panel->transform()->find("buttons/listen")->gameObject()->getComponent<engine::Button>()->onClick.invoke();
    play(120);
    EXPECT_TRUE(stage->lis_music_);
    EXPECT_TRUE(part("nubu_music(Clone)"));
    play(60 * 8);
    const float played = stage->intimae;
    EXPECT_GE(played, before + 4 * 0.0166f + 2.5f) << "ticks from 5 s after the start";

    engine::PointerEventData click;
    title->Close->onPointer(engine::EventTriggerType::PointerClick, click);
    play(120);
    EXPECT_FALSE(engine::GameObject::find("find_nubuV2(Clone)")) << "slid away and removed";
    EXPECT_FALSE(ai->UIFindNubu) << "the farm creature is back";
    // The farm's needs decay every 10 s rewrites the record with two decimals, a little lower.
    EXPECT_NEAR(stored(), played, 0.02) << "the ticks' gain stays in memory";
}

// 返回 closes the stage as the title bar's close does: the farm is not left under the mask,
// whether the creature comes back onto the field or has just been sent out.
TEST_F(StageInScene, TheBackButtonLeavesTheFarmUndimmed) {
    load();
    for (const bool sentOut : {false, true}) {
        SCOPED_TRACE(sentOut ? "sent out for water" : "at home");
        engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        play(90);
        ASSERT_TRUE(part("back"));
        ASSERT_TRUE(ui::maskImage() && ui::maskImage()->enabled()) << "the stage raised the mask";
        if (sentOut) {
            Member_Mascot_Event trip;
            trip.gu_id = testsupport::guid("eeeeeeee-0000-0000-0000-000000000002");
            trip.mbr_gu_id = testsupport::guid(kMember);
            trip.mme_mission = 1;
            trip.mme_out_time = HubContext::now();
            trip.mme_back_time = DeviceTime::addHours(HubContext::now(), 1);
            earth_sql::pubMemberMascotEvent = {trip};
            play(2);
        }
        part("back")->getComponent<engine::Button>()->onClick.invoke();
        play(150);
        EXPECT_FALSE(engine::GameObject::find("find_nubuV2(Clone)"));
        EXPECT_EQ(save_last_ui::lv, 0);
        EXPECT_FALSE(ui::maskImage()->enabled());
        EXPECT_FALSE(ai->UIFindNubu);
        EXPECT_EQ(shownPictures().empty(), sentOut) << "the creature stands on the field unless it is out";
    }
}

TEST_F(StageInScene, TheMusicPanelOpensTheStageWhenNoneIsOpen) {
    load();
    auto prefab = engine::Resources::load<engine::Prefab>("ui/music_info");
    ASSERT_TRUE(prefab);
    engine::GameObject* panel = engine::instantiate(*prefab, engine::GameObject::find("canvas_500")->transform());
    panel->getComponent<lerp_move_ani_public>()->set_go_move();
    play(30);
    panel->transform()->find("buttons/listen")->gameObject()->getComponent<engine::Button>()->onClick.invoke();
    play(1);
    NuruStage_manager* stage = NuruStage_manager::NewSript.get();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->Nubu, NuruStage_manager::NubuMode::Big);
    play(12);
    EXPECT_EQ(stage->Nubu, NuruStage_manager::NubuMode::Small) << "the status tab 0.2 s after the button";
    EXPECT_FALSE(stage->lis_music_);
    play(100);
    EXPECT_TRUE(stage->lis_music_) << "music 1.8 s after the button";
    play(100);
    EXPECT_FALSE(engine::GameObject::find("canvas_500/music_info(Clone)"));
}

TEST_F(StageInScene, TheWashItemOpensTheStageWithAWashThatEndsAfterFifteenSeconds) {
    load();
    earth_sql_props::use_Prop9(1);
    play(1);
    NuruStage_manager* stage = NuruStage_manager::NewSript.get();
    ASSERT_TRUE(stage);
    engine::GameObject* wash = part("nubu_wash");
    ASSERT_TRUE(wash);
    EXPECT_EQ(stage->washobj.get(), wash);
    EXPECT_EQ(wash->transform()->localPosition(), engine::Vector3(14.363f, 48.3f, 0)) << "placed at the first frame";
    EXPECT_FALSE(stage->NuruObj->activeSelf());
    // The bath clip raises the wash sound as it starts; the next may come 30 s on (the game
    // ships no sound files, so the source itself stays silent here).
    auto* bath = wash->getComponent<animation_evnt>();
    ASSERT_TRUE(bath);
    const double started = engine::Time::time();
    play(2);
    EXPECT_NEAR(bath->wash_time, started + 30, 0.1);
    play(60 * 14);
    EXPECT_TRUE(part("nubu_wash"));
    play(70);
    EXPECT_FALSE(part("nubu_wash"));
    EXPECT_TRUE(stage->NuruObj->activeSelf()) << "the creature comes back";
}

}  // namespace
}  // namespace creaturetest
