// The blocking loading overlay: what each mode does when its reply comes, and panel creation.
#include "tests/state/HubFixture.h"

#include "engine/core/Transform.h"

using namespace hubtest;
using Mode = earth_sql::LoadingMode;
using E = Enum_QelEvent;

namespace {

// Sets the status that goes with a WriteMemberGiftOrder reply. The tests below pair 1 with the
// order check, 2 with a submission, 3 with a cancellation and 6 with a failed order, so it must be
// set before the reply is delivered.
void orderAt(int status) { earth_sql::Gift_Order.SysOrderMain.som_status = status; }

// With emptyHead true the id keeps its default value. A catalogue holding just such an entry
// counts as sold out, while one entry with a parsed id beside it is enough to open the exchange
// window.
Sys_Gift gift(bool emptyHead) {
    Sys_Gift g;
    if (!emptyHead) Guid::parse("11111111-2222-3333-4444-555555555555", g.SysGiftMain.gu_id);
    return g;
}

}  // namespace

// Adds nothing to HubTest beyond a suite name; overlay(), mask, maskCanvas, box, form and windows
// are inherited from it.
class LoadingOverlay : public HubTest {};

TEST_F(LoadingOverlay, ShowsUnderTheMainCanvasAndBlocksInput) {
    earth_sql::loading_Pro(Mode::GetID);
    // ASSERT ends the test on null, because the next line dereferences the overlay.
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->transform()->parent(), canvas->transform());
    EXPECT_TRUE(mask->enabled);
    EXPECT_EQ(earth_sql::Using_Mode, Mode::GetID);
}

TEST_F(LoadingOverlay, SecondFormOrdersTheSpinnerAboveTheMask) {
    earth_sql::loading_Pro(Mode::MailGet, 132, "ignored");
    ASSERT_NE(overlay(), nullptr);
    // The spinner goes one above the order passed in, 132 + 1 = 133, while the mask canvas takes
    // 132 itself, so the particles draw over the mask.
    EXPECT_EQ(overlay()->getComponent<Spinner>()->particleOrder, 133);
    EXPECT_EQ(maskCanvas->order, 132);
}

TEST_F(LoadingOverlay, NothingHappensWithoutAnOverlay) {
    // Mode and pending order are set by hand, without loading_Pro, so the reply finds work to do
    // but no overlay. Neither the form's stage nor the box may change then.
    earth_sql::Using_Mode = Mode::Sys_Order;
    form.isOrder = true;
    earth_sql::loadingIsOK();
    EXPECT_EQ(form.stage, 0);
    EXPECT_EQ(box->toggles, 0);
}

TEST_F(LoadingOverlay, GiftCatalogueOpensTheExchangeWindowUnlessSoldOut) {
    // The empty entry comes first, so judging the catalogue by its first element would wrongly
    // report it as sold out.
    earth_sql::pubSysGift = {gift(true), gift(false)};
    earth_sql::loading_Pro(Mode::Sys_Gift);
    // A member-record acknowledgement while the catalogue is awaited opens nothing.
    earth_sql::loadingIsOK(E::WriteMemberData);
    EXPECT_NE(overlay(), nullptr);
    EXPECT_EQ(engine::GameObject::find("FalseComeTrueGift(Clone)"), nullptr);
    earth_sql::loadingIsOK(E::UpdateSysGift);
    // A destroyed object leaves at the end of the frame, so the overlay can be expected gone after
    // this call and not before it.
    endFrame();
    EXPECT_EQ(overlay(), nullptr);
    engine::GameObject* window = engine::GameObject::find("FalseComeTrueGift(Clone)");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getComponent<SlidingWindow>()->go_move);
    EXPECT_EQ(window->transform()->localPosition(), engine::Vector3(-700, 20, 0));

    earth_sql::pubSysGift = {gift(true)};
    earth_sql::loading_Pro(Mode::Sys_Gift);
    earth_sql::loadingIsOK(E::UpdateSysGift);
    engine::GameObject* message = engine::GameObject::find("Message_Pub(Clone)");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getComponent<MessagePub>()->message,
              "目前限定的虛轉實禮盒數量已換完請繼續收集你的努果，等待下一批喔。");
    // No window is open here, so the mask is switched off and its canvas returns to 129, the order
    // the other finishing modes restore as well.
    EXPECT_FALSE(mask->enabled);
    EXPECT_EQ(maskCanvas->order, 129);
}

TEST_F(LoadingOverlay, SoldOutKeepsTheMaskWhileAWindowIsOpen) {
    // One open window is what differs from the sold-out case above: the mask must stay on because
    // that window still needs it.
    windows.count = 1;
    earth_sql::pubSysGift = {gift(true)};
    earth_sql::loading_Pro(Mode::Sys_Gift);
    earth_sql::loadingIsOK(E::UpdateSysGift);
    EXPECT_TRUE(mask->enabled);
}

TEST_F(LoadingOverlay, OrderCheckRollsTheExchangeAndClosesTheDialog) {
    auto* dialog = engine::GameObject::create("ui_ChangeCheck(Clone)")->addComponent<ChangeCheck>();
    earth_sql::loading_Pro(Mode::Sys_OrderCheck);
    // Only the server's acceptance of the converted order runs the draw: not a member-record
    // acknowledgement, not the answer to another order write.
    orderAt(1);
    earth_sql::loadingIsOK(E::WriteMemberData);
    orderAt(6);
    // Right event, wrong status; the call before had the right status and the wrong event. Each
    // refused reply meets one half of the condition, which shows that both halves are needed.
    earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
    EXPECT_TRUE(dialog->calls.empty());
    EXPECT_NE(overlay(), nullptr);
    orderAt(1);
    earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
    // Comparing the whole vector also checks the order and the number of calls: the draw starts
    // before the dialog is destroyed, and each happens once.
    EXPECT_EQ(dialog->calls, (std::vector<std::string>{"GoChangeGift", "destroyObj"}));
}

// With awaited at 2, two replies count, in a set order. The early member record leaves stage at 0,
// the order write raises it to 1, the seed write leaves it at 1, and the second member record
// completes the submission and puts stage back to 0.
TEST_F(LoadingOverlay, ASubmissionCountsItsOrderWriteThenItsMemberRecord) {
    form.isOrder = true;
    form.awaited = 2;
    orderAt(2);
    earth_sql::loading_Pro(Mode::Sys_Order);
    // A member record sent before the submission is answered before its order: not counted.
    earth_sql::loadingIsOK(E::WriteMemberData);
    EXPECT_EQ(form.stage, 0);
    earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
    EXPECT_EQ(form.stage, 1);
    earth_sql::loadingIsOK(E::WriteMemberSeed);
    EXPECT_EQ(form.stage, 1);
    EXPECT_EQ(box->toggles, 0);
    // Ending the frame here gives a wrongly requested removal time to take effect, so the check
    // after it would notice.
    endFrame();
    EXPECT_NE(overlay(), nullptr) << "the overlay stays until the submission is confirmed";

    earth_sql::loadingIsOK(E::WriteMemberData);
    EXPECT_EQ(box->text, "送出成功");
    EXPECT_EQ(box->mode, 5);
    EXPECT_FALSE(box->cancel);
    EXPECT_TRUE(box->open);
    EXPECT_EQ(form.stage, 0);
    EXPECT_FALSE(form.isOrder);
    EXPECT_FALSE(mask->enabled);
    EXPECT_EQ(maskCanvas->order, 129);
    endFrame();
    EXPECT_EQ(overlay(), nullptr);

    // The completed submission cleared isOrder, so this order write finds nothing pending. The
    // toggle count stays at the 1 left by the first confirmation.
    earth_sql::loading_Pro(Mode::Sys_Order);
    earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
    EXPECT_EQ(form.stage, 0);
    EXPECT_EQ(box->toggles, 1) << "nothing pending: no second confirmation";
}

TEST_F(LoadingOverlay, ASubmissionWithoutTheMemberRecordEndsAtItsOrderWrite) {
    form.isOrder = true;
    // With one awaited reply, the order write that merely raised stage to 1 in the test above now
    // completes the submission by itself.
    form.awaited = 1;
    orderAt(2);
    earth_sql::loading_Pro(Mode::Sys_Order);
    earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
    EXPECT_EQ(box->text, "送出成功");
    EXPECT_FALSE(form.isOrder);
    endFrame();
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(LoadingOverlay, FailedAndCancelledOrdersBringTheSearchPanelBack) {
    engine::GameObject* panel = engine::GameObject::create("find_nubuV2(Clone)");
    auto* boss = engine::GameObject::create("find_nubu_boss")->addComponent<Boss>();
    panel->setActive(false);
    // find2 is the handle through which the hidden panel is reached again; without it there is no
    // panel to show, as the last part of this test checks.
    earth_sql::find2 = panel;

    earth_sql::loading_Pro(Mode::Sys_OrderFail);
    orderAt(6);
    earth_sql::loadingIsOK(E::WriteMemberData);
    EXPECT_FALSE(panel->activeSelf()) << "waits for the failed order's write";
    earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(boss->triggers, (std::vector<std::string>{"go"}));
    EXPECT_EQ(maskCanvas->order, 129);
    // Lets the first overlay go before the next loading_Pro call creates another.
    endFrame();

    panel->setActive(false);
    earth_sql::loading_Pro(Mode::Sys_OrderCancel);
    orderAt(3);
    earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
    EXPECT_EQ(box->text, "已取消兌換");
    EXPECT_EQ(box->mode, 0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(mask->enabled);  // the search panel still covers the screen

    earth_sql::find2.reset();
    endFrame();
    // Gift_Order still holds status 3 from the step above, so the missing panel is the one
    // difference: with nothing left covering the screen, the mask goes off.
    earth_sql::loading_Pro(Mode::Sys_OrderCancel);
    earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
    EXPECT_FALSE(mask->enabled);
}

TEST_F(LoadingOverlay, OrderRecordWaitsForBothReplies) {
    earth_sql::pubMemberGiftOrder.resize(2);
    earth_sql::loading_Pro(Mode::Sys_GetOrder);
    // The count of arrived replies is set by hand. At 1 even a matching event leaves the overlay
    // up. At 2 a member-record acknowledgement still opens nothing, and the catalogue reply then
    // opens the list.
    earth_sql::LoadingOrderOK = 1;
    earth_sql::loadingIsOK(E::GetMemberGiftOrder);
    endFrame();
    EXPECT_NE(overlay(), nullptr);

    earth_sql::LoadingOrderOK = 2;
    earth_sql::loadingIsOK(E::WriteMemberData);
    EXPECT_EQ(engine::GameObject::find("GetOrderMain(Clone)"), nullptr);
    earth_sql::loadingIsOK(E::UpdateSysGift);
    endFrame();
    EXPECT_EQ(overlay(), nullptr);
    engine::GameObject* list = engine::GameObject::find("GetOrderMain(Clone)");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->transform()->localPosition(), engine::Vector3(360, 0, 0));
    EXPECT_TRUE(list->getComponent<SlidingWindow>()->go_move);
    EXPECT_EQ(list->getComponent<OrderList>()->orders.size(), 2u);
}

TEST_F(LoadingOverlay, OrderRecordWithoutOrdersSaysSo) {
    earth_sql::GetNoOrder = true;
    earth_sql::loading_Pro(Mode::Sys_GetOrder);
    earth_sql::LoadingOrderOK = 2;
    // The order reply comes last here, where the catalogue reply did in the test above; either one
    // may complete the wait once the count is 2.
    earth_sql::loadingIsOK(E::GetMemberGiftOrder);
    EXPECT_EQ(box->text, "無兌換資訊");
    EXPECT_EQ(maskCanvas->order, 129);
    EXPECT_EQ(engine::GameObject::find("GetOrderMain(Clone)"), nullptr);
}

TEST_F(LoadingOverlay, PlainModesOnlyRemoveTheOverlay) {
    struct Case {
        Mode mode;
        bool maskAfter;
        int orderAfter;
    };
    // ChangeMap and Mission leave mask and order alone, GetID switches the mask off without
    // touching the order, and SendFarmSkin restores the order but keeps the mask.
    for (const Case& c : {Case{Mode::ChangeMap, true, 500}, Case{Mode::Mission, true, 500},
                          Case{Mode::GetID, false, 500}, Case{Mode::SendFarmSkin, true, 129}}) {
        // 500 differs from the restored 129, so an untouched order can be told from a reset one.
        // It is set anew for each case because SendFarmSkin changes it.
        maskCanvas->order = 500;
        earth_sql::loading_Pro(c.mode);
        earth_sql::loadingIsOK();
        endFrame();
        EXPECT_EQ(overlay(), nullptr) << static_cast<int>(c.mode);
        EXPECT_EQ(mask->enabled, c.maskAfter) << static_cast<int>(c.mode);
        EXPECT_EQ(maskCanvas->order, c.orderAfter) << static_cast<int>(c.mode);
    }
}

TEST_F(LoadingOverlay, AMailClaimsOverlayIsLeftToTheClaim) {
    // Acknowledgements of other uploads must not end a claim's wait.
    earth_sql::loading_Pro(Mode::MailGet, 132, "");
    // Repeating the reply would also reveal a counter that ends the wait after several
    // acknowledgements.
    for (int i = 1; i <= 6; ++i) earth_sql::loadingIsOK();
    endFrame();
    EXPECT_NE(overlay(), nullptr);
    EXPECT_EQ(maskCanvas->order, 132);
    EXPECT_EQ(engine::GameObject::find("Message_Pub(Clone)"), nullptr);
}

TEST_F(LoadingOverlay, AFailedWaitRemovesTheOverlayAndTellsThePlayer) {
    earth_sql::loading_Pro(Mode::GetID);
    earth_sql::loadingFailed();
    endFrame();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(mask->enabled);
    EXPECT_TRUE(box->open);
    EXPECT_EQ(box->mode, 0);
}

TEST_F(LoadingOverlay, PanelsGoUnderCanvasWhenTheSceneHasNoMainCanvas) {
    // Immediate destruction matters: InsUI runs in the same frame and must no longer find the main
    // canvas.
    engine.destroyImmediate(canvas);
    engine::GameObject* village = engine::GameObject::createRect("Canvas");
    engine::GameObject* panel = earth_sql::InsUI("Message/Message_Pub");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), village->transform());
    {
        // Keeps the log quiet during the two calls that are meant to fail. The sink is taken away
        // afterwards so that it does not outlast this block.
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        // The same path succeeded above without the second argument; with true it yields null in a
        // scene that has just the plain Canvas.
        EXPECT_EQ(earth_sql::InsUI("Message/Message_Pub", true), nullptr);
        EXPECT_EQ(earth_sql::InsUI("ui/no_such_panel"), nullptr);
        engine::Log::setSink(nullptr);
    }
}

TEST(TimeChange, MinutesAndHours) {
    // Hours start above 60, so 60 is still written in minutes while 61 becomes one hour and one
    // minute. Whole hours drop the minute part, as 120 and 180 show.
    const std::pair<int, const char*> cases[] = {{0, "0分"},       {45, "45分"},   {60, "60分"},
                                                 {61, "1小時1分"}, {120, "2小時"}, {180, "3小時"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(earth_sql::TimeChange(minutes), text) << minutes;
}
