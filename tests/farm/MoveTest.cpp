/*
 * Plays pointer input against the farm's touch controller and checks what a tap, a drag or a press
 * on a seed bag does to plots, seed stock, stored land rows and the camera. The Planting fixture
 * builds a small scene by hand; its helpers set the pointers, step the engine and read the outcome
 * back from the shared lists in earth_sql. A bag press has to reach the controller before a frame
 * runs, and seed_up has to come before the frames without a finger, because those frames complete
 * what a drag has planted. The last two tests load a scene through FarmSceneTest and look their
 * objects up by name.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/move.h"
#include "farm/seed_get_data.h"
#include "farm/ui_seed_manager.h"
#include "model/Member_Seed.h"
#include "tests/farm/FarmFixture.h"
#include "tests/farm/FarmSceneFixture.h"
#include "tests/support/Finger.h"

namespace farmtest {
namespace {

// Keeps each message text in order instead of showing it. isOpen turns true with the first text
// and stays true, since nothing here empties the list.
struct Box : engine::Component, ui_message_managerPort {
    std::vector<std::string> shown;
    // Starts true, so a false read later shows that setCancel(false) was called.
    bool cancel = true;
    void setMessageText(const std::string& t) override { shown.push_back(t); }
    void setConfirmShown(bool) override {}
    void setCancel(bool c) override { cancel = c; }
    void setTouchProMode(int) override {}
    void call_message() override {}
    bool isOpen() const override { return !shown.empty(); }
};

// Only the planting counter holds state; the other calls are accepted and dropped. The getter
// returns what the setter stored, so a caller that reads, adds and writes back accumulates across
// plantings.
struct Creature : engine::Component, s_elf_AIPort {
    std::int32_t plantings = 0;
    void setCheckTime(float) override {}
    void setNowNubuMood(Nubu_Mood) override {}
    std::int32_t planting_crop() const override { return plantings; }
    void setPlanting_crop(std::int32_t n) override { plantings = n; }
    void update_time(std::int32_t) override {}
    void water_time_over() override {}
    void muck_time_over() override {}
};

// The farm camera with the controller looking at three plots in a row, the seed bar with one
// bag per seed, the gauge texts, the scene box and the creature.
class Planting : public FarmTest {
protected:
    // The whole scene is created before the single step at the end, so the first frame already
    // finds plots, gauges, bar, bags and camera in place.
    Planting() {
        engine.addSystem(std::make_unique<engine::InputSystem>());
        // The plots stand at x -1.5, 0 and 1.5. With the camera at x 0 and 128 pixels to a unit,
        // that is 168, 360 and 552 on the screen, at height 640.
        for (int n = 1; n <= 3; ++n) plots.push_back(fieldPlot(n, {-1.5f + 1.5f * (n - 1), 0, 0}));
        water = gaugeText("earth_info_water_text_p", "80%");
        muck = gaugeText("earth_info_muck_text_p", "80%");
        box = engine::GameObject::create("ui_message_manager")->addComponent<Box>();
        creature = engine::GameObject::create("s_elf")->addComponent<Creature>();
        engine::GameObject* bar = engine::GameObject::create("UI_seed");
        auto* barAnimator = bar->addComponent<engine::Animator>();
        barAnimator->setController(flags());
        barAnimator->setBool("chose", true);  // open: its bags stay
        strip = engine::GameObject::create("seed_club", bar->transform());
        // The melon goes first because the test for an empty stock takes entry 0 of the stock list
        // as the melon's.
        melonBag = bag("Seed_Watermelon", 5);
        tomatoBag = bag("Seed_Tomato", 5);
        // This template is called "marker", so a later find for "effect_seed" can't be satisfied
        // by the template itself.
        club->effect_seed = engine::GameObject::create("marker", club->transform());
        club->effect_seed->setActive(false);

        engine::GameObject* camera = engine::GameObject::create("Main Camera");
        camera->transform()->setPosition({0, 0, -10});
        cam = camera->addComponent<engine::Camera>();
        controller = camera->addComponent<move>();
        engine::GameObject* seedTemplate = engine::GameObject::create("watermelon_seed");
        seedTemplate->addComponent<engine::SpriteRenderer>();
        seedTemplate->setActive(false);
        controller->watermelon_seed = seedTemplate;
        controller->seed_dis = 5;
        engine.step(1);
    }

    // The colliders go on the plot's first child, so plot(n) must supply one. A touch therefore
    // hits the child, while the tests expect Hit_ob to be the plot object above it.
    notian_info* fieldPlot(int n, engine::Vector3 at) {
        notian_info* p = plot(n);
        p->transform()->setPosition(at);
        engine::GameObject* collider = p->transform()->child(0)->gameObject();
        collider->addComponent<engine::BoxCollider2D>();
        collider->addComponent<engine::BoxCollider>();
        p->gameObject()->addComponent<engine::Animator>()->setController(flags());
        return p;
    }
    engine::Text* gaugeText(const std::string& name, const std::string& text) {
        auto* t = engine::GameObject::createRect(name)->addComponent<engine::Text>();
        t->text = text;
        return t;
    }
    // A bag under the strip and the player's stock of that seed.
    engine::GameObject* bag(const std::string& code, int count) {
        // The count text has to be the bag's first child, because countShown reads it from there.
        // A code other than "Seed_Watermelon" gets the tomato's id, so this helper serves just
        // these two seeds.
        engine::GameObject* b = engine::GameObject::createRect(code, strip->transform());
        b->addComponent<engine::Image>();
        engine::GameObject::createRect("count", b->transform())->addComponent<engine::Text>();
        Member_Seed stock;
        stock.ss_gu_id = guid(code == "Seed_Watermelon" ? kMelon : kTomato);
        stock.ms_count = count;
        earth_sql::pubMemberSeeds->push_back(stock);
        return b;
    }
    // A missing stock row gives -1, which can't be mistaken for a stock that has run down to 0.
    int stock(const std::string& code) const {
        for (const Member_Seed& s : *earth_sql::pubMemberSeeds)
            if (s.ss_gu_id == guid(code == "Seed_Watermelon" ? kMelon : kTomato)) return s.ms_count;
        return -1;
    }
    // Converts through the camera as it stands at the time of the call, so the point is still
    // right after the camera has flown or panned. The depth is dropped.
    engine::Vector2 screenOf(const notian_info* p) const {
        engine::Vector3 s = cam->worldToScreenPoint(p->transform()->position());
        return {s.x, s.y};
    }
    // One frame with finger 0 at that point (none when `down` is false).
    void touch(engine::Vector2 at, bool down = true) {
        if (down)
            engine::Input::setPointers({{0, at}});
        else
            engine::Input::setPointers({});
        engine.step(1);
    }
    // Takes two frames, one with the finger down and one without. The second is needed so that the
    // next tap counts as a new press and not as the same finger moving on.
    void tapOn(const notian_info* p) {
        touch(screenOf(p));
        touch({}, false);
    }
    static std::shared_ptr<const engine::AnimatorController> flags() {
        return engine::Resources::load<engine::AnimatorController>("anim/flags");
    }
    // The bag's press as the interface delivers it: finger 0 goes down at `at` and the bag
    // hears it before the frame's updates.
    void pressBag(const engine::Ref<engine::GameObject>& bagRef, engine::Vector2 at = {600, 100}) {
        engine::GameObject* b = bagRef.get();
        // A fatal assertion leaves only this helper; the calling test runs on.
        ASSERT_NE(b, nullptr);
        engine::Input::setPointers({{0, at}});
        engine::Input::nextFrame();
        controller->set_color(b);
        controller->seed_down(b->name());
    }
    // Null means that no row is stored for the plot, which the tests read as "not completed". The
    // pointer leads into the shared list itself, so fetch it again after steps that may add rows.
    const Member_Farm_Land* rowOf(int n) const {
        for (const Member_Farm_Land& land : earth_sql::pubMemberFarmLand)
            if (land.mfl_no == n) return &land;
        return nullptr;
    }
    // An empty reference gives a readable text, so the comparison fails with a message instead of
    // crashing.
    static std::string countShown(const engine::Ref<engine::GameObject>& b) {
        if (!b) return "(no bag)";
        return b->transform()->child(0)->gameObject()->getComponent<engine::Text>()->text;
    }
    bool barOpen() const {
        return engine::GameObject::find("UI_seed")->getComponent<engine::Animator>()->getBool("chose");
    }

    std::vector<notian_info*> plots;
    engine::Text* water = nullptr;
    engine::Text* muck = nullptr;
    Box* box = nullptr;
    Creature* creature = nullptr;
    engine::GameObject* strip = nullptr;
    engine::Ref<engine::GameObject> melonBag;
    engine::Ref<engine::GameObject> tomatoBag;
    engine::Camera* cam = nullptr;
    move* controller = nullptr;
};

TEST_F(Planting, TouchingPlotsSelectsThemAndOpensTheSeedBarForAnEmptyOne) {
    tapOn(plots[0]);
    EXPECT_TRUE(controller->choose);
    EXPECT_EQ(controller->Hit_ob.get(), plots[0]->gameObject());
    EXPECT_FLOAT_EQ(plots[0]->transform()->localScale().x, 1.2f);
    EXPECT_TRUE(barOpen());
    EXPECT_EQ(controller->t_earth.get(), plots[0]->gameObject());

    tapOn(plots[1]);  // another plot: the selection moves
    EXPECT_EQ(controller->Hit_ob.get(), plots[1]->gameObject());
    EXPECT_FLOAT_EQ(plots[0]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(plots[1]->transform()->localScale().x, 1.2f);

    tapOn(plots[1]);  // the same plot again: deselected and the bar closes
    EXPECT_FALSE(controller->choose);
    EXPECT_FALSE(controller->Hit_ob);
    EXPECT_FLOAT_EQ(plots[1]->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(barOpen());

    tapOn(plots[2]);
    // The point lies in the screen's corner, far from the plots at height 640.
    touch({5, 5});  // empty space
    touch({}, false);
    EXPECT_FALSE(controller->choose);
    EXPECT_FALSE(controller->Hit_ob);
    EXPECT_FLOAT_EQ(plots[2]->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(barOpen());
}

TEST_F(Planting, InPracticeModeAnEmptyPlotIsSelectedButTheBarStaysClosed) {
    // The value 0 switches practice mode on; 1 is normal play.
    manager->practice = 0;
    // The fixture opens the bar, so it is shut here first; otherwise there would be no closed
    // state for the tap to leave alone.
    engine::GameObject::find("UI_seed")->getComponent<engine::Animator>()->setBool("chose", false);
    tapOn(plots[0]);
    EXPECT_TRUE(controller->choose);
    EXPECT_FALSE(barOpen());
}

TEST_F(Planting, ADragPlantsEveryEmptyPlotItPassesAndTheReleaseCompletesThemOnePerFrame) {
    // Set on the component only, with no stored row. That is why rowOf(2) can still be expected to
    // be null at the end.
    plots[1]->seed_code = "Seed_Tomato";  // already planted: the drag passes over it
    plots[1]->start_time = now();
    plots[1]->end_time = at(1800);
    pressBag(melonBag);
    for (notian_info* p : plots) touch(screenOf(p));
    // Two of the three plots were empty, so the stock goes from 5 to 3 and the creature's counter
    // from 0 to 2. These costs and gains are booked while the finger is still dragging.
    EXPECT_EQ(stock("Seed_Watermelon"), 3);
    EXPECT_EQ(plots[0]->seed_code, "Seed_Watermelon");
    EXPECT_EQ(plots[1]->seed_code, "Seed_Tomato");
    EXPECT_EQ(plots[2]->seed_code, "Seed_Watermelon");
    EXPECT_EQ(countShown(melonBag), "3");
    EXPECT_EQ(creature->plantings, 2);
    EXPECT_EQ(earth_sql::pubMemberFarm[0].mf_water, 98);
    EXPECT_EQ(earth_sql::pubMemberFarm[0].mf_muck, 98);
    EXPECT_EQ(earth_sql::pubMemberMascot[0].mm_exe, 2);
    EXPECT_EQ(link.member.mbr_exe, 2);
    // Until the release a planted plot has its seed code but no end time and no row. Code that
    // reads plots during a drag must cope with this half-finished state.
    EXPECT_TRUE(notian_info::isUnset(plots[0]->end_time));
    EXPECT_EQ(rowOf(1), nullptr);

    // A second drag with another seed before the sweep is done: each plot keeps its own seed.
    controller->seed_up();
    touch({}, false);
    // One frame completes one plot: plot 1 has its row now, while plot 3 is still waiting when the
    // tomato bag is pressed.
    EXPECT_NE(rowOf(1), nullptr);
    EXPECT_EQ(rowOf(3), nullptr);
    pressBag(tomatoBag);
    // The finger stays where the bag was pressed, so no tomato is planted. The press only changes
    // the controller's current seed while plot 3 is pending; a sweep that used the current seed
    // would store a tomato there.
    touch({600, 100});
    controller->seed_up();
    touch({}, false);
    engine.step(8);
    const Member_Farm_Land* third = rowOf(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->mfl_seed_code, "Seed_Watermelon");
    EXPECT_EQ(third->mfl_seed_name, "西瓜");
    EXPECT_EQ(third->mfl_harvest_count, 6);
    EXPECT_EQ(third->mfl_end_time, DeviceTime::addMinutes(third->mfl_start_time, 60));
    // Both times count from the start, so the crop withers 120 minutes after its end time.
    EXPECT_EQ(third->mfl_wither_time, DeviceTime::addMinutes(third->mfl_start_time, 180));
    EXPECT_EQ(plots[2]->how_long, std::chrono::minutes(60));
    EXPECT_EQ(rowOf(2), nullptr);  // the plot planted before was not touched
    EXPECT_EQ(plots[2]->crop_status, 1);
    EXPECT_EQ(picture(*plots[2]), "crop_growth_state/Seed_Watermelon/1");
    // The completed crop may start its grow animation; the template stays still.
    EXPECT_TRUE(plots[2]->crop->getComponent<crop_info>()->start_growing);
    EXPECT_FALSE(club->Watermelon[0]->getComponent<crop_info>()->start_growing);
}

TEST_F(Planting, AGaugeRefusalIsShownOncePerHoveredPlotAndStopsThePlanting) {
    // Only the text of the gauge changes, not the farm's stored numbers, so the refusal follows
    // from what the gauge shows.
    muck->text = "0%";
    pressBag(melonBag);
    // Five frames over the same plot give a single message, since a refusal isn't repeated while
    // the finger stays on that plot.
    for (int frame = 0; frame < 5; ++frame) touch(screenOf(plots[0]));
    EXPECT_EQ(box->shown, std::vector<std::string>{"肥料不足！"});
    EXPECT_FALSE(box->cancel);
    touch(screenOf(plots[1]));
    touch(screenOf(plots[1]));
    touch(screenOf(plots[0]));
    // Two frames on plot 2 add one message and the return to plot 1 adds another: 1 + 1 + 1 = 3.
    // Leaving a plot makes it count as new again.
    EXPECT_EQ(box->shown.size(), 3u);
    EXPECT_EQ(stock("Seed_Watermelon"), 5);
    EXPECT_TRUE(plots[0]->seed_code.empty());
    controller->seed_up();
    touch({}, false);

    // Without water the dragged seed goes at once.
    muck->text = "80%";
    // The muck gauge is back at 80%, so water is the only reason left to refuse. The list still
    // holds the three earlier messages, hence the look at its last entry.
    water->text = "0%";
    pressBag(melonBag);
    touch(screenOf(plots[0]));
    EXPECT_EQ(box->shown.back(), "水量不足！");
    EXPECT_FALSE(controller->seed);
    EXPECT_TRUE(plots[0]->seed_code.empty());
}

TEST_F(Planting, AShortPressArmsTapPlantingWhichPlantsAndCompletesAtOnce) {
    struct PressCase {
        double seconds;
        bool armed;
    };
    // The press must be shorter than 0.3 seconds: 0.29 arms and exactly 0.3 doesn't. The armed
    // case runs first, so the second also shows that a longer press takes back the arming and its
    // marker.
    for (const PressCase c : {PressCase{0.29, true}, PressCase{0.3, false}}) {
        SCOPED_TRACE(c.seconds);
        pressBag(melonBag);
        engine.step(1, c.seconds);
        controller->seed_up();
        touch({}, false);
        EXPECT_EQ(controller->GetSeed, c.armed);
        EXPECT_EQ(engine::GameObject::find("effect_seed") != nullptr, c.armed);
    }
    // Arm again and tap two plots.
    pressBag(tomatoBag);
    // No frame passes between press and release, so the press counts as short.
    controller->seed_up();
    touch({}, false);
    ASSERT_TRUE(controller->GetSeed);
    engine::GameObject* marker = engine::GameObject::find("effect_seed");
    ASSERT_NE(marker, nullptr);
    // The marker goes in as the strip's first child, ahead of the bags, and has no children of its
    // own. While it is there, the bags' child indexes are one higher.
    EXPECT_EQ(marker->transform()->parent(), strip->transform());
    EXPECT_EQ(marker->transform()->child(0), nullptr);
    EXPECT_EQ(strip->transform()->child(0)->gameObject(), marker);
    tapOn(plots[0]);
    tapOn(plots[2]);
    EXPECT_TRUE(controller->GetSeed);  // stays armed across plots
    // Neither tap was followed by seed_up, so these rows come from tap planting itself and not
    // from the sweep after a drag.
    for (int n : {1, 3}) {
        const Member_Farm_Land* land = rowOf(n);
        ASSERT_NE(land, nullptr);
        EXPECT_EQ(land->mfl_seed_code, "Seed_Tomato");
        EXPECT_EQ(land->mfl_end_time, DeviceTime::addMinutes(land->mfl_start_time, 30));
    }
    // The stock started at 5 and only the two taps used seeds; the presses on the bag cost
    // nothing.
    EXPECT_EQ(stock("Seed_Tomato"), 3);
    // The tomato's pest chance is 100: each planting schedules a raid after it ripens.
    EXPECT_EQ(earth_sql::pubmemberFarmEvent.size(), 2u);

    // Anything that is not a plot collider disarms it.
    engine::GameObject* other = engine::GameObject::create("rock");
    other->transform()->setPosition({0, 3, 0});
    other->addComponent<engine::BoxCollider>();
    other->addComponent<engine::BoxCollider2D>();
    // The rock is 3 units above the screen's centre at (360, 640); at 128 pixels to a unit that
    // gives (360, 1024).
    touch({360, 640 + 3 * 128});
    touch({}, false);
    EXPECT_FALSE(controller->GetSeed);
    EXPECT_TRUE(controller->t_SeedName.empty());
}

TEST_F(Planting, WithNoSeedsLeftNothingIsPlantedAndTheBagShowsZero) {
    (*earth_sql::pubMemberSeeds)[0].ms_count = 0;
    pressBag(melonBag);
    touch(screenOf(plots[0]));
    controller->seed_up();
    touch({}, false);
    EXPECT_TRUE(plots[0]->seed_code.empty());
    EXPECT_EQ(countShown(melonBag), "0");
    // Running out of seeds is silent, unlike the gauge refusals, which put up a message.
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(Planting, APlantedPlotSurvivesAReloadFromTheHubsRows) {
    pressBag(melonBag);
    touch(screenOf(plots[0]));
    controller->seed_up();
    touch({}, false);
    engine.step(3);
    // 55 of the melon's 60 minutes are gone, so 5 are left. That is about 0.08 of the grow time,
    // under the 0.3 where stage 3 begins.
    advance(55 * 60);
    // A fresh plot component reads the stored row and shows the crop's stage.
    engine::GameObject* object = plots[0]->gameObject();
    // Only the component goes; its object stays and takes the new one. plots[0] must not be used
    // from here on.
    engine::destroy(plots[0]);
    // Lets the old component disappear before a new one is added to the same object.
    engine.step(1);
    notian_info* again = object->addComponent<notian_info>();
    // The load shows stage 1 and each frame moves the crop on by one stage at most, so stage 3
    // needs several frames.
    engine.step(3);
    EXPECT_EQ(again->seed_code, "Seed_Watermelon");
    EXPECT_EQ(again->crop_status, 3);
}

TEST_F(Planting, TheControllerFliesAndPansTheCameraBeforeItsTouchHandling) {
    // Far away, the field's collider is on: touching it flies the camera in.
    engine::GameObject* field = engine::GameObject::create("notian_collider");
    // At z -1 the field lies between the camera and the plots at z 0.
    field->transform()->setPosition({0, 0, -1});
    auto* fieldCollider = field->addComponent<engine::BoxCollider2D>();
    fieldCollider->size = {10, 10};
    controller->notian_collider = fieldCollider;
    controller->come_close_pos = {0, 0, -10};
    cam->transform()->setPosition({0, 0, -30});
    // Plot 2 stands at this same point, so choose staying false shows that the field's collider
    // took the touch.
    touch({360, 640});
    touch({}, false);
    EXPECT_TRUE(controller->come_colse);
    EXPECT_FALSE(controller->choose);  // the field's collider is not a plot
    // The goal is 20 units away, from -30 to -10, and 2 of them are covered by the end of the tap.
    EXPECT_NEAR(cam->transform()->position().z, -28, 1e-3);
    engine.step(40);
    EXPECT_FALSE(controller->come_colse);
    EXPECT_GT(cam->transform()->position().z, -10.5f);
    // Arriving switches the field's collider off, which leaves the plots behind it free for the
    // taps that follow.
    EXPECT_FALSE(fieldCollider->enabled());

    // On a phone one finger from empty space pans the camera and still clears the selection.
    platform::Services::current().device.setPlatformKind(platform::PlatformKind::Android);
    tapOn(plots[0]);
    ASSERT_TRUE(controller->choose);
    // Copied after the flight has ended, so the difference below holds nothing but the pan.
    const engine::Vector3 before = cam->transform()->position();
    touch({5, 5});
    touch({65, 35});
    touch({}, false);
    EXPECT_FALSE(controller->choose);
    // The finger goes 60 pixels right and 30 up, and the camera moves the opposite way by a
    // sixtieth of that, 1 and 0.5 units. The scene therefore moves along with the finger.
    EXPECT_NEAR(cam->transform()->position().x, before.x - 60 / 60.0f, 1e-3);
    EXPECT_NEAR(cam->transform()->position().y, before.y - 30 / 60.0f, 1e-3);
}

TEST_F(Planting, BagEventsReachTheControllerAndClosingTheBarDropsTheSelection) {
    auto* bagEvents = melonBag->addComponent<seed_get_data>();
    // The component is given no controller; after one frame it must have found it by itself.
    engine.step(1);
    ASSERT_EQ(bagEvents->get_move.get(), controller);

    // A drag from the bag over the first plot plants it; the release completes it.
    engine::Input::setPointers({{0, {600, 100}}});
    engine::Input::nextFrame();
    bagEvents->seed_down();
    EXPECT_TRUE(controller->take_seed);
    EXPECT_EQ(controller->seed_img.get(), melonBag.get());
    EXPECT_EQ(controller->t_SeedName, "Seed_Watermelon");
    touch(screenOf(plots[0]));
    bagEvents->seed_up();
    // The flag drops within the call, before a frame has run. The row needs the frames that
    // follow.
    EXPECT_FALSE(controller->take_seed);
    touch({}, false);
    touch({}, false);
    ASSERT_NE(rowOf(1), nullptr);
    EXPECT_EQ(rowOf(1)->mfl_seed_code, "Seed_Watermelon");

    // The strip scrolls with one finger over the bar (an object tagged "ui").
    engine::GameObject* barArea = engine::GameObject::create("ui_block");
    barArea->setTag("ui");
    barArea->transform()->setPosition({0, -3, -5});
    // The area spans y -4 to -2 and so stays clear of the plots at y 0.
    barArea->addComponent<engine::BoxCollider2D>()->size = {20, 2};
    const engine::Vector2 overBar = [&] {
        const engine::Vector3 s = cam->worldToScreenPoint({0, -3, -5});
        return engine::Vector2{s.x, s.y};
    }();
    touch(overBar);
    engine::Input::setPointers({{0, {overBar.x + 100, overBar.y}}});
    // Only the input moves on, which makes a pointer movement of 100 pixels. Without an engine
    // step, seed_drog alone can have moved the strip.
    engine::Input::nextFrame();
    const float x = strip->transform()->localPosition().x;
    bagEvents->seed_drog();
    EXPECT_NEAR(strip->transform()->localPosition().x, x + 100 * earth_sql::TouchSpeed, 1e-3);
    engine::Input::setPointers({{0, {100, 1200}}});  // off the bar: no scroll
    engine::Input::nextFrame();
    bagEvents->seed_drog();
    // The pointer has moved far again, yet the strip keeps its place, because the finger is no
    // longer over an object tagged "ui".
    EXPECT_NEAR(strip->transform()->localPosition().x, x + 100 * earth_sql::TouchSpeed, 1e-3);
    touch({}, false);

    tapOn(plots[2]);
    ASSERT_TRUE(controller->choose);
    // The checks follow without another step, so closing has to reach the controller, the plot's
    // scale and the bar's animator within this one call.
    engine::GameObject::create("ui_seed_manager")->addComponent<ui_seed_manager>()->ui_seed_close();
    EXPECT_FALSE(controller->choose);
    EXPECT_FALSE(controller->Hit_ob);
    EXPECT_FALSE(barOpen());
    EXPECT_FLOAT_EQ(plots[2]->transform()->localScale().x, 1.0f);
}

TEST_F(FarmSceneTest, ASeedBagDraggedFromTheOpenBarPlantsTheEmptyPlotsItPasses) {
    load();
    // A tap on the empty plot 2 opens the bar, which fills with the player's bags.
    finger(onScreen({0, 3.2f, 0}));
    engine::Input::setPointers({});
    // Leaves the bar frames to open and fill; the bag looked up next is only expected after that.
    eng.step(20);
    auto* bar = engine::GameObject::find("UI_seed")->getComponent<engine::Animator>();
    ASSERT_TRUE(bar->getBool("chose"));
    engine::GameObject* bag = engine::GameObject::find("seed_club/Seed_Tomato");
    ASSERT_NE(bag, nullptr);
    engine::Vector2 onBag;
    // The position is asked from the bag itself, because the strip lays its bags out while the
    // scene runs.
    ASSERT_TRUE(engine::ScriptedInput::screenPoint(*bag, onBag));
    const engine::Vector3 cameraAt = engine::Camera::main()->transform()->position();

    // From the bag up over plots 3 and 2, then on over the ripe plot 5.
    finger(onBag);
    // The points are visited in this order. Near the end come plot 2 at (0, 3.2), still empty, and
    // plot 5 at (0, 0), which is ripe and must be left alone.
    for (engine::Vector2 at : {engine::Vector2{onBag.x, onBag.y + 40}, onScreen({3.2f, 3.2f, 0}),
                               onScreen({1.6f, 3.2f, 0}), onScreen({0, 3.2f, 0}), onScreen({0, 0, 0})})
        finger(at);
    engine::Input::setPointers({});
    eng.step(12);  // the release and its completion sweep
    EXPECT_EQ(stock(), 3);
    for (int n : {2, 3}) {
        EXPECT_EQ(plotInfo(n)->seed_code, "Seed_Tomato") << n;
        EXPECT_FALSE(notian_info::isUnset(plotInfo(n)->end_time)) << n;
    }
    EXPECT_TRUE(plotInfo(7)->seed_code.empty());
    EXPECT_EQ(plotInfo(5)->crop_status, 5);  // still ripe, not planted over
    int rows = 0;
    // Each comparison adds 1 for a tomato row, so the total also takes in tomato rows besides the
    // two planted here.
    for (const Member_Farm_Land& land : earth_sql::pubMemberFarmLand) rows += land.mfl_seed_code == "Seed_Tomato";
    EXPECT_EQ(rows, 6);
    EXPECT_FALSE(engine::Camera::main()->getComponent<move>()->seed);
    // The drag began over the bar's blocking object: the camera stayed where it was.
    const engine::Vector3 cameraNow = engine::Camera::main()->transform()->position();
    EXPECT_NEAR(cameraNow.x, cameraAt.x, 1e-4);
    EXPECT_NEAR(cameraNow.y, cameraAt.y, 1e-4);
}

TEST_F(FarmSceneTest, EveryBagOfTheOpenBarIsWithinAFingersReachAndOnlyATapBesideTheStripClosesIt) {
    // Five kinds of seed: the strip is wider than the bar and scrolls.
    std::vector<Sys_Seed> seeds;
    ASSERT_TRUE(HubContext::sysSeeds(seeds));
    // kinds starts at 1 for the tomato, so the loop adds four more seeds with a stock of 2 each.
    // They go in before load() so that they are there when the bar fills. With too few seeds in
    // the list, the child count below fails.
    for (std::size_t i = 0, kinds = 1; i < seeds.size() && kinds < 5; ++i)
        if (seeds[i].ss_code != "Seed_Tomato") {
            Member_Seed stock;
            stock.ss_gu_id = seeds[i].gu_id;
            stock.ms_count = 2;
            earth_sql::pubMemberSeeds->push_back(stock);
            ++kinds;
        }
    load();
    testsupport::Finger hand(eng);
    hand.tap(onScreen({0, 3.2f, 0}));  // the empty plot 2
    eng.step(20);
    auto* bar = engine::GameObject::find("UI_seed")->getComponent<engine::Animator>();
    ASSERT_TRUE(bar->getBool("chose"));
    engine::Transform* strip = engine::GameObject::find("seed_club")->transform();
    ASSERT_EQ(strip->childCount(), 6);  // five bags and the shop button
    // Checks each item whose centre is on the screen: nothing may cover it, it must be at least a
    // tenth of the screen wide, and it must not overlap its neighbour. The text passed in names
    // the moment in failure messages.
    auto reachable = [&](const char* when) {
        for (int i = 0; i < strip->childCount(); ++i) {
            engine::GameObject* item = strip->child(i)->gameObject();
            if (item->name() == "effect_seed") continue;  // the tap-planting marker, under its bag
            const engine::Vector2 at = testsupport::Finger::pointOf(*item);
            if (at.x < 0 || at.x > engine::Screen::width()) continue;  // scrolled out of the bar
            EXPECT_EQ(testsupport::Finger::covering(*item), "") << item->name() << " " << when;
            // Big enough for a finger, and clear of the next one.
            EXPECT_GE(testsupport::Finger::widthOf(*item), engine::Screen::width() / 10) << item->name();
            if (i + 1 < strip->childCount()) {
                const engine::GameObject& next = *strip->child(i + 1)->gameObject();
                // Two items are clear of each other when their centres are at least half of both
                // widths apart. Widths of 100 and 120 need a distance of 110 or more.
                EXPECT_GE(testsupport::Finger::pointOf(next).x - at.x,
                          (testsupport::Finger::widthOf(*item) + testsupport::Finger::widthOf(next)) / 2)
                    << item->name() << " " << when;
            }
        }
    };
    reachable("at rest");

    // A tap on the bar beside the strip closes it and lets go of the plot.
    engine::GameObject* plot2 = engine::GameObject::find("earth_2");
    ASSERT_GT(plot2->transform()->localScale().x, 1.1f);
    // Close to the screen's left edge but at the strip's height, so the tap lands on the bar and
    // beside the bags.
    hand.tap({20, testsupport::Finger::pointOf(*strip->gameObject()).y});
    eng.step(20);
    EXPECT_FALSE(bar->getBool("chose"));
    EXPECT_FLOAT_EQ(plot2->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(engine::Camera::main()->getComponent<move>()->choose);

    // A drag along the strip scrolls it to the shop button, and the bar stays open.
    hand.tap(onScreen({0, 3.2f, 0}));
    eng.step(20);
    ASSERT_TRUE(bar->getBool("chose"));
    // Checked again because the bar has been closed and reopened, and the shop button is taken by
    // its index, 5, right after.
    ASSERT_EQ(strip->childCount(), 6);
    engine::GameObject* shop = strip->child(5)->gameObject();
    const float restX = strip->localPosition().x;
    const engine::Vector2 from = testsupport::Finger::pointOf(*strip->child(2)->gameObject());
    // The drag starts on a bag and goes 240 pixels to the left, so the strip's x has to fall below
    // its resting value.
    hand.drag(from, {from.x - 240, from.y}, 30);
    EXPECT_TRUE(bar->getBool("chose"));
    EXPECT_LT(strip->localPosition().x, restX);
    eng.step(60);  // springs back into its range
    EXPECT_TRUE(bar->getBool("chose"));
    reachable("scrolled");
    // reachable() skips what is off the screen, so the shop button needs its own check: its centre
    // must be more than 40 pixels inside the right edge.
    EXPECT_LT(testsupport::Finger::pointOf(*shop).x, engine::Screen::width() - 40);
}

}  // namespace
}  // namespace farmtest
