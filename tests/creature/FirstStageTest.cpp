// The first stage layout "ui/find_nubu" on "tpe_1", opened from the first status panel: the
// creature is the mood object of its mood and intimacy, the tabs are panels parked off screen
// and moved in, stroking goes through the mood object and keeps each step in the record, and the
// calls other panels make on "find_nubu_manager" reach it.
#include <gtest/gtest.h>

#include <string>

#include "CreatureSceneFixture.h"
#include "creature/NoneMood_AddAni.h"
#include "creature/NuruStage_manager.h"
#include "creature/find_nubu_manager.h"
#include "creature/ui_elf_manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "state/FloatText.h"
#include "ui/ports/NuruStage_managerPort.h"
#include "ui/ports/find_nubu_managerPort.h"

namespace creaturetest {
namespace {

// Opens the first stage layout through the status panel and drives it as a finger or another panel
// would, checking the mood object, the tabs, the stroking and the calls made through ports. The
// constructor stores the player and the resting state, load() then brings up the scene, and open()
// returns the layout's controller. Intimacy lives both in the controller and in the mascot record,
// and the tests compare the two after changes.
class FirstStage : public CreatureSceneTest {
protected:
    FirstStage() {
        earth_sql::AutoSize = 1;
        storePlayer();
        resting(Nubu_Status::None, 30);
    }
    // Opens the status panel and, from its stage button, the first stage layout.
    find_nubu_manager* open() {
        auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_elf");
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns a pointer.
        EXPECT_TRUE(prefab);
        engine::GameObject* status = engine::instantiate(*prefab, engine::GameObject::find("main_canvas")->transform());
        status->transform()->find("UI_elf_manager")->gameObject()->getComponent<ui_elf_manager>()->call_nubu();
        // The lookup below comes after two frames; a missing controller gives nullptr, which
        // callers assert on.
        play(2);
        engine::GameObject* manager = engine::GameObject::find("find_nubu(Clone)/find_nubu_manager");
        return manager ? manager->getComponent<find_nubu_manager>() : nullptr;
    }
    static engine::Vector3 at(const engine::Ref<engine::GameObject>& g) { return g->transform()->localPosition(); }
};

TEST_F(FirstStage, TheCreatureIsTheMoodObjectOfItsMoodAndIntimacy) {
    // Rest, mood and intimacy together pick the picture. Sleep shows a sleeping one even at
    // intimacy 90, where the waking row at 80 with no mood smiles.
    struct Case {
        const char* intimacy;
        Nubu_Status rest;
        Nubu_Mood mood;
        const char* picture;
    } cases[] = {
        {"80", Nubu_Status::None, Nubu_Mood::None, "NuruStage/笑1"},
        {"45", Nubu_Status::None, Nubu_Mood::Angly, "NuruStage/氣3"},
        {"90", Nubu_Status::Sleep, Nubu_Mood::None, "NuruStage/睡3"},
        {"15", Nubu_Status::None, Nubu_Mood::Cry, "NuruStage/哭1"},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Decimal::parse(c.intimacy, earth_sql::pubMemberMascot.front().mm_intimate);
        // Set before open(), since the mood object is expected to be chosen by the time open()
        // returns.
        ai->NubuStatus = c.rest;
        ai->NowNubuMood = c.mood;
        find_nubu_manager* stage = open();
        ASSERT_TRUE(stage);
        engine::GameObject* mood = engine::GameObject::find("find_nubu(Clone)/find_nubu_boss");
        ASSERT_TRUE(mood);
        EXPECT_EQ(stage->SleepObj.get(), mood);
        EXPECT_EQ(mood->getComponent<engine::SpriteRenderer>()->sprite->path, c.picture);
        EXPECT_FLOAT_EQ(mood->transform()->localPosition().y, 150);  // 27 above the template's place
        EXPECT_TRUE(stage->find_nubu_boss->enabled());
        EXPECT_TRUE(ai->UIFindNubu);
        // Destroyed at once: the next pass looks up the same clone names and must not meet this
        // layout.
        eng.destroyImmediate(engine::GameObject::find("find_nubu(Clone)"));
    }
}

TEST_F(FirstStage, TabsAreParkedPanelsAndTheSmallLayoutShowsThemOnArrival) {
    load();
    find_nubu_manager* stage = open();
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->ui_belly->activeSelf());
    stage->but_ui_belly();
    EXPECT_EQ(stage->Nubu, NuruStage_manager::NubuMode::Small);
    // The opened tab has its own resting place, 4 units up, while ui_hotoon rests at zero. Both
    // positions are compared exactly.
    EXPECT_EQ(at(stage->ui_belly), (engine::Vector3{0, 4, 0}));
    for (auto* parked : {&stage->ui_hotoon, &stage->ui_property, &stage->ui_FalseToTrue})
        EXPECT_EQ(at(*parked), (engine::Vector3{-2000, 0, 0}));
    // After two seconds the four tabs are active, the parked ones too; a tab out of use is told by
    // x = -2000, not by being inactive.
    play(120);
    for (auto* tab : {&stage->ui_hotoon, &stage->ui_property, &stage->ui_belly, &stage->ui_FalseToTrue})
        EXPECT_TRUE((*tab)->activeSelf());
    stage->but_ui_hotoon();
    EXPECT_EQ(at(stage->ui_hotoon), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(at(stage->ui_belly), (engine::Vector3{-2000, 0, 0}));
    // Leaving parks the tab that was open and also clears the flag that the hub's creature holds
    // while the layout is up.
    stage->NubuBackScenes();
    EXPECT_EQ(at(stage->ui_hotoon), (engine::Vector3{-2000, 0, 0}));
    EXPECT_FALSE(ai->UIFindNubu);
}

TEST_F(FirstStage, StrokingKeepsEachStepInTheRecord) {
    load();
    find_nubu_manager* stage = open();
    ASSERT_TRUE(stage);
    // The stroke goes through the mood object's own stroking component.
    auto* stroke = stage->SleepObj->getComponentInChildren<NoneMood_AddAni>();
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->find_Nubu.get(), stage);
    stage->dragNubuBoss();
    play(1);
    EXPECT_FLOAT_EQ(stroke->TouchTime, 0) << "a finger outside the creature strokes nothing";
    // Marks the finger as being over the creature. From here the same drag call that did nothing
    // above builds up stroking time.
    stage->EnterImg();
    // The drag is repeated for every frame because the stroke lapses without it. 130 frames are
    // about 2.17 s, so two whole seconds are counted and the third is not reached.
    for (int i = 0; i < 130; ++i) {
        stage->dragNubuBoss();
        play(1);
    }
    EXPECT_NEAR(stage->intimae, 80.0332f, 1e-3);  // two whole seconds of stroking
    EXPECT_NEAR(FloatText::toFloat(earth_sql::pubMemberMascot.front().mm_intimate), stage->intimae, 1e-3);
    EXPECT_EQ(stage->SleepObj->transform()->find("heartpos")->childCount(), 2) << "the hearts rise from heartpos";
    EXPECT_EQ(stage->SleepObj->transform()->find("bone_1")->childCount(), 0);
    auto* mood = stage->SleepObj->getComponent<engine::Animator>();
    EXPECT_TRUE(mood->getBool("Touch"));
    // A lapsed stroke starts again from nothing.
    play(40);
    EXPECT_FLOAT_EQ(stroke->TouchTime, 0);
    EXPECT_FALSE(mood->getBool("Touch"));
}

TEST_F(FirstStage, CallsOnTheStageControllerReachTheFirstLayout) {
    load();
    find_nubu_manager* stage = open();
    ASSERT_TRUE(stage);
    // The object is found by its name but carries no NuruStage_manager, so the lookup gives null.
    // The port below is asked for under the same object name and must answer all the same.
    auto* other = engine::GameObject::find("find_nubu_manager")->getComponent<NuruStage_manager>();
    EXPECT_FALSE(other) << "no second-layout controller is open";
    auto* port = HubContext::portOn<NuruStage_managerPort>("find_nubu_manager");
    ASSERT_TRUE(port);
    // music() is a switch: the first call starts listening and hides the creature's picture, the
    // second ends it and shows the picture again.
    port->music();
    EXPECT_TRUE(HubContext::portOn<find_nubu_managerPort>("find_nubu_manager")->lis_music());
    EXPECT_FALSE(stage->find_nubu_boss->enabled());
    ASSERT_TRUE(engine::GameObject::find(stage->name));
    // Six seconds and ten spare frames, so that the sixth second is surely complete when the
    // intimacy is read.
    play(6 * 60 + 10);
    EXPECT_FLOAT_EQ(stage->intimae, 82);
    port->music();
    EXPECT_FALSE(stage->lis_music());
    EXPECT_TRUE(stage->find_nubu_boss->enabled());
    EXPECT_FLOAT_EQ(FloatText::toFloat(earth_sql::pubMemberMascot.front().mm_intimate), 82);
    // One character pop-up at a time.
    stage->ButNuruStyle();
    stage->ButNuruStyle();
    int popups = 0;
    // The comparison adds 1 for each direct child of that name and 0 for others, so two calls must
    // leave a sum of 1.
    for (engine::Transform* child : engine::GameObject::find("main_canvas")->transform()->children())
        popups += child->gameObject()->name() == "nuru_detailed(Clone)";
    EXPECT_EQ(popups, 1);
}

}  // namespace
}  // namespace creaturetest
