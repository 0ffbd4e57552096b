// The animation-event hub's prize-wheel and gift-exchange methods over recording stand-ins of
// the wheel, its prize pop-up, the catalogue and the conversion animation.
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/earth_sql.h"
#include "state/ports/gift_sprite_changePort.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/animation_evnt.h"
#include "ui/go_die_in_3ss.h"
#include "ui/ports/FCTInsFruitPort.h"
#include "ui/ports/FalseComeTrueGiftPort.h"
#include "ui/ports/audio_play_capsulePort.h"
#include "ui/ports/gift_big_wheelPort.h"
#include "ui/ports/gift_rotaPort.h"
#include "ui/ports/nubu_rota_tipPort.h"
#include "ui/ports/prop_getPort.h"
#include "ui/ports/prop_move_elfPort.h"
#include "ui/text_type_write_pro.h"
#include "ui/text_typewriter.h"

namespace uitest {
namespace {

// Stands in for both wheel ports at once. The flags that closing the pop-up is expected to clear
// start out true, so a missing call shows up as a flag still set. rota starts false because
// starting the wheel has to raise it.
struct Wheel : engine::Component, gift_rotaPort, gift_big_wheelPort {
    bool rota = false, rotaOk = true, finish = true, capsule = true, played = true;
    bool autoRota = true, slow = true, slow2 = true;
    int resets = 0;
    bool go_rota() const override { return rota; }
    void setGo_rota(bool on) override { rota = on; }
    void setRota_ok(bool v) override { rotaOk = v; }
    void setFinish(bool v) override { finish = v; }
    void setCapsule_appear(bool v) override { capsule = v; }
    void setAudio_play(bool v) override { played = v; }
    // Counted rather than flagged, so that a second reset by a repeated close would be noticed.
    void re_set() override { ++resets; }
    void setAuto_rota(bool v) override { autoRota = v; }
    void setSlow(bool v) override { slow = v; }
    void setSlow_2(bool v) override { slow2 = v; }
};

struct Popup : engine::Component, prop_getPort {
    bool closing = false;
    float time = 0;
    int closes = 0;
    // Hands back whatever setOk stored, so the state left by one prop_close is visible to the
    // next.
    bool ok() const override { return closing; }
    void setOk(bool v) override { closing = v; }
    void setTime(float t) override { time = t; }
    void des() override { ++closes; }
};

// Answers with fixed values: position 3 and the sprite prop/prop_3. The flying icon is checked
// against both.
struct Display : engine::Component, gift_sprite_changePort {
    void change_spr(const std::string&, const std::string&, const std::string&, std::int32_t, std::int32_t) override {}
    std::int32_t save_pos() const override { return 3; }
    engine::SpritePtr get_prop() const override { return engine::SpriteLoader::load("prop/prop_3"); }
};

struct Flight : engine::Component, prop_move_elfPort {
    // Nothing to bind, but the type is registered by name in the WheelTest constructor and the
    // registry's builder goes through this function.
    static void bind(engine::TypeBuilder<Flight>&) {}
    // Starts at -1, a value that Display does not return, so slot 3 on the flying icon must have
    // come through setSave_localpos.
    int slot = -1;
    void setSave_localpos(int s) override { slot = s; }
};

struct Bounce : engine::Component, audio_play_capsulePort {
    // Starts above zero to make the reset to 0 visible.
    int count = 5;
    void setCount(int c) override { count = c; }
};

struct Tip : engine::Component, nubu_rota_tipPort {
    engine::GameObject* hint = nullptr;
    // Non-zero for the same reason as in Bounce: black_massk is expected to bring it to 0.
    int ok = 4;
    engine::GameObject* game_tip() override { return hint; }
    void setOk(int c) override { ok = c; }
};

// All four methods append to one list, so the test checks the order of the calls as well as their
// number.
struct Catalogue : engine::Component, FalseComeTrueGiftPort {
    std::vector<std::string> calls;
    void GetTouchDown() override { calls.push_back("down"); }
    void GetDrag() override { calls.push_back("drag"); }
    void GetTouchUp() override { calls.push_back("up"); }
    void setTargetPos() override { calls.push_back("first"); }
};

// Two separate counters tell the real fruit from the small ones, so swapped forwarding would be
// caught.
struct Conversion : engine::Component, FCTInsFruitPort {
    int real = 0, small = 0;
    void insFruitTrue() override { ++real; }
    void InsSmallFruit() override { ++small; }
};

class WheelTest : public ToolkitFixture {
protected:
    // Builds by name the scene that the hub's methods act on. The hub sits on "close", under
    // "row", under "wheel_screen", and the objects are complete before the single step that ends
    // the constructor.
    WheelTest() {
        // The pop-up panel holds "gift_manager"; the hub sits two levels under the wheel screen.
        engine::GameObject* screen = engine::GameObject::create("wheel_screen");
        engine::GameObject* row = engine::GameObject::create("row", screen->transform());
        hubObject = engine::GameObject::create("close", row->transform());
        hub = hubObject->addComponent<animation_evnt>();
        popupPanel = engine::GameObject::create("prop_get_panel");
        engine::GameObject* manager = engine::GameObject::create("gift_manager", popupPanel->transform());
        wheel = manager->addComponent<Wheel>();
        popup = manager->addComponent<Popup>();
        // A second Wheel, apart from the one on "gift_manager". Closing the pop-up clears rotaOk,
        // finish, capsule and played on the manager's wheel, but autoRota, slow and slow2 on this
        // one.
        engine::GameObject::create("gift_wheel")->addComponent<Wheel>();
        engine::GameObject::create("prop_get_manager")->addComponent<Display>();
        engine::GameObject::create("prop_sprite")->addComponent<engine::SpriteRenderer>()->sprite =
            engine::SpriteLoader::load("prop/prop_3");
        for (const char* plane : {"plane_1", "plane_2"}) engine::GameObject::create(plane)->addComponent<Bounce>();
        eng.registry().add<Flight>("prop_move_elf");
        engine::GameObject* icon = engine::GameObject::create("prop_for_elf");
        icon->addComponent<engine::SpriteRenderer>();
        icon->addComponent<Flight>();
        // The icon is a template kept inactive; the flying icon is a clone of it, recognised by
        // the "(Clone)" suffix.
        icon->setActive(false);
        hub->prop_to_elf = icon;
        eng.step();
    }
    Wheel* bigWheel() { return engine::GameObject::find("gift_wheel")->getComponent<Wheel>(); }
    // Looks at the direct children of "wheel_screen", so an icon cloned under any other parent
    // would not be counted.
    std::vector<engine::GameObject*> flyingIcons() {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* t : engine::GameObject::find("wheel_screen")->transform()->children())
            if (t->gameObject()->name() == "prop_for_elf(Clone)") found.push_back(t->gameObject());
        return found;
    }

    engine::GameObject* hubObject = nullptr;
    animation_evnt* hub = nullptr;
    engine::GameObject* popupPanel = nullptr;
    Wheel* wheel = nullptr;
    Popup* popup = nullptr;
};

TEST_F(WheelTest, ThePrizePopUpClosesOnceFliesOneIconAndResetsTheWheelOnce) {
    hub->prop_close();
    // The second call comes in the same frame and must add nothing: one icon, one des(), one sound
    // and one reset are expected after both.
    hub->prop_close();
    const auto icons = flyingIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->getComponent<Flight>()->slot, 3);
    EXPECT_EQ(icons[0]->transform()->localScale(), (engine::Vector3{20, 20, 1}));
    EXPECT_EQ(icons[0]->getComponent<engine::SpriteRenderer>()->sprite->path, "prop/prop_3");
    // The sprite has moved to the flying icon, so the one in the pop-up must be gone or the prize
    // would be seen twice.
    EXPECT_EQ(engine::GameObject::find("prop_sprite")->getComponent<engine::SpriteRenderer>()->sprite, nullptr);
    EXPECT_EQ(popup->closes, 1);
    EXPECT_FLOAT_EQ(popup->time, static_cast<float>(engine::Time::time()) + 1);
    EXPECT_NE(popupPanel->getComponent<go_die_in_3ss>(), nullptr);
    EXPECT_EQ(plays("audio_open"), 1);
    EXPECT_EQ(wheel->resets, 1);
    // Joined with ||, so the check passes just when all four flags are false.
    EXPECT_FALSE(wheel->rotaOk || wheel->finish || wheel->capsule || wheel->played);
    EXPECT_FALSE(bigWheel()->autoRota || bigWheel()->slow || bigWheel()->slow2);
    EXPECT_EQ(engine::GameObject::find("plane_2")->getComponent<Bounce>()->count, 0);
}

TEST_F(WheelTest, TheWheelStartsSlowsAndClosesOnlyOnceStarted) {
    // Switched on by hand, so that a close which wrongly ran before the start would show as a mask
    // turned off.
    mask->setEnabled(true);
    hub->close_nubu_rota_rota();
    EXPECT_TRUE(mask->enabled()) << "not started: nothing happens";
    EXPECT_FALSE(text_typewriter::breakk);

    auto* tip = hubObject->addComponent<Tip>();
    tip->hint = engine::GameObject::create("game_tip");
    tip->hint->setActive(false);
    engine::GameObject* desc = engine::GameObject::createRect("rota_nubu_desc");
    desc->addComponent<engine::Text>()->text = "轉轉看！";
    auto* line = desc->addComponent<text_type_write_pro>();
    // Prepares the spin: shows the hint, zeroes the tip's counter and empties the description,
    // which go_rota then has typed afresh.
    hub->black_massk();
    EXPECT_TRUE(tip->hint->activeSelf());
    EXPECT_EQ(tip->ok, 0);
    EXPECT_EQ(desc->getComponent<engine::Text>()->text, "");
    hub->go_rota();
    EXPECT_TRUE(wheel->rota);
    // A cleared ShowText is the request to type the prepared line.
    EXPECT_FALSE(line->ShowText);
    // This is the flag that lets close_nubu_rota_rota act; the call at the top of the test found
    // it down.
    EXPECT_TRUE(hub->go_rota_isok);
    hub->wheel_go_slow();
    EXPECT_TRUE(bigWheel()->slow);

    hub->close_nubu_rota_rota();
    EXPECT_FALSE(mask->enabled());
    EXPECT_FALSE(wheel->rota);
    // Closing also asks for a running typewriter routine to stop, and drops go_rota_isok again so
    // that a further close would be ignored.
    EXPECT_TRUE(text_typewriter::breakk);
    EXPECT_FALSE(hub->go_rota_isok);
}

TEST_F(WheelTest, LeavingTheCatalogueKeepsTheMaskWhileTheCreatureStageIsOpen) {
    hub->FalseComeTrue();
    EXPECT_TRUE(mask->enabled());
    EXPECT_EQ(canvasOrder(), 500);
    EXPECT_EQ(earth_sql::Using_Mode, earth_sql::LoadingMode::Sys_Gift);
    EXPECT_NE(engine::GameObject::find("loading_v3(Clone)"), nullptr);

    // A bare object is enough, since the open creature stage is recognised by its name. While it
    // exists, leaving the catalogue resets the canvas order from 500 to 129 but keeps the mask on.
    engine::GameObject::create("find_nubuV2(Clone)");
    hub->FalseComeTrueExit();
    EXPECT_EQ(canvasOrder(), 129);
    EXPECT_TRUE(mask->enabled());
    // Destroyed at once rather than at the end of the frame, because the next call looks for the
    // stage without a step in between.
    eng.destroyImmediate(engine::GameObject::find("find_nubuV2(Clone)"));
    hub->FalseComeTrueExit();
    EXPECT_FALSE(mask->enabled());
}

TEST_F(WheelTest, TheExchangeForwardsItsSwipeAndConversionSteps) {
    engine::GameObject* panel = engine::GameObject::create("FalseComeTrueGift(Clone)");
    auto* catalogue = panel->addComponent<Catalogue>();
    engine::GameObject* cards = engine::GameObject::create("cards", panel->transform());
    engine::GameObject* area = engine::GameObject::create("area", cards->transform());
    // The swipe area lies three levels below the panel that carries the catalogue, and its three
    // touch events have to climb that far.
    auto* swipe = engine::GameObject::create("swipe", area->transform())->addComponent<animation_evnt>();
    swipe->GiftDown();
    swipe->GiftDrag();
    swipe->GiftUp();
    // Called on the hub, which hangs outside the panel, yet it must reach the same catalogue.
    hub->GiftSetPos();
    EXPECT_EQ(catalogue->calls, (std::vector<std::string>{"down", "drag", "up", "first"}));

    engine::GameObject* conversion = engine::GameObject::create("conversion");
    auto* fruit = conversion->addComponent<Conversion>();
    // Here the component is found on the direct parent of the animated object.
    auto* step = engine::GameObject::create("step", conversion->transform())->addComponent<animation_evnt>();
    step->InsFruitTrue();
    step->aniFCTEffct2Play();
    EXPECT_EQ(fruit->real, 1);
    EXPECT_EQ(fruit->small, 1);
}

TEST_F(WheelTest, AFailedConversionWaitsForItsUploadAndEitherWayTheAnimationGoes) {
    engine::Transform* t = engine::GameObject::create("whole")->transform();
    // With these four levels "end" lies five below "whole". The whole tree must go, not just the
    // animated object.
    for (int level = 0; level < 4; ++level) t = engine::GameObject::create("level", t)->transform();
    auto* end = engine::GameObject::create("end", t)->addComponent<animation_evnt>();
    earth_sql::FailChangeFruit = true;
    end->desAndFailMessge();
    EXPECT_FALSE(mask->enabled()) << "no hidden stage to come back";
    // The destruction takes effect during a step, so the lookup by name has to wait for it.
    eng.step();
    EXPECT_EQ(engine::GameObject::find("whole"), nullptr);
    EXPECT_NE(engine::GameObject::find("loading_v3(Clone)"), nullptr);
}

}  // namespace
}  // namespace uitest
