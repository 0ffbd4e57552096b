// The exchange over the farm map "tpe_1" as a member with the exchange switched on sees it: the
// creature stage's exchange button opens the catalogue, then the conversion dialog, the won
// conversion's animation, the delivery form and the record, each drawn headless and written to
// the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "economy/FalseComeTrueGift.h"
#include "economy/SubGiftInfo.h"
#include "economy/UI_GetGift.h"
#include "economy/ui_ChangeCheck.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Decimal.h"
#include "model/Member_Mascot.h"
#include "state/FruitStore.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "tests/farm/PictureFixture.h"
#include "ui/lerp_move_ani_public.h"

namespace {

using picturetest::kHeight;
using picturetest::kWidth;

// Builds one line of a gift: the code and count of the small fruit the member pays, then the name
// and count of the fruit in the gift itself.
Sys_Gift_Sub line(const char* code, int count, const char* name, int box) {
    Sys_Gift_Sub s;
    s.sgs_small_code = code;
    s.sgs_small_count = count;
    s.sgs_fruit_name = name;
    s.sgs_fruit_count = box;
    return s;
}

// Compares pictures by counting changed pixels against an earlier one, so the test needs no stored
// reference images. The written files are for looking at and are not read back.
class GiftPictureTest : public picturetest::PictureTest {
protected:
    GiftPictureTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
    // The picture now, kept in the temporary folder; how much of it differs from `before`.
    int shoot(const char* name, const std::vector<std::uint8_t>& before) {
        const std::vector<std::uint8_t> now = painter->readPixels();
        painter->savePng(
            (std::filesystem::temp_directory_path() / (std::string("nurufarm-") + name + ".png")).string());
        int differ = 0;
        // Steps one four-byte pixel at a time and compares its first two bytes; a change in the
        // other two alone is not counted. The shorter of the two pictures sets the end.
        for (std::size_t i = 0; i < now.size() && i < before.size(); i += 4)
            differ += now[i] != before[i] || now[i + 1] != before[i + 1];
        last = now;
        return differ;
    }
    // The latest picture taken by shoot(); the test copies it to compare the next step with this
    // one.
    std::vector<std::uint8_t> last;
};

// One long walk in which each stage needs the one before: the windows open from each other, and
// each picture is compared with an earlier one. The server's replies are reported by hand.
TEST_F(GiftPictureTest, FromTheStagesButtonToTheDeliveryFormAndTheRecord) {
    // Checked first, because without the rendered pictures the pixel counts below would say
    // nothing.
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    catalogue({rulestest::seedRow("00000000-0000-0000-0000-0000000000c1", "Seed_Banana", "香蕉"),
               rulestest::seedRow("00000000-0000-0000-0000-0000000000c2", "Seed_Oranges", "柳丁")});
    ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
        << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
    // Removed immediately, before any frame of the map has run.
    if (engine::GameObject* photon = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(photon);
    // Switches the exchange on for this member; the stage's button is expected to be active below.
    link.member.mbr_gift2_order2 = 1;
    link.member.mbr_gold_coin = 120;
    earth_sql::mbr_gu_id = "5a5a5a5a-0000-4000-8000-000000000001";
    // The 1280 bananas cover the first gift's 1200, but the 25 oranges stored next fall short of
    // its 40. The second gift asks only for 50 bananas, so it is the one converted.
    FruitStore::storeFruit(earth_sql::pubMemberHarvest, "Small_Banana", 1280, link.member.gu_id, HubContext::now());
    FruitStore::storeFruit(earth_sql::pubMemberHarvest, "Small_Oranges", 25, link.member.gu_id, HubContext::now());
    // The values below go into row 0, which has to exist.
    if (earth_sql::pubMemberMascot.empty()) earth_sql::pubMemberMascot.emplace_back();
    earth_sql::pubMemberMascot[0].mm_vit = 60;
    earth_sql::pubMemberMascot[0].mm_mp = 400;
    Decimal::parse("80", earth_sql::pubMemberMascot[0].mm_intimate);
    Sys_Gift banana;
    Guid::parse("9a9a9a9a-0000-4000-8000-000000000001", banana.SysGiftMain.gu_id);
    banana.SysGiftMain.sgm_code = "G001";
    banana.SysGiftMain.sgm_name = "台灣香蕉禮盒";
    banana.SysGiftMain.sgm_desc = "產地直送的香蕉禮盒";
    banana.SysGiftMain.sgm_cost = 10;
    banana.SysGiftMain.sgm_probability = 40;
    banana.SysGiftMain.sgm_total = 100;
    banana.SysGiftMain.sgm_type = 1;
    banana.GiftOrderCount = 12;
    banana.SysGiftSubList = {line("Small_Banana", 1200, "香蕉", 6), line("Small_Oranges", 40, "柳丁", 4)};
    // Copied for the fields both gifts share, such as the total and the order count. The id must
    // then be replaced, or the two gifts could not be told apart by it.
    Sys_Gift coffee = banana;
    Guid::parse("9a9a9a9a-0000-4000-8000-000000000002", coffee.SysGiftMain.gu_id);
    coffee.SysGiftMain.sgm_code = "E001";
    coffee.SysGiftMain.sgm_name = "超商咖啡兌換券";
    coffee.SysGiftMain.sgm_desc = "全台門市通用";
    coffee.SysGiftMain.sgm_cost = 5;
    coffee.SysGiftMain.sgm_probability = 60;
    // Replaces both copied lines with a single one.
    coffee.SysGiftSubList = {line("Small_Banana", 50, "咖啡", 1)};
    earth_sql::pubSysGift = {banana, coffee};
    engine.step(30);
    // The map without any window, the base for the first two comparisons.
    const std::vector<std::uint8_t> farm = painter->readPixels();

    // The stage, and its exchange button (shown to this member).
    engine::GameObject* stage = earth_sql::InsUI("ui/find_nubuV2", true);
    ASSERT_NE(stage, nullptr);
    engine.step(60);
    engine::Transform* button = stage->transform()->find("FalseToTrueBut");
    ASSERT_NE(button, nullptr);
    // A hidden button could still be pressed from code, so its visibility is checked separately.
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    button->gameObject()->getComponent<engine::Button>()->press();
    EXPECT_EQ(earth_sql::Using_Mode, earth_sql::LoadingMode::Sys_Gift);
    ASSERT_NE(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);
    // Plays the server's reply to the catalogue request; the press alone shows just the loading
    // overlay.
    earth_sql::loadingIsOK(Enum_QelEvent::UpdateSysGift);
    engine.step(60);
    engine::GameObject* panel = engine::GameObject::find("FalseComeTrueGift(Clone)");
    ASSERT_NE(panel, nullptr);
    // More than a third of the screen must differ from the bare map.
    EXPECT_GT(shoot("gift-catalogue", farm), kWidth * kHeight / 3);

    auto* catalogue = panel->getComponent<FalseComeTrueGift>();
    catalogue->GetTouchBut(1);
    engine.step(40);
    // The card at index 1 is the coffee voucher, the one the member can pay for.
    auto* card = catalogue->GiftPos->transform()->child(1)->gameObject()->getComponent<SubGiftInfo>();
    card->JudgeOK();
    engine.step(40);
    auto* dialog = engine::GameObject::find("ui_ChangeCheck(Clone)")->getComponent<ui_ChangeCheck>();
    // Shows 100 although the gift's own sgm_probability is 60. The rest of the walk depends on a
    // won draw.
    EXPECT_EQ(dialog->SussfullChance, 100);
    EXPECT_GT(shoot("gift-dialog", farm), kWidth * kHeight / 3);

    dialog->AddOrder();
    ASSERT_EQ(link.orders.size(), 1u);
    // The test answers for the server: the sent order becomes the current one and gets a fixed id
    // before its acknowledgement is reported.
    earth_sql::Gift_Order = link.orders[0];
    Guid::parse("c0c0c0c0-0000-4000-8000-000000000001", earth_sql::Gift_Order.SysOrderMain.gu_id);
    earth_sql::loadingIsOK(Enum_QelEvent::WriteMemberGiftOrder);
    // Stops while the conversion animation is still running; the 240 steps after the picture let
    // it end and the delivery form open.
    engine.step(80);
    std::vector<std::uint8_t> before = last;
    // Compared with the dialog's picture and not with the map, so a tenth of the screen is asked
    // for instead of a third.
    EXPECT_GT(shoot("gift-conversion", before), kWidth * kHeight / 10);
    engine.step(240);
    auto* form = engine::GameObject::find("UI_GetGift(Clone)")->getComponent<UI_GetGift>();
    engine.step(60);
    form->name->setText("王小明");
    form->address->setText("台北市信義路1號");
    form->phone->setText("0912345678");
    form->toggle->setIsOn(true);
    // Lets the entered texts and the consent mark be drawn before the picture is taken.
    engine.step(2);
    before = last;
    EXPECT_GT(shoot("gift-form", before), kWidth * kHeight / 10);

    // The record with an order of each shown status.
    engine.destroyImmediate(form->gameObject());
    std::vector<Sys_Gift_Order> orders;
    // These are the statuses that have a text and a colour of their own in the record.
    for (int status : {2, 4, 5}) {
        // Each copy keeps the id and the lines of the won order; only what a row shows is changed.
        Sys_Gift_Order o = earth_sql::Gift_Order;
        o.SysOrderMain.som_status = status;
        o.SysOrderMain.som_no = "NF20261229-0000000" + std::to_string(status);
        o.SysOrderMain.som_name = "王小明";
        o.SysOrderMain.som_address = "台北市信義路1號";
        o.SysOrderMain.som_phone = "0912345678";
        o.SysOrderMain.mod_time = DateTime(2026, 12, 29, 15, 4, 5);
        orders.push_back(o);
    }
    earth_sql::pubMemberGiftOrder = orders;
    earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_GetOrder);
    // Marks both replies the record waits for as arrived, so the next acknowledgement opens it.
    earth_sql::LoadingOrderOK = 2;
    earth_sql::loadingIsOK(Enum_QelEvent::GetMemberGiftOrder);
    engine.step(60);
    ASSERT_NE(engine::GameObject::find("GetOrderMain(Clone)"), nullptr);
    before = last;
    EXPECT_GT(shoot("gift-record", before), kWidth * kHeight / 10);
}

}  // namespace
