// The settings panel over the farm scene "tpe_1": switches that act at once and are stored on
// close, the binding and verification entries, the option menu that opens it, and the small
// controls around them.
#include <gtest/gtest.h>

#include <cmath>

#include "HubFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Font.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/Log_OutAutoSetPos.h"
#include "shell/Pause.h"
#include "shell/System_Info.h"
#include "shell/new_option_effect.h"
#include "shell/option_new.h"
#include "shell/ui_button_club_PosSet.h"
#include "tests/support/Finger.h"
#include "ui/Message_Pub.h"
#include "ui/lerp_move_ani_public.h"

using namespace shelltest;

namespace {

// Runs the settings panel, the option menus and a few small controls inside a loaded farm scene,
// and reads their effects from scene objects, member data and the save store. SetUp() loads
// "tpe_1", and openPanel() then creates the panel and steps frames before a test looks at it.
// Toggles change the running scene at once, while System_Info::CloseButton() writes the values
// that appRecord() and LoadLoacalInfo() read back. Platform kind and member flags are shared
// state, so tests of what is shown on opening set them before the panel or scene is created.
class SettingsTest : public HubFixture {
protected:
    SettingsTest() { eng.addSystem(std::make_unique<engine::InputSystem>()); }
    void SetUp() override {
        storeCreature();
        loadScene("tpe_1");
        // An ASSERT inside loadScene() returns only from that function, so the failure has to be
        // looked up here to stop SetUp() as well.
        ASSERT_FALSE(HasFatalFailure());
        eng.step(5);
    }
    // Steps 30 frames so that the panel's components have run before its controls are read or
    // changed.
    engine::GameObject* openPanel() {
        engine::GameObject* panel = earth_sql::InsUI("ui/System_Info", true);
        eng.step(30);
        return panel;
    }
    // Gives null when the path leads nowhere, so a caller that may face a missing control has to
    // check before using the result.
    template <class T> T* at(engine::GameObject* root, const char* path) {
        engine::Transform* t = root->transform()->find(path);
        return t ? t->gameObject()->getComponent<T>() : nullptr;
    }
    // False covers a missing object or source as well as a disabled one.
    static bool sourceOn(const char* name) {
        engine::GameObject* g = engine::GameObject::find(name);
        auto* s = g ? g->getComponent<engine::AudioSource>() : nullptr;
        return s && s->enabled();
    }
    // Reads the store again on each call, so a check sees what has been written and not what the
    // open panel holds.
    static Es2_savelist appRecord() {
        Es2_savelist r;
        Es2_savelist::load(platform::Services::current().saveStore, r);
        return r;
    }
    platform::Services& services() { return platform::Services::current(); }
};

TEST_F(SettingsTest, EachSwitchActsAtOnceAndIsStoredOnlyWhenThePanelCloses) {
    engine::GameObject* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    auto* music = at<engine::Toggle>(panel, "music");
    auto* effects = at<engine::Toggle>(panel, "soundEffect");
    auto* rain = at<engine::Toggle>(panel, "RainEffect");
    ASSERT_TRUE(music && effects && rain);
    // The stored defaults are shown.
    EXPECT_TRUE(music->isOn && effects->isOn && rain->isOn);
    EXPECT_EQ(at<engine::Dropdown>(panel, "StartTime")->value, 0);
    EXPECT_EQ(at<engine::Dropdown>(panel, "EndTime")->value, 8);
    EXPECT_EQ(at<engine::Text>(panel, "Version")->text, services().device.appVersion());

    music->setIsOn(false);
    effects->setIsOn(false);
    rain->setIsOn(false);
    at<engine::Toggle>(panel, "NotiHarvest")->setIsOn(false);
    at<engine::Toggle>(panel, "NotiSleep")->setIsOn(true);
    // A quiet span ending before it starts is kept as chosen.
    at<engine::Dropdown>(panel, "StartTime")->setValue(22);
    // The span runs from 22 to 7, so its end is smaller than its start. Both numbers must come
    // back from the store unchanged and in the same order.
    at<engine::Dropdown>(panel, "EndTime")->setValue(7);
    eng.step();
    // The music switch is checked on the audio source of the main camera, the effect switch on the
    // hub's flag and on the named sources below.
    EXPECT_FALSE(engine::Camera::main()->gameObject()->getComponent<engine::AudioSource>()->enabled());
    EXPECT_FALSE(hub()->Sound_effect());
    for (const char* name :
         {"earth_1", "earth_9", "sickle", "option", "Game_manager", "audio_soundEffect", "audio_open"})
        EXPECT_FALSE(sourceOn(name)) << name;
    EXPECT_FALSE(sourceOn("particle_rain_v1"));
    // Nothing is stored yet.
    EXPECT_TRUE(appRecord().music);
    EXPECT_TRUE(appRecord().sound_effect);
    EXPECT_TRUE(earth_sql::LoadLoacalInfo().NotiHarvest);

    panel->getComponent<System_Info>()->CloseButton();
    EXPECT_FALSE(appRecord().music);
    EXPECT_FALSE(appRecord().sound_effect);
    const LocalInfo device = earth_sql::LoadLoacalInfo();
    EXPECT_FALSE(device.RainEffect);
    EXPECT_FALSE(device.NotiHarvest);
    // NotiRain and NotiWater were never touched and NotiSleep was switched on, so closing must
    // keep the untouched values while it writes the changed ones.
    EXPECT_TRUE(device.NotiRain && device.NotiWater && device.NotiSleep);
    EXPECT_EQ(device.CloseNotTime, 22);
    EXPECT_EQ(device.CloseNotTimeTo, 7);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    // The panel must still exist after 2.5 seconds and be gone after 3.5.
    engine::Ref<engine::GameObject> kept(panel);
    stepSeconds(2.5);
    EXPECT_TRUE(kept) << "the panel slides away before it goes";
    stepSeconds(1);
    EXPECT_FALSE(kept);

    // Opened again, the panel shows what was stored.
    panel = openPanel();
    EXPECT_FALSE(at<engine::Toggle>(panel, "music")->isOn);
    EXPECT_FALSE(at<engine::Toggle>(panel, "NotiHarvest")->isOn);
    EXPECT_EQ(at<engine::Dropdown>(panel, "StartTime")->value, 22);
}

TEST_F(SettingsTest, SoundsOfPanelsOpenedLaterFollowTheSoundEffectSwitch) {
    engine::GameObject* settings = openPanel();
    at<engine::Toggle>(settings, "soundEffect")->setIsOn(false);
    settings->getComponent<System_Info>()->CloseButton();
    struct Case {
        const char* panel;
        const char* source;
    };
    // An empty source name means that the audio source sits on the panel itself; otherwise it is
    // looked up as a child of the panel.
    for (const Case& c : {Case{"ui/map_choose", ""}, Case{"ui/UI_elf_eat_main", "audio_eat_2"}}) {
        SCOPED_TRACE(c.panel);
        engine::GameObject* panel = earth_sql::InsUI(c.panel);
        ASSERT_NE(panel, nullptr);
        eng.step();
        engine::Transform* holder = *c.source ? panel->transform()->find(c.source) : panel->transform();
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(holder->gameObject()->getComponent<engine::AudioSource>()->enabled());
        // Removed at once, so the first panel is gone before the next row opens its own.
        eng.destroyImmediate(panel);
    }
}

TEST_F(SettingsTest, ATappedSwitchReadsTheStateItShows) {
    engine::GameObject* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    testsupport::Finger hand(eng);
    for (const char* name : {"music", "RainEffect", "NotiSleep"}) {
        SCOPED_TRACE(name);
        auto* toggle = at<engine::Toggle>(panel, name);
        ASSERT_NE(toggle, nullptr);
        // The label hangs below the toggle's graphic, so it is reached through that graphic and
        // not from the panel root.
        auto* label = toggle->graphic->transform()->find("label")->gameObject()->getComponent<engine::Text>();
        const bool was = toggle->isOn;
        // Two taps per switch: the first must give the opposite of the starting state and the
        // second must restore it. A switch that starts on therefore goes off, then on, and both
        // label texts are seen whichever state it starts in.
        for (bool on : {!was, was}) {
            ASSERT_EQ(testsupport::Finger::covering(*toggle->gameObject()), "");
            hand.tap(testsupport::Finger::pointOf(*toggle->gameObject()));
            EXPECT_EQ(toggle->isOn, on);
            EXPECT_EQ(toggle->graphic->enabled(), on);
            EXPECT_EQ(label->text, on ? "開" : "關");
        }
    }
}

// Destroys the panel directly, so CloseButton() never runs. Both records must keep their values,
// one from the app record and one from the device's own, which shows that removal alone does not
// write.
TEST_F(SettingsTest, APanelRemovedWithoutItsCloseButtonStoresNothing) {
    engine::GameObject* panel = openPanel();
    at<engine::Toggle>(panel, "music")->setIsOn(false);
    at<engine::Toggle>(panel, "NotiWater")->setIsOn(false);
    eng.destroyImmediate(panel);
    eng.step();
    EXPECT_TRUE(appRecord().music);
    EXPECT_TRUE(earth_sql::LoadLoacalInfo().NotiWater);
}

TEST_F(SettingsTest, TheBindingEntryIsForGuestsAndGoesTheFrameAfterABinding) {
    engine::GameObject* panel = openPanel();
    engine::GameObject* entry = panel->transform()->find("GuestRegister")->gameObject();
    EXPECT_TRUE(entry->activeSelf());
    auto* info = panel->getComponent<System_Info>();
    // Both presses come before a frame passes, so the second must be refused without waiting for
    // an update.
    info->InsUI_SignUp();
    info->InsUI_SignUp();
    eng.step();
    int binders = 0;
    // Counts direct children of the canvas by the name a created panel carries; each match adds 1
    // because the comparison converts from bool.
    for (engine::Transform* t = engine::GameObject::find("main_canvas")->transform();
         engine::Transform * c : t->children())
        binders += c->gameObject()->name() == "UI_SignUp(Clone)";
    EXPECT_EQ(binders, 1) << "one binding panel however often the entry is pressed";

    // Changes the member data beneath an open panel. The entry must notice it on the next frame,
    // without the panel being opened again.
    link->CurrentMemberData.mbr_type = 1;
    eng.step();
    EXPECT_FALSE(entry->activeSelf());
    // Calls the handler although its entry is now hidden. A bound member must get the notice and
    // not another binding panel.
    info->InsUI_SignUp();
    eng.step(20);
    engine::GameObject* notice = engine::GameObject::find("Message_Pub(Clone)");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getComponent<Message_Pub>()->Message, System_Info::kRegistered);
}

TEST_F(SettingsTest, TheVerificationButtonShowsOnAndroidOrWithTheHiddenFeatures) {
    struct Case {
        platform::PlatformKind kind;
        int hidden;
        bool shown;
    };
    // Either condition is enough: Android without the hidden features shows the button, and so
    // does a desktop with them. Desktop and iPhone without them do not.
    for (const Case& c :
         {Case{platform::PlatformKind::Desktop, 0, false}, Case{platform::PlatformKind::IPhone, 0, false},
          Case{platform::PlatformKind::Android, 0, true}, Case{platform::PlatformKind::Desktop, 1, true}}) {
        // Both inputs are set before the panel opens, and each row opens a panel of its own, so no
        // state carries over from the previous one.
        services().device.setPlatformKind(c.kind);
        link->CurrentMemberData.mbr_gift2_order2 = c.hidden;
        engine::GameObject* panel = openPanel();
        EXPECT_EQ(panel->transform()->find("Verification")->gameObject()->activeSelf(), c.shown)
            << static_cast<int>(c.kind) << " " << c.hidden;
        eng.destroyImmediate(panel);
    }
}

TEST_F(SettingsTest, TheLogOutControlFollowsTheEndOfThePlayersName) {
    // The default font is set before the panel opens, because the control's place follows the
    // width of the name as drawn.
    engine::Text::setDefaultFont(engine::Font::open(engine::Font::defaultPath));
    engine::GameObject* panel = openPanel();
    auto* name = at<engine::Text>(panel, "PlayerName");
    EXPECT_EQ(name->text, "玩家：小農");
    engine::Transform* control = panel->transform()->find("LogOut");
    const float shortX = control->position().x;
    // The name grows from two characters after the colon to six. Only the direction of the move is
    // checked, so the test does not depend on exact glyph widths.
    name->text = "玩家：小農小農小農";
    eng.step();
    EXPECT_GT(control->position().x, shortX);
}

TEST_F(SettingsTest, TheLogOutButtonReturnsToTheOpeningScene) {
    engine::GameObject* panel = openPanel();
    panel->getComponent<System_Info>()->LogOut();
    eng.step(3);
    EXPECT_EQ(eng.scenes().activeSceneName(), "Opening");
    // Logging out must also reach the store, so that a later start does not find the old log-in
    // state.
    EXPECT_EQ(appRecord().CurrentLoginState, 0);
}

TEST_F(SettingsTest, TheOptionMenuUnfoldsItsEntriesAndHidesTheMapButton) {
    engine::GameObject* menu = engine::GameObject::find("new_option_manager");
    auto* effect = menu->getComponent<new_option_effect>();
    engine::GameObject* map = engine::GameObject::find("map_button");
    auto* shop = at<engine::Text>(menu, "option_shop");
    auto* settings = at<engine::Text>(menu, "option_system");
    auto* quit = at<engine::Text>(menu, "option_CloseGame");
    auto* exchange = at<engine::Text>(menu, "option_falseTotrue");
    auto* button = engine::GameObject::find("option")->getComponent<engine::Image>();
    // Taken before the first press, so that the tint can be told from the button's own colour and
    // its return checked after folding.
    const engine::Color own = button->color;
    // Folded at the centre, nothing can be touched.
    EXPECT_EQ(settings->transform()->localPosition(), engine::Vector3{});
    EXPECT_FALSE(settings->enabled() || shop->enabled() || quit->enabled());
    EXPECT_FALSE(exchange->gameObject()->activeSelf()) << "no exchange entry without the hidden features";

    effect->option_button();
    // The entries move over several frames, so positions are compared with a tolerance after 60 of
    // them.
    eng.step(60);
    EXPECT_TRUE(effect->release);
    EXPECT_FALSE(map->activeSelf());
    EXPECT_NEAR(settings->transform()->localPosition().y, 210, 0.5);
    EXPECT_TRUE(settings->enabled() && shop->enabled() && quit->enabled());
    EXPECT_FALSE(exchange->enabled());
    EXPECT_NE(button->color, own) << "the menu button is tinted while open";

    // The same method folds the menu again. The entries come back to within 0.3 of the centre,
    // where they must be disabled once more.
    effect->option_button();
    eng.step(60);
    EXPECT_TRUE(map->activeSelf());
    EXPECT_LT(engine::Vector3::distance(settings->transform()->localPosition(), {}), 0.3f);
    EXPECT_FALSE(settings->enabled());
    EXPECT_EQ(button->color, own);
}

TEST_F(SettingsTest, TheExchangeEntryNeedsTheHiddenFeaturesAndTheQuitEntryIsNotOnIphone) {
    link->CurrentMemberData.mbr_gift2_order2 = 1;
    services().device.setPlatformKind(platform::PlatformKind::IPhone);
    // SetUp() has already loaded the scene with the former values. Loading it again after the two
    // changes gives a menu that starts with the new ones.
    loadScene("tpe_1");
    eng.step(2);
    engine::GameObject* menu = engine::GameObject::find("new_option_manager");
    menu->getComponent<new_option_effect>()->option_button();
    eng.step(60);
    // Three entries cover both rules: the exchange entry appears through the member flag, the quit
    // entry stays off because of the platform, and the settings entry depends on neither.
    EXPECT_TRUE(at<engine::Text>(menu, "option_falseTotrue")->enabled());
    EXPECT_FALSE(at<engine::Text>(menu, "option_CloseGame")->enabled());
    EXPECT_TRUE(at<engine::Text>(menu, "option_system")->enabled());
}

TEST_F(SettingsTest, TheButtonGroupFitsOnlyLongScreens) {
    struct Case {
        float aspect;
        float scale;
        engine::Vector3 closed, open;
    };
    // Two distinct positions, neither of them at the origin, so an end that was replaced can be
    // told from one left alone.
    const engine::Vector3 c0{5, 6, 0}, t0{7, 8, 0};
    // Ratios of 1.5, 1.9 and 2.1 keep scale 1 and the given ends. At 2.0 the group takes scale 1.2
    // and y 18, at 2.3 scale 1.1 and y -10. The unchanged 2.1 between them shows separate ranges
    // and not a single threshold.
    for (const Case& c : {Case{1.5f, 1, c0, t0}, Case{1.9f, 1, c0, t0}, Case{2.0f, 1.2f, {1.2f, 18, 0}, {-800, 18, 0}},
                          Case{2.1f, 1, c0, t0}, Case{2.3f, 1.1f, {1.2f, -10, 0}, {-800, -10, 0}}}) {
        // The ratio is set before the component is added, so its first frame already works with
        // it.
        earth_sql::Aspectratio = c.aspect;
        engine::GameObject* g = engine::GameObject::create("club");
        auto* slide = g->addComponent<lerp_move_ani_public>();
        slide->NotOpenAutoMoveJudge = true;
        slide->o_localpos = c0;
        slide->t_localpos = t0;
        g->addComponent<ui_button_club_PosSet>();
        eng.step();
        EXPECT_FLOAT_EQ(g->transform()->localScale().x, c.scale) << c.aspect;
        EXPECT_EQ(slide->o_localpos, c.closed) << c.aspect;
        EXPECT_EQ(slide->t_localpos, c.open) << c.aspect;
        eng.destroyImmediate(g);
    }
}

TEST_F(SettingsTest, PauseStopsAndRestartsScaledTime) {
    Pause pause;
    pause.ClickPause();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    pause.ClickPause();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // A scale of 0.2 is neither stopped nor normal. It must count as running, so the press takes
    // it to 0 and not to 1.
    engine::Time::setTimeScale(0.2);
    pause.ClickPause();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The scale belongs to the engine's clock and not to the Pause object, so it is put back to 1
    // before the test ends.
    engine::Time::setTimeScale(1);
}

TEST_F(SettingsTest, TheIconMenuSwapsItsRowsAndClosesUpTheHiddenQuitEntry) {
    engine::GameObject* root = engine::GameObject::create("icons");
    auto* menu = root->addComponent<option_new>();
    engine::GameObject* arrow = engine::GameObject::create("arrow", root->transform());
    arrow->transform()->setLocalPosition({100, 0, 0});
    menu->Arrowobj = arrow;
    auto icon = [&](const char* name) {
        engine::GameObject* g = engine::GameObject::create(name, root->transform());
        engine::GameObject::create("img", g->transform());
        return engine::Ref<engine::GameObject>(g);
    };
    menu->IconLeft = {icon("left0")};
    menu->POS_IconLeft = {{0, 0, 0}};
    // The middle icon is also the Exit entry, so hiding it leaves a gap in the row that has to be
    // closed.
    menu->IconUp = {icon("up0"), icon("exit"), icon("up2")};
    menu->POS_IconUp = {{100, 50, 0}, {100, 100, 0}, {100, 150, 0}};
    menu->Exit = menu->IconUp[1];
    menu->dispear_Dis = 10;
    services().device.setPlatformKind(platform::PlatformKind::IPhone);
    eng.step(60);
    // With the menu closed, the upper icons wait at the arrow's own position with their pictures
    // off, while the left row is shown.
    EXPECT_EQ(menu->IconUp[0]->transform()->localPosition(), (engine::Vector3{100, 0, 0}));
    EXPECT_FALSE(menu->IconUp[0]->transform()->find("img")->gameObject()->activeSelf());
    EXPECT_TRUE(menu->IconLeft[0]->transform()->find("img")->gameObject()->activeSelf());

    menu->ArrowBut();
    eng.step(60);
    // Adding 360 before the remainder brings a negative angle into range: -90 becomes 270, and 270
    // stays 270.
    EXPECT_NEAR(std::fmod(arrow->transform()->localEulerAngles().z + 360, 360), 270, 0.01);
    EXPECT_NEAR(menu->IconUp[0]->transform()->localPosition().y, 50, 0.01);
    // The third icon's own place is y 150. With the quit entry hidden it moves down one place to y
    // 100.
    EXPECT_NEAR(menu->IconUp[2]->transform()->localPosition().y, 100, 0.01) << "takes the hidden quit entry's place";
    EXPECT_NEAR(menu->IconLeft[0]->transform()->localPosition().x, 100, 0.01);
    menu->ArrowBut();
    // Read without a step after the press, so the arrow must turn back at once and not over
    // several frames.
    EXPECT_NEAR(std::fmod(arrow->transform()->localEulerAngles().z + 360, 360), 0, 0.01);
    eng.destroyImmediate(root);
}

}  // namespace
