// The message boxes: the scene box and its OK modes, the notice with its mask handling, the
// caller box with its dimming layer, the yes/no boxes; built from the game's own resources.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "state/ports/find_nubu_bossPort.h"
#include "state/ports/ui_shop_managerPort.h"
#include "ui/BoxMsgJump.h"
#include "ui/MessageBoxVer002.h"
#include "ui/Message_Pub.h"
#include "ui/error_login.h"
#include "ui/ports/count_con_publicPort.h"
#include "ui/ports/print_EtcPort.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNo.h"
#include "ui/ui_messageYesNoVer002.h"
#include "ui/ui_message_manager.h"

namespace {

// A plain object, not a component, so tests hand its address to the box instead of attaching it to
// a scene object. The two buy calls only count, which lets a test tell a seed purchase from a prop
// purchase.
struct Shop : ui_shop_managerPort {
    int seeds = 0, props = 0;
    void buy_seed() override { ++seeds; }
    void buy_prop() override { ++props; }
    engine::GameObject* show_item() const override { return nullptr; }
    std::int32_t price_unit_of() const override { return 1; }
    void itiem_pos_dispear() override {}
};

// Starts as true, so a false read later can only come from a setMessge(false) call.
struct CountControl : engine::Component, count_con_publicPort {
    bool messge = true;
    void setMessge(bool shown) override { messge = shown; }
};

// Both sound getters answer from the one flag, so a test switches sound off whichever getter the
// box asks.
struct Hub : engine::Component, print_EtcPort {
    bool on = true;
    bool SoundEffect() const override { return on; }
    bool Sound_effect() const override { return on; }
};

// Keeps just the last trigger; an empty string means none was set.
struct Boss : engine::Component, find_nubu_bossPort {
    std::string trigger;
    void setTrigger(const std::string& t) override { trigger = t; }
};

class MessageBoxTest : public uitest::ToolkitFixture {
protected:
    // The expectation is not fatal: a resource that fails to load is reported by name and null
    // comes back. Callers that go on to use the object need a resource that loads.
    engine::GameObject* create(const std::string& resource, engine::Transform* parent) {
        auto prefab = engine::Resources::load<engine::Prefab>(resource);
        EXPECT_TRUE(prefab) << resource;
        return prefab ? engine::instantiate(*prefab, parent) : nullptr;
    }
    // Runs one frame before handing the box out, so tests start from a box that has had its first
    // update. Modes and ports are set by the test afterwards.
    ui_message_manager* sceneBox() {
        engine::GameObject* g = create("ui/ui_message_manager", mainCanvas->transform());
        eng.step();
        return g->getComponent<ui_message_manager>();
    }
};

TEST_F(MessageBoxTest, EveryResourceOfTheToolkitLoads) {
    for (const char* r :
         {"Message/Message_Pub", "Message/MessageBoxVer002", "ui/ui_messageYesNo", "ui/ui_messageYesNoVer002",
          "ui/ui_message_manager", "ui/block_massk_can", "ui/loading_v3", "effect/Particle_exe_v3"})
        EXPECT_TRUE(create(r, mainCanvas->transform())) << r;
}

TEST_F(MessageBoxTest, SceneBoxOpensWhateverItsStateAndOnlyButtonsCloseIt) {
    ui_message_manager* box = sceneBox();
    ui_message_managerPort& port = *box;
    port.setMessageText("無法使用\n努嚕已死亡");
    port.setCancel(false);
    // Repeating the request over several frames must leave the box open with its text intact, as a
    // caller may ask again while the box is already showing.
    for (int i = 0; i < 3; ++i) {
        port.call_message();  // a refusal repeated every frame
        eng.step();
    }
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(box->message_text->text, "無法使用\n努嚕已死亡");
    EXPECT_FALSE(box->cancel_canvas->gameObject()->activeSelf());
    // Thirty default frames are half a second, enough for the opening scale to settle within 0.001
    // of 1.
    eng.step(30);
    EXPECT_NEAR(box->ui_Message->transform()->localScale().x, 1, 0.001);

    // Written to the field, not through the port, and followed by a frame: the canvas has to pick
    // up the new value while the box is already open.
    box->cancel = true;
    eng.step();
    EXPECT_TRUE(box->cancel_canvas->gameObject()->activeSelf());
    // The click goes to the inner ui_Message, yet the port must report closed too, so both have to
    // agree on one open state.
    box->ui_Message->touch_pro();  // the Cancel button
    eng.step(30);
    EXPECT_FALSE(port.isOpen());
    EXPECT_NEAR(box->ui_Message->transform()->localScale().x, 0, 0.001);

    // No frame runs before the check, so the button has to be hidden within the call itself.
    port.setConfirmShown(false);
    EXPECT_FALSE(box->confinm->activeSelf());
}

TEST_F(MessageBoxTest, PurchaseModesBuyAndSoundOnlyWithTheSwitchOn) {
    ui_message_manager* box = sceneBox();
    // The hub is created after the box's first frame and no further frame runs in this test, so
    // the box has to reach the sound switch during touch_pro.
    Hub* hub = engine::GameObject::create("Game_manager")->addComponent<Hub>();
    Shop shop;
    box->ui_Shop_Manager = &shop;
    // Mode 1 buys a seed and mode 2 a prop. The click also puts the mode back to 0, so a second
    // click cannot repeat the purchase.
    box->touch_pro_mode = 1;
    box->touch_pro();
    EXPECT_EQ(shop.seeds, 1);
    EXPECT_EQ(box->touch_pro_mode, 0);
    EXPECT_EQ(plays("audio_shop_1"), 1);

    // With the switch off the prop is still bought but the play count stays at 1: the sound
    // setting must not decide whether the purchase happens.
    hub->on = false;
    box->touch_pro_mode = 2;
    box->touch_pro();
    EXPECT_EQ(shop.props, 1);
    EXPECT_EQ(box->touch_pro_mode, 0);
    EXPECT_EQ(plays("audio_shop_1"), 1);

    box->touch_pro();  // mode 0 only closes
    EXPECT_EQ(shop.seeds + shop.props, 2);
}

TEST_F(MessageBoxTest, NotEnoughCoinsLetsTheCountControlCountAgain) {
    ui_message_manager* box = sceneBox();
    // Mode 3 reaches the control on the object named shop_add and calls setMessge(false) on it;
    // the name is part of what is tested.
    auto* count = engine::GameObject::create("shop_add")->addComponent<CountControl>();
    box->touch_pro_mode = 3;
    box->touch_pro();
    EXPECT_FALSE(count->messge);
    EXPECT_EQ(box->touch_pro_mode, 0);
}

TEST_F(MessageBoxTest, OrderSentModeRestoresTheStageOrTheMask) {
    ui_message_manager* box = sceneBox();
    mask->setEnabled(true);
    // 500 differs from the resting order of 129, so the later check shows that the click really
    // wrote the order back.
    maskCanvas->getComponent<engine::Canvas>()->sortingOrder = 500;
    box->touch_pro_mode = 5;
    box->touch_pro();
    EXPECT_FALSE(mask->enabled());
    EXPECT_EQ(canvasOrder(), 129);

    engine::GameObject* stage = engine::GameObject::createRect("find_nubuV2(Clone)", mainCanvas->transform());
    stage->setActive(false);
    // The second half of the test offers a hidden stage through this shared static pointer. Mode 5
    // then shows the stage and sends the boss "go", where the first half had only the mask to
    // restore.
    earth_sql::find2 = stage;
    auto* boss = engine::GameObject::create("find_nubu_boss")->addComponent<Boss>();
    // The first click switched the mask off. It is switched on again here so that the final check
    // proves the stage path leaves it on.
    mask->setEnabled(true);
    box->touch_pro_mode = 5;
    box->touch_pro();
    EXPECT_TRUE(stage->activeSelf());
    EXPECT_EQ(boss->trigger, "go");
    EXPECT_TRUE(mask->enabled());
}

TEST_F(MessageBoxTest, NoticeRaisesTheMaskAndPutsItBack) {
    engine::GameObject* g = earth_sql::InsUI("Message/Message_Pub");
    ASSERT_TRUE(g);
    Message_PubPort* port = g->getComponent<Message_PubPort>();
    ASSERT_TRUE(port);
    // Set before the notice has had a frame; the text must survive its start-up and reach Body.
    port->setMessage_("送出成功");
    eng.step();
    auto* notice = g->getComponent<Message_Pub>();
    EXPECT_EQ(notice->Body->text, "送出成功");
    // The mask comes up after a short delay. One frame in it is still off; the 12 that follow make
    // 13 frames, about 0.217 s, and by then it is on with the canvas order at 1090.
    EXPECT_FALSE(mask->enabled());
    eng.step(12);  // 0.2 s
    EXPECT_TRUE(mask->enabled());
    EXPECT_EQ(canvasOrder(), 1090);
    eng.step(30);
    EXPECT_NEAR(g->transform()->localScale().x, 1, 0.01);

    // Mask and order are put back inside the click, with no frame in between. The object itself
    // goes later: it is renamed by the next frame and destroyed within the 1.6 s frame after that.
    notice->ButtonClick();
    EXPECT_FALSE(mask->enabled());
    EXPECT_EQ(canvasOrder(), 129);
    eng.step();
    EXPECT_EQ(g->name(), "des_in_3_time");
    eng.step(1, 1.6);
    EXPECT_FALSE(engine::GameObject::find("des_in_3_time"));
}

TEST_F(MessageBoxTest, NoticeOverAnOpenWindowLeavesTheMaskOn) {
    mask->setEnabled(true);
    // A level of 1 stands for a window open beneath the notice. Closing must then keep the mask
    // on, while the canvas order still returns to 129.
    save_last_ui::lv = 1;
    engine::GameObject* g = earth_sql::InsUI("Message/Message_Pub");
    // 15 frames are 0.25 s, past the delay after which the notice raises the order, so the closing
    // click has something to undo.
    eng.step(15);
    g->getComponent<Message_Pub>()->ButtonClick();
    EXPECT_TRUE(mask->enabled());
    EXPECT_EQ(canvasOrder(), 129);
}

TEST_F(MessageBoxTest, CallerBoxWrapsItselfInItsDimmingLayerAndGoesAway) {
    engine::GameObject* caller = engine::GameObject::createRect("shop_panel", mainCanvas->transform());
    engine::GameObject* g = create("Message/MessageBoxVer002", caller->transform());
    auto* box = g->getComponent<MessageBoxVer002>();
    box->ShowText = "確定購買嗎?";
    int oked = 0;
    box->ButtonTrigger->add(engine::EventTriggerType::PointerClick, [&](engine::PointerEventData&) { ++oked; });
    eng.step();
    // The dimming layer does not come from the caller; the box provides it in its first frame. The
    // resulting chain is shop_panel, then the layer, then the box, so destroying the layer takes
    // the box with it.
    engine::GameObject* dim = box->ColonObj.get();
    ASSERT_TRUE(dim);
    EXPECT_EQ(dim->transform()->parent(), caller->transform());
    EXPECT_EQ(g->transform()->parent(), dim->transform());
    EXPECT_EQ(box->GetText->text, "確定購買嗎?");
    eng.step();
    EXPECT_TRUE(dim->getComponent<engine::Image>()->enabled());

    // These references turn false once their object is destroyed, which the raw pointers dim and g
    // cannot show. Neither raw pointer may be used after the last step.
    engine::Ref<engine::GameObject> dimRef = dim, boxRef = g;
    box->CancelBut();
    EXPECT_FALSE(dim->getComponent<engine::Image>()->enabled());
    // One frame of 1.0 s and one of 0.3 s bracket the removal: the layer is still there after 1.0
    // s and gone by 1.3 s, though its image was hidden at once.
    eng.step(1, 1.0);
    EXPECT_TRUE(dimRef);
    eng.step(1, 0.3);
    EXPECT_FALSE(dimRef);
    EXPECT_FALSE(boxRef) << "the box goes with its dimming layer";
}

TEST_F(MessageBoxTest, YesNoBoxesOpenAndCloseByTheirOwnRule) {
    engine::GameObject* g = earth_sql::InsUI("ui/ui_messageYesNo");
    auto* pop = g->getComponent<ui_message>();
    // The same touch field has opposite meanings in the two boxes: here true opens the box, while
    // in the Ver002 box below true closes it.
    pop->touch = true;
    eng.step(30);
    EXPECT_NEAR(g->transform()->localScale().x, 1, 0.01) << "touch true shows the built-in box";
    g->getComponent<ui_messageYesNo>()->NoBut();
    eng.step();
    EXPECT_EQ(g->name(), "des_in_3_time");

    engine::GameObject* v2 = earth_sql::InsUI("ui/ui_messageYesNoVer002");
    auto* caller = v2->getComponent<ui_messageYesNoVer002>();
    // Both triggers must be present straight after creation, before any frame, so a caller can
    // attach its actions immediately.
    ASSERT_TRUE(caller->m_EventTrigger && caller->m_EventTrigger_No);
    eng.step(30);
    EXPECT_NEAR(v2->transform()->localScale().x, 1, 0.01);
    v2->getComponent<ui_message>()->touch = true;
    eng.step(30);
    EXPECT_NEAR(v2->transform()->localScale().x, 0, 0.01) << "touch true hides the caller-action box";
}

TEST_F(MessageBoxTest, LoginErrorPanelAndBoxPopInEaseTowardTheirTargets) {
    engine::GameObject* panel = engine::GameObject::createRect("error_coin", mainCanvas->transform());
    // The scale of 2 is set before error_login is added, because it is the size the panel grows
    // to.
    panel->transform()->setLocalScale({2, 2, 1});
    auto* img = panel->addComponent<engine::Image>();
    img->color = engine::Color::white();
    auto* error = panel->addComponent<error_login>();
    error->change_color = true;
    error->color = engine::Color::red();
    eng.step();
    // The first frame starts from zero and covers 70 percent of the way: 0 + 2 * 0.7 = 1.4. After
    // 30 more frames the remainder is negligible.
    EXPECT_NEAR(panel->transform()->localScale().x, 2 * 0.7f, 1e-4) << "grows in from nothing";
    eng.step(30);
    EXPECT_NEAR(panel->transform()->localScale().x, 2, 1e-3);
    EXPECT_EQ(img->color, engine::Color::white());
    // The touched size is relative to the panel's own scale, 2 * 0.8 = 1.6, and the tint is
    // applied only now, having stayed white until here.
    error->touch_pro();
    eng.step(30);
    EXPECT_NEAR(panel->transform()->localScale().x, 1.6f, 1e-3);
    EXPECT_EQ(img->color, engine::Color::red());

    engine::GameObject* jumpBox = engine::GameObject::createRect("box", mainCanvas->transform());
    engine::GameObject* dim = engine::GameObject::createRect("dim", mainCanvas->transform());
    auto* jump = jumpBox->addComponent<BoxMsgJump>();
    // The dimming object follows the box: active while JumpOut is on, inactive once SwichJumpOut
    // has turned it off and the box has shrunk.
    jump->BlackMassk = dim;
    jump->JumpOut = true;
    eng.step(30);
    EXPECT_NEAR(jumpBox->transform()->localScale().x, 1, 1e-3);
    EXPECT_TRUE(dim->activeSelf());
    jump->SwichJumpOut();
    eng.step(30);
    EXPECT_NEAR(jumpBox->transform()->localScale().x, 0, 1e-3);
    EXPECT_FALSE(dim->activeSelf());
}

}  // namespace
