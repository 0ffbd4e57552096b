// The region maps in their real files: every map's field where its camera flies to, the map
// panel's cards from a catalogue and the player's farms, and travelling from "tpe_1".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmCamera.h"
#include "farm/map_area_etc.h"
#include "farm/map_img_but.h"
#include "farm/map_manager.h"
#include "farm/map_managerV2.h"
#include "farm/map_warning.h"
#include "shell/battle_goble_value.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "model/LocalTables.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Weather_Event.h"
#include "net/QelPhoton_Manager.h"
#include "state/FloatText.h"
#include "state/NewGuid.h"
#include "tests/farm/FarmSceneFixture.h"
#include "ui/SceneObjects.h"

namespace farmtest {
namespace {

// tpe_1 must stay first: the field comparison at the end of the next test measures the other maps
// against entry 0.
const char* const kMaps[] = {"tpe_1", "tph_1", "txg_1", "khh_1", "iuh_1", "cwh_1",
                             "tnn_1", "chy_1", "tyc_1", "cwh_2", "mal_1"};

// The link lives at the top of the scene before the farm, as after the start-up scenes; the
// farm layout's own copy then goes and the map loads replace the whole layout.
class MapSceneTest : public FarmSceneTest {
protected:
    MapSceneTest() { engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>(); }
};

TEST_F(MapSceneTest, EveryMapsFlyToSeesItsWholeField) {
    std::vector<engine::Vector3> fields;
    for (float ratio : {1.7778f, 2.0f, 2.1667f}) {
        for (const char* map : kMaps) {
            SCOPED_TRACE(std::string(map) + " at " + std::to_string(ratio));
            // Ratio and map code go in before the load, since the viewpoint is picked when the
            // scene starts.
            earth_sql::Aspectratio = ratio;
            earth_sql::nowMapCode = map;
            ASSERT_TRUE(eng.scenes().loadNow(map));
            eng.step(3);
            engine::Camera* camera = engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            auto* fly = camera->gameObject()->getComponent<FarmCamera>();
            ASSERT_NE(fly, nullptr);
            // Puts the camera straight at the end of its flight, so the check does not depend on
            // how long the flight takes.
            camera->transform()->setPosition(fly->come_close_pos);
            for (int n = 1; n <= 9; ++n) {
                engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(n));
                ASSERT_NE(plot, nullptr);
                const engine::Vector3 at = plot->transform()->position();
                // The scale is the plot's full width, so a scale of 2 reaches 1 to each side of
                // the centre. The lower left and upper right corners then stand for the whole
                // square.
                const float half = plot->transform()->lossyScale().x * 0.5f;
                for (engine::Vector3 corner :
                     {at + engine::Vector3{-half, -half, 0}, at + engine::Vector3{half, half, 0}}) {
                    const engine::Vector3 s = camera->worldToScreenPoint(corner);
                    EXPECT_GT(s.x, 0) << "plot " << n;
                    EXPECT_LT(s.x, engine::Screen::width()) << "plot " << n;
                    EXPECT_GT(s.y, 0) << "plot " << n;
                    EXPECT_LT(s.y, engine::Screen::height()) << "plot " << n;
                }
            }
            // The field and its creature belong together.
            const engine::Vector3 field = engine::GameObject::find("notian_dry")->transform()->position();
            const engine::Vector3 creature = engine::GameObject::find("creature")->transform()->position();
            EXPECT_FLOAT_EQ(field.x, creature.x);
            EXPECT_FLOAT_EQ(field.y, creature.y);
            // One ratio is enough to collect each field once. The exact comparison holds because
            // both sides come from the same float literal.
            if (ratio == 1.7778f) fields.push_back(field);
        }
    }
    // Maps of different viewpoints keep their fields apart (cwh_2 and mal_1 share theirs).
    int apart = 0;
    // Distances are taken to tpe_1 only, not between all pairs. That is why cwh_2 and mal_1 both
    // count although they share a place: 11 maps less tpe_1 itself gives 10.
    for (std::size_t i = 1; i < fields.size(); ++i)
        if (engine::Vector3::distance(fields[i], fields[0]) > 1) ++apart;
    EXPECT_EQ(apart, 10);
}

// A nonzero `locked` closes the map, as for tph_1 below. The 80 for water and muck is what a card
// shows when the player has no farm on that map.
Sys_Farm row(const char* code, const char* area, const char* name, int sort, int locked = 0) {
    Sys_Farm r;
    r.gu_id = NewGuid::make();
    r.sf_map_code = code;
    r.sf_area = area;
    r.sf_map_name = name;
    r.sort_number = sort;
    r.open_status = locked;
    r.sf_water = 80;
    r.sf_muck = 80;
    return r;
}

// The helpers expect an order: catalogue, farms and plots first, then load(), then openPanel(),
// and only then card() on the panel it returned.
class MapPanelTest : public MapSceneTest {
protected:
    // A failed assertion here leaves only this helper, not the test that called it; the failure is
    // still reported with the database's error text.
    void catalogue(const std::vector<Sys_Farm>& rows) {
        std::string error;
        ASSERT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysFarmList(rows, true, error)) << error;
    }
    // Adds an unlocked farm for the current member and returns its id for plot(). Both times start
    // at now, so no rain is owed until a test moves mf_weather_time back.
    Guid farm(const std::string& code, double water, double muck) {
        Member_Farm f;
        f.gu_id = NewGuid::make();
        f.mbr_gu_id = HubContext::member().gu_id;
        f.mf_map_code = code;
        f.mf_unlock = 1;
        f.mf_water = water;
        f.mf_muck = muck;
        f.mf_update_time = HubContext::now();
        f.mf_weather_time = HubContext::now();
        earth_sql::pubMemberFarm.push_back(f);
        return f.gu_id;
    }
    // A plot planted `ago` minutes before now: ripe after 60, withering after 120, dead after 180.
    static void plot(const Guid& f, int n, double ago) {
        // Each stage lasts 60 minutes from the end of the one before. With `ago` 130 the crop
        // ripened 70 minutes ago, its harvest time passed 10 minutes ago and it dies in 50, so it
        // is withering. A negative `ago` puts the start in the future.
        Member_Farm_Land land;
        land.mf_gu_id = f;
        land.mfl_no = n;
        land.mfl_seed_code = "Seed_Tomato";
        land.mfl_start_time = DeviceTime::addMinutes(HubContext::now(), -ago);
        land.mfl_end_time = DeviceTime::addMinutes(land.mfl_start_time, 60);
        land.mfl_harvest_time = DeviceTime::addMinutes(land.mfl_end_time, 60);
        land.mfl_wither_time = DeviceTime::addMinutes(land.mfl_harvest_time, 60);
        earth_sql::pubMemberFarmLand.push_back(land);
    }
    // Needs a loaded farm scene. The panel is looked up after 40 frames, and the result is null if
    // the button or the panel is missing, so callers assert it before use.
    engine::GameObject* openPanel() {
        engine::GameObject* button = engine::GameObject::find("map_button");
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        button->getComponent<engine::Button>()->press();
        eng.step(40);
        return engine::GameObject::find("map_choose(Clone)");
    }
    // Cards are named by their map code, so a test can reach one wherever the sorting has put it.
    static engine::Transform* card(engine::GameObject* panel, const std::string& code) {
        return panel->transform()->find("map_club/" + code);
    }
    // A missing card, path or Text gives "(none)", which turns a broken lookup into a readable
    // mismatch instead of a null access.
    static std::string text(engine::Transform* card, const std::string& path) {
        engine::Transform* t = card ? card->find(path) : nullptr;
        auto* shown = t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
        return shown ? shown->text : std::string("(none)");
    }
    // Reads the object's own active flag, not that of its parents. A missing card or path reads as
    // not shown.
    static bool shown(engine::Transform* card, const std::string& path) {
        engine::Transform* t = card ? card->find(path) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    // The creature keeps this value as text, so it is parsed on each call to give a number that
    // can be compared before and after a journey.
    static float satiety() { return FloatText::toFloat(HubContext::creature()->mm_str); }
};

TEST_F(MapPanelTest, CardsFromTheCatalogueWithThePlayersFarms) {
    // The rows are deliberately out of order: khh_1 comes first but has sort number 3, so cards
    // left in insertion order would fail the strip check.
    catalogue({row("khh_1", "高雄市", "旗山", 3), row("tph_1", "新北市", "平溪", 1, 1),
               row("tpe_1", "臺北市", "陽明山", 2), row("txg_1", "臺中市", "新社", 4),
               row("tnn_1", "臺南市", "玉井", 5), row("iuh_1", "宜蘭縣", "三星", 6)});
    // Water at 49 is just under the lower bound and muck at 50 exactly on it, so one card shows a
    // warning beside a value that must not warn.
    const Guid khh = farm("khh_1", 49, 50);
    plot(khh, 1, 200);  // dead
    plot(khh, 2, 130);  // withering
    plot(khh, 3, 70);   // ripe
    plot(khh, 4, 10);   // growing
    plot(khh, 5, -10);  // planted in the future: in no group
    farm("txg_1", 100, 49.4);
    farm("tnn_1", 100.6, 50);
    farm("iuh_1", 60, 80);
    // The rain began 60 minutes ago, but this farm was last brought up to date 30 minutes ago, so
    // only the later half hour is still owed to it.
    HubContext::farmOfMap("iuh_1")->mf_weather_time = DeviceTime::addMinutes(HubContext::now(), -30);
    Sys_Weather_Event rain;
    rain.gu_id = NewGuid::make();
    // The event names its area by the part of the map code before the underscore, so "iuh" reaches
    // iuh_1.
    rain.swe_area = "iuh";
    rain.swe_event = 1;
    rain.swe_start = DeviceTime::addMinutes(HubContext::now(), -60);
    rain.swe_end = DeviceTime::addMinutes(HubContext::now(), 60);
    rain.swe_water = 600;
    std::string error;
    ASSERT_TRUE(LocalTables(earth_sql::database()).setSQLite_WeatherEventList({rain}, true, error)) << error;
    load();
    engine::GameObject* panel = openPanel();
    ASSERT_NE(panel, nullptr);

    // Sorted by sort number, Dis apart, the manager last.
    engine::Transform* strip = panel->transform()->find("map_club");
    // Six catalogue rows make six cards, and the manager object is the seventh child.
    ASSERT_EQ(strip->childCount(), 7);
    const char* order[] = {"tph_1", "tpe_1", "khh_1", "txg_1", "tnn_1", "iuh_1"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(strip->child(i)->gameObject()->name(), order[i]);
        EXPECT_FLOAT_EQ(strip->child(i)->localPosition().x, 6.5f * static_cast<float>(i));
    }
    EXPECT_NE(strip->child(6)->gameObject()->getComponent<map_managerV2>(), nullptr);
    EXPECT_EQ(text(card(panel, "khh_1"), "Canvas/BigName"), "高雄市");
    EXPECT_EQ(text(card(panel, "khh_1"), "Canvas/Area"), "旗山");

    // The fixture's tpe_1: one growing plot and three ripe, its soil at 80.
    engine::Transform* tpe = card(panel, "tpe_1");
    EXPECT_EQ(text(tpe, "NotianInfo/growing"), "1");
    EXPECT_EQ(text(tpe, "NotianInfo/grow_ok"), "3");
    EXPECT_EQ(text(tpe, "NotianInfo/Water"), "80%");
    // khh_1 has one plot in each group. Its fifth plot starts in the future, and counting it
    // anywhere would turn one of these into 2.
    for (const char* group : {"growing", "grow_ok", "go_die", "dead"})
        EXPECT_EQ(text(card(panel, "khh_1"), std::string("NotianInfo/") + group), "1") << group;

    struct Soil {
        const char* map;
        const char* water;
        bool waterWarning;
        const char* muck;
        bool muckWarning;
    };
    // The bounds 50 and 100 are themselves fine, and the text is rounded: 49.4 reads 49% and
    // warns, 100.6 reads 101% and warns. tph_1 has no farm, so its 80% comes from the catalogue
    // row.
    for (const Soil& s : {Soil{"khh_1", "49%", true, "50%", false}, Soil{"txg_1", "100%", false, "49%", true},
                          Soil{"tnn_1", "101%", true, "50%", false}, Soil{"tph_1", "80%", false, "80%", false}}) {
        SCOPED_TRACE(s.map);
        engine::Transform* c = card(panel, s.map);
        EXPECT_EQ(text(c, "NotianInfo/Water"), s.water);
        EXPECT_EQ(text(c, "NotianInfo/Muck"), s.muck);
        EXPECT_EQ(shown(c, "NotianInfo/WaterWarning"), s.waterWarning);
        EXPECT_EQ(shown(c, "NotianInfo/MuckWarning"), s.muckWarning);
    }
    // The rain since its last weather time reached the iuh_1 farm before its card showed it.
    const double rained = HubContext::farmOfMap("iuh_1")->mf_water;
    EXPECT_GT(rained, 60);
    EXPECT_EQ(text(card(panel, "iuh_1"), "NotianInfo/Water"), std::to_string(std::lround(rained)) + "%");
    // Unrounded values beyond the bounds add the panel's own marks: khh water, txg fertiliser
    // (49.4), tnn water (100.6).
    int marks = 0;
    // rfind with position 0 matches only at the start of the name, so this counts the manager's
    // children whose names begin with "warning".
    for (engine::Transform* t : strip->child(6)->children())
        if (t->gameObject()->name().rfind("warning", 0) == 0) ++marks;
    EXPECT_EQ(marks, 3);

    // The closed map is seen but cannot be chosen.
    engine::Transform* locked = card(panel, "tph_1");
    // The maplock object is on open cards as well; what tells them apart is whether its renderer
    // is enabled. The button is checked separately, since the picture alone would not stop a
    // choice.
    EXPECT_TRUE(locked->find("maplock")->gameObject()->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(locked->find("Canvas/Button")->gameObject()->getComponent<engine::Button>()->enabled());
    EXPECT_FALSE(
        card(panel, "khh_1")->find("maplock")->gameObject()->getComponent<engine::SpriteRenderer>()->enabled());
}

// The cost falls at the press itself, before any frame runs and before the new scene is there.
// one_choose then blocks every further choice in this visit.
TEST_F(MapPanelTest, ChoosingAMapChargesTheJourneyOnceAndLoadsIt) {
    load();
    const float before = satiety();
    engine::GameObject* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    auto* manager = panel->getComponentInChildren<map_managerV2>();
    ASSERT_NE(manager, nullptr);
    card(panel, "khh_1")->find("Canvas/Button")->gameObject()->getComponent<engine::Button>()->press();
    const float after = satiety();
    EXPECT_LT(after, before);
    EXPECT_TRUE(manager->one_choose);
    EXPECT_EQ(save_last_ui::lv, 0);
    // A second card in the same visit does nothing.
    card(panel, "txg_1")->find("Canvas/Button")->gameObject()->getComponent<engine::Button>()->press();
    // Calls the manager directly, past the card's button, to show that the guard sits in the
    // manager and not only in the cards.
    manager->tnn_choose();
    EXPECT_FLOAT_EQ(satiety(), after);
    // The load finishes in later frames. Ending in khh_1 also shows that the refused second choice
    // did not replace the first.
    eng.step(5);
    EXPECT_EQ(engine::SceneManager::activeName(), "khh_1");
}

TEST_F(MapPanelTest, TheCardsOwnButtonLoadsOnceWithoutACost) {
    load();
    engine::GameObject* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    auto* manager = panel->getComponentInChildren<map_managerV2>();
    const float before = satiety();
    // The return value tells whether this call started the journey. The first call wins, so mal_1
    // is loaded although cwh_2 was asked for after it.
    EXPECT_TRUE(manager->LoadScene("mal_1"));
    EXPECT_FALSE(manager->LoadScene("cwh_2"));
    EXPECT_FLOAT_EQ(satiety(), before);
    eng.step(5);
    EXPECT_EQ(engine::SceneManager::activeName(), "mal_1");
}

TEST_F(MapPanelTest, TheStripGoesWithTheFingerAndADragNeitherTravelsNorTouchesTheFarm) {
    load();
    // The seed bar's state is read from its animator flag, so the answer does not wait for the
    // animation to finish.
    auto seedBarOpen = [] {
        return engine::GameObject::find("UI_seed")->getComponent<engine::Animator>()->getBool("chose");
    };
    const engine::Vector2 plot2 = onScreen(engine::GameObject::find("earth_2")->transform()->position());
    // An empty pointer list means the finger is up; the frames that follow let the release be
    // handled before the next touch.
    auto lift = [&] {
        engine::Input::setPointers({});
        eng.step(2);
    };
    // Moves through 11 evenly spaced points, both ends included, so the strip sees a continuous
    // movement and not one jump. The finger is lifted at the end.
    auto drag = [&](engine::Vector2 from, engine::Vector2 to) {
        for (int n = 0; n <= 10; ++n) finger(from + (to - from) * (static_cast<float>(n) / 10));
        lift();
    };
    // Without the panel a touch on the empty plot opens the seed bar, a second one shuts it.
    finger(plot2);
    lift();
    // Opening and shutting the bar first proves that touches at this point reach the plot. Without
    // that, a closed bar after the drag would prove nothing.
    ASSERT_TRUE(seedBarOpen());
    finger(plot2);
    lift();
    ASSERT_FALSE(seedBarOpen());

    engine::GameObject* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // A handle: the journey the last tap starts may already have taken the panel with its scene.
    engine::Ref<map_managerV2> manager(panel->getComponentInChildren<map_managerV2>());
    engine::Transform* strip = panel->transform()->find("map_club");
    // Gives the place on the screen at the moment of the call. It has to be asked again after each
    // drag, because the cards move with the strip.
    auto at = [&](const std::string& path) {
        engine::Vector2 point;
        EXPECT_TRUE(engine::ScriptedInput::screenPoint(*strip->find(path)->gameObject(), point));
        return point;
    };
    // The screen distance between two neighbouring cards, from tph_1 to tpe_1. Dragging by it
    // shifts the strip 6.5 units to the left, which is the spacing of the cards, so two drags add
    // up to 13.
    const engine::Vector2 oneCard = at("tpe_1") - at("tph_1");
    const float x0 = strip->localPosition().x;

    // Over the field, under the panel: the strip moves one card and the plot stays untouched.
    drag(plot2, plot2 + oneCard);
    EXPECT_NEAR(strip->localPosition().x, x0 - 6.5f, 0.01f);
    EXPECT_FALSE(seedBarOpen());
    // Started on a card's 前往, a drag is no choice.
    const engine::Vector2 go = at("txg_1/Canvas/Button");
    drag(go, go + oneCard);
    EXPECT_NEAR(strip->localPosition().x, x0 - 13, 0.01f);
    EXPECT_FALSE(manager->one_choose);
    // The card brought in travels with a tap.
    finger(at("khh_1/Canvas/Button"));
    lift();
    // An empty handle means the panel has already gone with its scene, which happens only if the
    // tap was taken as a choice; otherwise the flag must say so.
    EXPECT_TRUE(!manager || manager->one_choose);
    eng.step(5);
    EXPECT_EQ(engine::SceneManager::activeName(), "khh_1");
}

TEST_F(MapPanelTest, TheCloseButtonGivesTheFieldBackAtOnce) {
    load();
    engine::GameObject* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The mask is on while the panel is open. Checking it here gives meaning to the later check
    // that closing has switched it off.
    ASSERT_TRUE(ui::maskImage()->enabled());
    engine::Vector2 close;
    ASSERT_TRUE(engine::ScriptedInput::screenPoint(*panel->transform()->find("close_but (1)")->gameObject(), close));
    EXPECT_EQ(engine::ScriptedInput::unreachable(*panel->transform()->find("close_but (1)")->gameObject(), close, true),
              "");
    finger(close);
    engine::Input::setPointers({});
    // Only three frames pass between the closing touch and the next one, so a mask that lingered
    // would keep the plot from opening the seed bar.
    eng.step(3);
    EXPECT_FALSE(ui::maskImage()->enabled());
    finger(onScreen(engine::GameObject::find("earth_2")->transform()->position()));
    engine::Input::setPointers({});
    eng.step(2);
    EXPECT_TRUE(engine::GameObject::find("UI_seed")->getComponent<engine::Animator>()->getBool("chose"));
}

// The long form keeps the full area name after a prefix. The short one drops the ending, one
// character from 宜蘭縣 and two from 新竹縣市, and puts the name on a second line; the line break stays
// even without a name.
TEST(MapAreaLabel, BothForms) {
    EXPECT_EQ(map_area_etc::label("臺北市", "陽明山", false), "地區:臺北市 陽明山");
    EXPECT_EQ(map_area_etc::label("宜蘭縣", "三星", true), "宜蘭\n三星");
    EXPECT_EQ(map_area_etc::label("新竹縣市", "", true), "新竹\n");
}

}  // namespace
}  // namespace farmtest

namespace farmtest {
namespace {

// Goes from one farm to another and plays there, to show that planting and the soil gauge follow
// the farm travelled to and not the one the game began with.
TEST_F(MapPanelTest, AnOpenedFarmElsewhereIsPlayedLikeTpe1) {
    const Guid khh = farm("khh_1", 80, 80);
    load();
    engine::GameObject* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    card(panel, "khh_1")->find("Canvas/Button")->gameObject()->getComponent<engine::Button>()->press();
    eng.step(5);
    ASSERT_EQ(engine::SceneManager::activeName(), "khh_1");
    EXPECT_EQ(earth_sql::nowMapCode, "khh_1");
    EXPECT_EQ(earth_sql::mf_gu_id, khh.toString());
    // Gives a lock time to appear before its absence is checked. None may come, because farm()
    // creates the farm unlocked.
    eng.step(60);
    EXPECT_EQ(engine::GameObject::find("LockNotian(Clone)"), nullptr);
    // This fixture's creature has no record in the local database: its card opens here too.
    if (engine::GameObject* ok = engine::GameObject::find("UI_NewNubuTip(Clone)/ok")) {
        ok->getComponent<engine::Button>()->press();
        eng.step(90);
    }

    // A tap on plot 2 opens the seed bar; the bag dragged from the bar up into the field plants
    // a plot of this farm.
    auto plotAt = [](int n) {
        return onScreen(engine::GameObject::find("earth_" + std::to_string(n))->transform()->position());
    };
    finger(plotAt(2));
    engine::Input::setPointers({});
    eng.step(20);
    engine::GameObject* bag = engine::GameObject::find("seed_club/Seed_Tomato");
    ASSERT_NE(bag, nullptr);
    engine::Vector2 onBag;
    ASSERT_TRUE(engine::ScriptedInput::screenPoint(*bag, onBag));
    finger(onBag);
    // The bag is first pulled 40 pixels straight up, out of the bar, and then moved to plot 3,
    // where the finger is lifted.
    for (engine::Vector2 at : {engine::Vector2{onBag.x, onBag.y + 40}, plotAt(3)}) finger(at);
    engine::Input::setPointers({});
    eng.step(12);
    // The list holds plots of other farms too, so both farm id and seed are matched. The plot
    // number is taken from the record found, and the assertion on the count must come before it is
    // used, since it stays 0 when nothing was planted.
    int planted = 0, plot = 0;
    for (const Member_Farm_Land& land : earth_sql::pubMemberFarmLand)
        if (land.mf_gu_id == khh && land.mfl_seed_code == "Seed_Tomato") {
            ++planted;
            plot = land.mfl_no;
        }
    ASSERT_EQ(planted, 1);
    EXPECT_EQ(plotInfo(plot)->seed_code, "Seed_Tomato");
    EXPECT_EQ(stock(), 4);
    // Its soil gauge shows this farm's values.
    EXPECT_EQ(engine::GameObject::find("earth_info_water_text_p")->getComponent<engine::Text>()->text,
              std::to_string(static_cast<int>(HubContext::farmOfMap("khh_1")->mf_water)) + "%");
}

}  // namespace
}  // namespace farmtest

namespace farmtest {
namespace {

TEST_F(MapPanelTest, TheOlderPanelsCountsTapsAndPestWarning) {
    ASSERT_TRUE(eng.scenes().readBuildList());
    load();
    auto prefab = engine::Resources::load<engine::Prefab>("ui/map_choose_old");
    ASSERT_TRUE(prefab);
    // This panel is placed under the canvas by hand rather than opened with the map button, which
    // brings up the other panel.
    engine::GameObject* panel = engine::instantiate(*prefab, engine::GameObject::find("main_canvas")->transform());
    eng.step(2);
    auto* manager = panel->getComponentInChildren<map_manager>();
    ASSERT_NE(manager, nullptr);
    // The same tpe_1 plots as on the newer cards, one growing and three ripe, here in a single
    // text. A map where the player has no farm shows the "none" object in its place.
    EXPECT_EQ(text(card(panel, "tpe_1"), "board/counts"), "成長中1   已成長3\n枯萎中0   已死亡0");
    EXPECT_TRUE(shown(card(panel, "tpe_1"), "board/counts"));
    EXPECT_FALSE(shown(card(panel, "tpe_1"), "board/none"));
    EXPECT_FALSE(shown(card(panel, "khh_1"), "board/counts"));
    EXPECT_TRUE(shown(card(panel, "khh_1"), "board/none"));

    // A held press is a drag, not a choice; a tap chooses.
    auto* khhButton = card(panel, "khh_1")->find("Canvas")->gameObject()->getComponent<map_img_but>();
    // 30 frames pass between down and up, long enough for the press not to count as a tap.
    khhButton->touch_down();
    eng.step(30);
    khhButton->touch_up();
    EXPECT_FALSE(manager->one_choose);

    // The warning of the fourth card takes the fourth pending event and leads into the battle.
    manager->event_gu_id = {"", "", "", "raid-4", "", "", "", "", ""};
    auto* warning = card(panel, "khh_1")->find("board/warning")->gameObject()->getComponent<map_warning>();
    auto* other = card(panel, "tph_1")->find("board/warning")->gameObject()->getComponent<map_warning>();
    eng.step(40);
    EXPECT_EQ(warning->event_guid, "raid-4");
    // Has to run before the other warning is used: staying in tpe_1 shows that it did nothing, and
    // afterwards the scene and these pointers are on their way out.
    other->delet_event();  // no event: nothing
    eng.step(2);
    EXPECT_EQ(engine::SceneManager::activeName(), "tpe_1");
    warning->delet_event();
    // The battle is given the map of the card, khh_1, and not tpe_1, where the player still
    // stands. It is set by the call itself, before the scene changes.
    EXPECT_EQ(battle_goble_value::scene_name, "khh_1");
    // Steps one frame at a time and stops as soon as the battle is active, so the number of frames
    // the load takes is not fixed, only limited to five.
    for (int i = 0; i < 5 && engine::SceneManager::activeName() != "Battle"; ++i) eng.step(1);
    EXPECT_EQ(engine::SceneManager::activeName(), "Battle");
}

}  // namespace
}  // namespace farmtest
