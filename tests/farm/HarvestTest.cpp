/*
 * Checks what happens to the plot, the stored rows, the creature's belly and the effects when a
 * crop is cut. Most tests load one plot with a crop of a chosen age and call the harvest directly;
 * others go through the sickle's press, drag and release with a pointer on the screen. The data
 * lives in the static tables of earth_sql, so a test that runs several cases has to clear rows,
 * counters and leftover objects between them. The last test repeats the whole gesture in the
 * loaded farm scene, with the real controller on the camera.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "farm/FarmSickle.h"
#include "farm/HarvestFaillEffect.h"
#include "farm/crop_dead.h"
#include "farm/move.h"
#include "farm/sickle_obj.h"
#include "farm/sickle_print.h"
#include "tests/farm/FarmFixture.h"
#include "tests/farm/FarmSceneFixture.h"
#include "ui/UiComponents.h"
#include "ui/particle_v1.h"
#include "ui/public_obj.h"

namespace farmtest {
namespace {

struct Cheer : engine::Component, s_elf_AIPort {
    // Keeps each count in order, so a test can tell "called with 0" from "never called".
    std::vector<int> fruit;
    void setCheckTime(float) override {}
    void setNowNubuMood(Nubu_Mood) override {}
    std::int32_t planting_crop() const override { return 0; }
    void setPlanting_crop(std::int32_t) override {}
    void update_time(std::int32_t n) override { fruit.push_back(n); }
    void water_time_over() override {}
    void muck_time_over() override {}
};

// The sickle's drag and press as the touch controller on the camera forwards them.
struct Hand : engine::Component, FarmSickle {
    bool comeClose = false;
    // The press reports through comeClose, which the tray test reads afterwards.
    void down() { sickleDown(*transform(), comeClose); }
    void drag() { sickleDrag(*transform()); }
    void up() { sickleUp(); }
};

class HarvestTest : public FarmTest {
protected:
    HarvestTest() {
        ui::registerUiComponents(engine.registry());
        engine.addSystem(std::make_unique<engine::InputSystem>());
        platform::Services::current().device.setPlatformKind(platform::PlatformKind::Android);
        // The limit against which the belly tests measure: 19 is still below it, 20 is full.
        creature().mm_capacity = 20;
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -20});
        // With a perspective camera at z = -20, a point on the screen turns into a ray, and the
        // place of the held sickle depends on its depth.
        cam->addComponent<engine::Camera>()->orthographic = false;
        hand = cam->addComponent<Hand>();
        manager->gameObject()->addComponent<engine::AudioSource>()->clip = "sound/farm_effect";
        engine::GameObject* sickle = engine::GameObject::create("sickle");
        sickle->addComponent<engine::Image>();
        sickle->addComponent<engine::AudioSource>()->playOnAwake = false;
        holder = sickle->addComponent<public_obj>();
        // The tests recognise these two effects by the names of their instances,
        // "fruit_burst(Clone)" and "fruit_lost(Clone)".
        holder->particle = "effect/fruit_burst";
        holder->HarvestFailEffect = "effect/fruit_lost";
        // This scene object serves as a template: the harvest makes a copy of it, and the tests
        // look at the copy.
        engine::GameObject* exe = engine::GameObject::create("particle_exe", club->transform());
        exe->addComponent<engine::ParticleSystem>();
        club->particle_exe = exe;
        cheer = engine::GameObject::create("s_elf")->addComponent<Cheer>();
    }

    Member_Mascot& creature() { return earth_sql::pubMemberMascot.front(); }

    // A ripe (or older) plot 1 of 8 watermelons with its losses, loaded and settled.
    notian_info* ripe(double minutesAgo = 70, int bugLoss = 0, int weatherLoss = 0) {
        // Three phases of 60 minutes each: growing to 60, ripe to 120, withering to 180, withered
        // after that. So 70 minutes give status 5, 150 give 6 and 200 give 7. The last argument is
        // the fruit count.
        Member_Farm_Land& land = row(1, "Seed_Watermelon", minutesAgo, 60, 60, 60, 8);
        land.mfl_bug_loss = bugLoss;
        land.mfl_weather_loss = weatherLoss;
        // The losses are written to the row first, because the plot takes them over when it loads.
        notian_info* p = plot(1);
        // The sickle finds a plot by a ray from the finger, so there must be a collider to hit.
        p->transform()->child(0)->gameObject()->addComponent<engine::BoxCollider>();
        engine.step(2);
        return p;
    }
    void belly(int count) {
        Member_Harvest fruit;
        // A different fruit from the one harvested, so the watermelon count shows only what the
        // harvest added. The assignment below also drops whatever an earlier case stored.
        fruit.mh_code = "Small_Tomato";
        fruit.mh_count = count;
        earth_sql::pubMemberHarvest = {fruit};
    }
    int bellyOf(const std::string& code) const {
        // Entries marked dead are skipped, and a fruit that is not stored counts as 0.
        for (const Member_Harvest& h : earth_sql::pubMemberHarvest)
            if (h.mh_code == code && h.mh_dead == 0) return h.mh_count;
        return 0;
    }
    template <class T> std::vector<T*> made() const {
        std::vector<T*> out;
        for (const auto& g : engine.objects())
            if (!g->isBeingDestroyed())
                for (T* c : g->getComponents<T>()) out.push_back(c);
        return out;
    }
    int maxOf(const char* name) const {
        engine::GameObject* g = engine::GameObject::find(name);
        // -1 says that there is no such effect, which is not the same as an effect with 0
        // particles.
        return g ? g->getComponent<engine::ParticleSystem>()->maxParticles : -1;
    }
    engine::GameObject* plotObject() const { return engine::GameObject::find("earth_1"); }
    // Skips the touch and the ray, so these tests depend on the harvest rules alone.
    void harvest(notian_info* p) { FarmSickle::harvest(*p, *hand->transform()); }

    Hand* hand = nullptr;
    public_obj* holder = nullptr;
    Cheer* cheer = nullptr;
};

TEST_F(HarvestTest, RipePlotGivesItsFruitLeftToTheBellyWithExperienceAndStartsAfresh) {
    // 8 fruits less 2 for bugs and 1 for weather leave 5, the number expected in the effects, the
    // belly and the creature's experience.
    notian_info* p = ripe(70, 2, 1);
    ASSERT_EQ(p->crop_status, 5);
    // Taken before the harvest, because the plot gives up its crop there while the object lives on
    // to fade out.
    engine::Ref<engine::GameObject> crop = p->crop.get();
    harvest(p);

    EXPECT_EQ(maxOf("fruit_burst(Clone)"), 5);
    EXPECT_EQ(engine::GameObject::find("fruit_burst(Clone)")->getComponent<particle_v1>()->fruit_name,
              "Seed_Watermelon");
    EXPECT_EQ(engine::GameObject::find("fruit_burst(Clone)")->transform()->position(),
              plotObject()->transform()->position());
    EXPECT_EQ(maxOf("particle_exe(Clone)"), 5);
    // The player's effect has a single particle, in line with mbr_exe below: one point per
    // harvest, however many fruits there are.
    EXPECT_EQ(maxOf("Particle_exe_v3(Clone)"), 1);
    EXPECT_EQ(cheer->fruit, std::vector<int>{5});
    EXPECT_EQ(creature().mm_exe, 5);
    EXPECT_EQ(bellyOf("Small_Watermelon"), 5);
    EXPECT_EQ(link.member.mbr_exe, 1);
    // The old component shows an empty plot at once, although it is replaced only during the next
    // frame.
    EXPECT_EQ(p->crop_status, 0);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->name(), notian_info::kCropObject);
    EXPECT_TRUE(crop->getComponent<crop_dead>());

    // The stored row is cleared and the plot gets a fresh component with the scene's sound.
    EXPECT_TRUE(earth_sql::pubMemberFarmLand.front().mfl_seed_code.empty());
    EXPECT_EQ(earth_sql::pubMemberFarmLand.front().mfl_harvest_count, 0);
    EXPECT_FALSE(earth_sql::SaveSqlOK);
    // The exchange of components needs this frame. Afterwards p must not be used as an object any
    // more, only compared.
    engine.step(1);
    auto* fresh = plotObject()->getComponent<notian_info>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, p);
    // Exactly one: had the old component stayed, two would be working on the same plot.
    EXPECT_EQ(plotObject()->getComponents<notian_info>().size(), 1u);
    EXPECT_TRUE(fresh->seed_code.empty());
    EXPECT_EQ(fresh->crop_sound, "sound/farm_effect");
    engine.step(70);
    EXPECT_FALSE(crop);  // faded out
}

TEST_F(HarvestTest, BellyRoomDecidesWhereTheFruitGoesButNotTheExperience) {
    struct Case {
        const char* name;
        int inBelly;
        int bellyAfter;  // watermelons stored
        bool lost;
    };
    // Capacity 20: one short still takes all 8; a full belly loses them.
    for (Case c : {Case{"one short", 19, 8, false}, Case{"full", 20, 0, true}}) {
        SCOPED_TRACE(c.name);
        // ripe() adds a row for plot 1 each time, and a row left from the case before would be
        // there beside it.
        earth_sql::pubMemberFarmLand.clear();
        creature().mm_exe = 0;
        belly(c.inBelly);
        notian_info* p = ripe();
        harvest(p);
        // There is no partial filling. The room is judged before the fruit goes in, so 19 + 8 may
        // reach 27, while at 20 nothing is stored.
        EXPECT_EQ(bellyOf("Small_Watermelon"), c.bellyAfter);
        // The same 8 in both cases, as the experience follows the fruit cut and not the fruit
        // kept.
        EXPECT_EQ(creature().mm_exe, 8);
        engine::GameObject* lost = engine::GameObject::find("fruit_lost(Clone)");
        EXPECT_EQ(lost != nullptr, c.lost);
        EXPECT_EQ(engine::GameObject::find("fruit_burst(Clone)") != nullptr, !c.lost);
        if (lost) {
            EXPECT_EQ(lost->getComponent<HarvestFaillEffect>()->Img, "fruit_false/Seed_Watermelon");
            EXPECT_EQ(lost->getComponent<engine::ParticleSystem>()->maxParticles, 8);
        }
        // Removed at once, without waiting for the end of a frame, so the next case cannot find
        // this plot or the old effects by name.
        engine.destroyImmediate(plotObject());
        for (const char* n : {"fruit_lost(Clone)", "fruit_burst(Clone)"})
            while (engine::GameObject* g = engine::GameObject::find(n)) engine.destroyImmediate(g);
    }
}

TEST_F(HarvestTest, WitheringPlotYieldsWhatHasNotWitheredYet) {
    notian_info* p = ripe(150);  // 30 of 60 withering minutes: 4 of 8 gone
    ASSERT_EQ(p->crop_status, 6);
    // 150 minutes are 30 past the end of the ripe phase at 120, and 8 * 30 / 60 = 4.
    EXPECT_EQ(p->wither_loss, 4);
    harvest(p);
    EXPECT_EQ(bellyOf("Small_Watermelon"), 4);
    EXPECT_EQ(creature().mm_exe, 4);
}

TEST_F(HarvestTest, LossesBookedSinceThePlotsLastFrameNeverTakeFromTheBellyOrExperience) {
    belly(3);
    creature().mm_exe = 10;
    notian_info* p = ripe();
    // Set on the component after its last frame, so the harvest itself has to cope with the sum: 8
    // - 6 - 4 = -2 must count as 0.
    p->bug_loss = 6;
    p->weather_loss = 4;  // 10 of 8 lost before the plot's next frame
    harvest(p);
    EXPECT_EQ(bellyOf("Small_Tomato"), 3);
    EXPECT_EQ(bellyOf("Small_Watermelon"), 0);
    EXPECT_EQ(creature().mm_exe, 10);
    // A ripe plot reports its harvest even when nothing is left. The withered plot in the next
    // test does not report at all.
    EXPECT_EQ(cheer->fruit, std::vector<int>{0});
    EXPECT_EQ(p->crop_status, 0);
}

TEST_F(HarvestTest, WitheredPlotIsClearedWithoutFruitAlsoInPractice) {
    // 0 is practice mode. Both values must give the same result, since clearing a withered plot is
    // real even in practice.
    for (float practice : {1.0f, 0.0f}) {
        SCOPED_TRACE(practice);
        manager->practice = practice;
        earth_sql::pubMemberFarmLand.clear();
        // The player's point is expected in each pass, so the one from the pass before has to go.
        link.member.mbr_exe = 0;
        notian_info* p = ripe(200);
        ASSERT_EQ(p->crop_status, 7);
        harvest(p);
        EXPECT_EQ(bellyOf("Small_Watermelon"), 0);
        EXPECT_EQ(creature().mm_exe, 0);
        EXPECT_TRUE(cheer->fruit.empty());
        EXPECT_EQ(link.member.mbr_exe, 1);
        // Here practice mode changes the stored row too, in contrast to the practice harvest of a
        // ripe plot below.
        EXPECT_TRUE(earth_sql::pubMemberFarmLand.front().mfl_seed_code.empty());
        EXPECT_EQ(p->crop_status, 0);
        engine.step(1);
        EXPECT_NE(plotObject()->getComponent<notian_info>(), p);
        engine.destroyImmediate(plotObject());
    }
}

TEST_F(HarvestTest, PracticeHarvestEmptiesTheScreenOnlyAndGivesNoFruitOrCreatureExperience) {
    notian_info* p = ripe();
    // Switched only after the plot has loaded, so it affects the harvest and not the set-up.
    manager->practice = 0;
    engine::Ref<engine::GameObject> crop = p->crop.get();
    harvest(p);
    EXPECT_EQ(p->crop_status, 0);
    EXPECT_TRUE(crop->getComponent<crop_dead>());
    EXPECT_EQ(bellyOf("Small_Watermelon"), 0);
    EXPECT_EQ(creature().mm_exe, 0);
    EXPECT_EQ(link.member.mbr_exe, 1);  // the player's sparkle still counts
    // The row keeps its seed and the component stays the same one, so the plot can be filled again
    // from data that was never touched.
    EXPECT_EQ(earth_sql::pubMemberFarmLand.front().mfl_seed_code, "Seed_Watermelon");
    engine.step(1);
    EXPECT_EQ(plotObject()->getComponent<notian_info>(), p);
    EXPECT_EQ(p->seed_code, "Seed_Watermelon");
}

TEST_F(HarvestTest, SickleDraggedOverPlotsHarvestsUnlessPestsRaid) {
    notian_info* p = ripe();
    engine::GameObject* warning = engine::GameObject::create("bug_warning");
    // Working out the finger's place from the plot keeps the test independent of screen size and
    // camera angle.
    const engine::Vector3 screen = engine::Camera::main()->worldToScreenPoint(plotObject()->transform()->position());
    const engine::Vector2 overPlot1{screen.x, screen.y};
    engine::Input::setPointers({{0, overPlot1}});
    engine.step(1);

    // While this flag is set, a drag over a ripe plot cuts nothing and moves the warning to the
    // point that was hit.
    earth_sql::bug_come = true;
    hand->drag();
    EXPECT_EQ(p->crop_status, 5);
    EXPECT_NEAR(warning->transform()->position().x, 1, 0.6f);  // on the plot's collider
    // The z value is that of the collider's side facing the camera, not of the plot's centre.
    EXPECT_NEAR(warning->transform()->position().z, -0.5f, 1e-3);

    earth_sql::bug_come = false;
    // The finger has not moved, so the flag alone makes the difference between the two drags.
    hand->drag();
    EXPECT_EQ(p->crop_status, 0);
    EXPECT_EQ(bellyOf("Small_Watermelon"), 8);
}

TEST_F(HarvestTest, TrayStaysOutWhileAPlotIsRipeAndTheHeldSickleFollowsTheFinger) {
    // The smallest controller that will do: one bool named "go" and one idle state. The tests read
    // the flag and need no animation.
    auto controller = std::make_shared<engine::AnimatorController>();
    std::string error;
    // The tray's flag: set each frame while a plot is ripe, withering or withered.
    ASSERT_TRUE(engine::AnimatorController::fromJson(
        nlohmann::json::parse(R"({"parameters":[{"name":"go","type":"bool"}],"states":[{"name":"idle"}]})"),
        *controller, error));
    engine::GameObject* tray = engine::GameObject::create("sickle_club");
    auto* trayAnimator = tray->addComponent<engine::Animator>();
    trayAnimator->setController(controller);
    engine::GameObject* sickleObject = engine::GameObject::find("sickle");
    sickleObject->addComponent<sickle_print>();
    engine::GameObject* templ = engine::GameObject::create("sickle_hand");
    templ->addComponent<sickle_obj>();
    // The template is switched off, so the copy in the hand has to be switched on, which is
    // checked after the press.
    templ->setActive(false);
    holder->obj = templ;
    // Comes after the tray exists, because the frames run in here are the ones in which the ripe
    // plot raises the tray's flag.
    notian_info* p = ripe();
    EXPECT_TRUE(trayAnimator->getBool("go"));

    engine::Input::setPointers({{0, {360, 640}}});
    engine.step(1);
    hand->down();
    EXPECT_TRUE(hand->comeClose);
    // The button's picture disappears while the sickle is in the hand and returns on release, so
    // two are never shown.
    EXPECT_FALSE(sickleObject->getComponent<engine::Image>()->enabled());
    engine::GameObject* held = hand->sickle_obj.get();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->activeSelf());
    EXPECT_NEAR(held->transform()->position().x, 0, 1e-3);                // straight ahead of the camera
    // Depth counts from the near plane at 0.3 and not from the camera itself: -20 + 0.3 + 37 =
    // 17.3.
    EXPECT_NEAR(held->transform()->position().z, -20 + 0.3f + 37, 1e-3);  // from the near plane

    engine::Input::setPointers({{0, {700, 640}}});
    engine.step(1);
    EXPECT_GT(held->transform()->position().x, 5);

    // Harvested before the release. With a ripe plot left, the flag would be raised again in the
    // next frame and the last check would fail.
    harvest(p);
    hand->up();
    EXPECT_FALSE(trayAnimator->getBool("go"));
    EXPECT_TRUE(sickleObject->getComponent<engine::Image>()->enabled());
    // The held copy goes away only after the release, within the next frame, so it is watched
    // through a Ref.
    engine::Ref<engine::GameObject> gone = held;
    engine.step(1);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(trayAnimator->getBool("go"));  // no ripe plot left
}

TEST_F(FarmSceneTest, DraggingTheSickleFromItsButtonHarvestsEveryRipePlotItPasses) {
    load();
    for (int n : {4, 5, 6}) ASSERT_EQ(plotInfo(n)->crop_status, 5) << n;
    // One plot that is still growing serves as a control: its status and its row must come out
    // unchanged.
    ASSERT_EQ(plotInfo(1)->crop_status, 1);
    engine::GameObject* button = engine::GameObject::find("sickle");
    auto* tray = engine::GameObject::find("sickle_club")->getComponent<engine::Animator>();
    EXPECT_TRUE(tray->getBool("go"));
    auto* controller = engine::Camera::main()->getComponent<move>();
    ASSERT_NE(controller, nullptr);
    const engine::Vector3 cameraAt = engine::Camera::main()->transform()->position();
    controller->come_close_pos = cameraAt;  // the press's fly-to stays put: only a pan would move it

    // Down on the button (over the blocking object that keeps the camera still), then across
    // the middle row from right to left.
    finger({630, 360});
    EXPECT_FALSE(button->getComponent<engine::Image>()->enabled());
    ASSERT_TRUE(controller->sickle_obj);
    // The first point only leaves the button. The others cross the middle row in steps of 1.6
    // units, from x = 3.2 to -3.2.
    for (engine::Vector2 at : {engine::Vector2{600, 450}, onScreen({3.2f, 0, 0}), onScreen({1.6f, 0, 0}),
                               onScreen({0, 0, 0}), onScreen({-1.6f, 0, 0}), onScreen({-3.2f, 0, 0})})
        finger(at);
    for (int n : {4, 5, 6}) EXPECT_EQ(plotInfo(n)->crop_status, 0) << n;
    EXPECT_EQ(plotInfo(1)->crop_status, 1);
    // An empty list means that the finger is lifted. The frames after it handle the release and
    // remove the held sickle.
    engine::Input::setPointers({});
    eng.step(2);

    EXPECT_TRUE(button->getComponent<engine::Image>()->enabled());
    EXPECT_FALSE(controller->sickle_obj);
    EXPECT_FALSE(tray->getBool("go"));  // nothing ripe is left
    // All three plots grew the same fruit, so their harvests add up in one entry of 24 and do not
    // make three.
    ASSERT_EQ(earth_sql::pubMemberHarvest.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberHarvest[0].mh_code, "Small_Tomato");
    EXPECT_EQ(earth_sql::pubMemberHarvest[0].mh_count, 24);
    // One point of experience for each fruit, as with a single plot.
    EXPECT_EQ(earth_sql::pubMemberMascot[0].mm_exe, 24);
    // The two sides agree only if plot 1 still has its seed and every other row has none.
    for (const Member_Farm_Land& land : earth_sql::pubMemberFarmLand)
        EXPECT_EQ(land.mfl_seed_code.empty(), land.mfl_no != 1) << land.mfl_no;
    const engine::Vector3 cameraNow = engine::Camera::main()->transform()->position();
    EXPECT_NEAR(cameraNow.x, cameraAt.x, 1e-4);
    EXPECT_NEAR(cameraNow.y, cameraAt.y, 1e-4);
}

}  // namespace
}  // namespace farmtest
