/*
 * Checks how the village's house panel shows prices, sells a house and puts one on, and which taps
 * on the house icon open it. The fixture fills the shared member records before the village scene
 * is loaded; each test then opens the panel and calls its click handlers directly. Results are
 * read in three places: the panel's texts and marks, the shared records, and the events that
 * reached the test plugin. Frames are stepped by hand, because panels, houses and message boxes
 * are looked for only after frames have run.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "social/NuTripe_CanvasEvent.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_RayCastCheck.h"
#include "social/NuTripe_UpdateHomeUI.h"
#include "tests/social/SocialFixture.h"
#include "ui/MessageBoxVer002.h"

namespace {

using namespace socialtest;
using NuTripe::GetPlayerData;
using NuTripe::UpdateHomeUI;

// Used as text for the session and through guidOf in the records, so that both name the same
// member.
constexpr const char* kMember = "aaaaaaaa-0000-0000-0000-000000001001";

// Starts each test with a member who wears House_LV1 and has bought nothing. The helpers read the
// state off the scene by object name, so renaming an object in the scene breaks them.
class VillageHouseTest : public SocialTest {
protected:
    VillageHouseTest() {
        earth_sql::mbr_gu_id = kMember;
        // A marked formatter shows where the panel formats its numbers.
        UpdateHomeUI::neighbours.IntToK = [](int t) { return "<" + std::to_string(t) + ">"; };
        Member_Item item;
        item.mbr_gu_id = guidOf(kMember);
        item.mi_house = "House_LV1";
        // These amounts and the 2000 beans below are exactly the price of House_LV2: 300 grass,
        // 500 wood, 50 copper, 80 iron and 200 rock. Changing one of them breaks the tests that
        // expect nothing to be left.
        item.mi_grass = 300;
        item.mi_wood = 500;
        item.mi_copper = 50;
        item.mi_iron = 80;
        item.mi_rock = 200;
        GetPlayerData::M_Item = item;
        // An empty list that is present: the member's houses are known and there are none. That
        // differs from an empty optional, which means no data.
        GetPlayerData::M_HouseSkin.emplace();
        GetPlayerData::M_House_Items = GetPlayerData::defaultFurniture(guidOf(kMember));
        HubContext::member().mbr_farm_coin = 2000;
        // Loaded last, so the scene finds the records in place. A constructor cannot use ASSERT,
        // so a failed load is only reported.
        EXPECT_TRUE(engine.scenes().loadNow("NuTribe"));
        engine.step(1);
    }
    // The formatter is static and outlives the fixture; clearing it keeps the angle brackets out
    // of other tests.
    ~VillageHouseTest() override { UpdateHomeUI::neighbours = {}; }

    // Opens the panel through the canvas handler and gives it three frames. Null means that no
    // panel is there.
    UpdateHomeUI* open() {
        engine::GameObject::find("Canvas")->getComponent<NuTripe::CanvasEvent>()->UI_UpdateHouse();
        engine.step(3);
        engine::GameObject* panel = engine::GameObject::find("UpdateHomeUI(Clone)");
        return panel ? panel->getComponent<UpdateHomeUI>() : nullptr;
    }
    static std::string button(UpdateHomeUI* p) { return textAt(*p->ChangeButtno, "label"); }
    static bool locked(UpdateHomeUI* p) {
        return p->ChangeButtno->transform()->find("Lock")->gameObject()->activeSelf();
    }
    // A mark counts as fulfilled only if its sprite's name contains check_ok; a mark without a
    // sprite counts as not fulfilled.
    static bool ok(const engine::Ref<engine::Image>& check) {
        return check->sprite && check->sprite->name().find("check_ok") != std::string::npos;
    }
    bool mask() { return engine::GameObject::find("BlackMask")->getComponent<engine::Image>()->enabled(); }
    std::vector<std::string> housesShown() { return childNames(engine::GameObject::find("YourHomePos")); }
    engine::GameObject* refusal() { return engine::GameObject::find("MessageBoxVer002(Clone)"); }
};

TEST_F(VillageHouseTest, TheStarterHouseIsOwnedAndConfirmingPutsItOn) {
    UpdateHomeUI* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(mask());
    EXPECT_EQ(panel->NowData.HomeName, "House_LV1");
    EXPECT_TRUE(panel->PutOn);
    EXPECT_EQ(button(panel), "置換");
    EXPECT_FALSE(locked(panel));
    // The first number is the price and the second what the member owns. The starter house costs
    // nothing, hence <0>, and the brackets prove that the number went through the formatter.
    EXPECT_EQ(panel->UI_Grass->text, "需 <0>/<300>");
    EXPECT_EQ(panel->UI_BeanCoin->text, "需 <0>/<2000>");
    panel->ClickConfirmChange();
    engine.step(1);
    EXPECT_EQ(GetPlayerData::M_Item->mi_house, "House_LV1");
    // Comparing the whole list also shows that the earlier house was replaced and not left
    // standing beside the new one.
    EXPECT_EQ(housesShown(), (std::vector<std::string>{"House_LV1(Clone)"}));
    EXPECT_EQ(rowsOf<Member_Item>(E::WriteMemberItem).at(0).mi_house, "House_LV1");
    // One panel at a time.
    engine::GameObject::find("Canvas")->getComponent<NuTripe::CanvasEvent>()->UI_UpdateHouse();
    engine.step(1);
    const auto names = childNames(engine::GameObject::find("Canvas"));
    EXPECT_EQ(std::count(names.begin(), names.end(), "UpdateHomeUI(Clone)"), 1);
    panel->CloseBut();
    // The mask is checked right after closing, without a frame in between, while the panel object
    // itself is given 100 frames to go.
    EXPECT_FALSE(mask());
    engine.step(100);
    EXPECT_EQ(engine::GameObject::find("UpdateHomeUI(Clone)"), nullptr);
    EXPECT_NE(open(), nullptr) << "a new panel once the old one is gone";
}

TEST_F(VillageHouseTest, BrowsingStopsAtBothEndsAndExactAmountsBuyTheHouseLeavingNothing) {
    UpdateHomeUI* panel = open();
    // 0 steps back and 1 steps forward. At the first house a step back changes nothing.
    panel->ClickChangeButton(0);
    EXPECT_EQ(panel->NowData.HomeName, "House_LV1");
    panel->ClickChangeButton(1);
    EXPECT_EQ(panel->NowData.HomeName, "House_LV2");
    EXPECT_EQ(button(panel), "解鎖");
    EXPECT_TRUE(locked(panel));
    // Owning exactly the price is enough: 500 of 500 gives the fulfilled mark.
    EXPECT_EQ(panel->UI_Wood->text, "需 <500>/<500>");
    EXPECT_TRUE(ok(panel->CheckWood) && ok(panel->CheckBeanCoin));
    // Two steps from House_LV2: the first reaches House_LV3, the second finds no further house and
    // stays.
    panel->ClickChangeButton(1);
    panel->ClickChangeButton(1);
    EXPECT_EQ(panel->NowData.HomeName, "House_LV3");
    EXPECT_FALSE(ok(panel->CheckGrass));
    panel->ClickConfirmChange();
    engine.step(1);
    EXPECT_NE(refusal(), nullptr) << "無法購買！";
    // A refused purchase takes nothing, not even the materials that would have sufficed.
    EXPECT_EQ(GetPlayerData::M_Item->mi_grass, 300);

    panel->ClickChangeButton(0);
    panel->ClickConfirmChange();
    const Member_Item& item = *GetPlayerData::M_Item;
    // Every material was owned in exactly the amount asked, so the sum drops from 1130 to 0.
    EXPECT_EQ(item.mi_grass + item.mi_wood + item.mi_copper + item.mi_iron + item.mi_rock, 0);
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 0);
    EXPECT_EQ(item.mi_house, "House_LV1") << "buying does not put it on";
    EXPECT_EQ(button(panel), "置換");
    // The purchase is written as three records: the new house, the materials, and the member data
    // with the beans. A single house row also shows that the refused attempt before it sent none.
    const auto houses = rowsOf<Member_HouseSkin>(E::WriteMemberHouseSkin);
    ASSERT_EQ(houses.size(), 1u);
    EXPECT_EQ(houses[0].mh_skin, "House_LV2");
    EXPECT_EQ(houses[0].mbr_gu_id, guidOf(kMember));
    EXPECT_EQ(rowsOf<Member_Item>(E::WriteMemberItem).at(0).mi_wood, 0);
    EXPECT_EQ(sent(E::WriteMemberData).size(), 1u);
    // Owned now: confirming puts it on.
    panel->ClickConfirmChange();
    engine.step(1);
    EXPECT_EQ(GetPlayerData::M_Item->mi_house, "House_LV2");
    EXPECT_EQ(housesShown(), (std::vector<std::string>{"House_LV2(Clone)"}));
}

TEST_F(VillageHouseTest, AmountsAreCheckedAgainAtConfirmAndAMissingRecordBuysNothing) {
    UpdateHomeUI* panel = open();
    panel->ClickChangeButton(1);
    ASSERT_TRUE(ok(panel->CheckBeanCoin));
    // Beans spent elsewhere after the panel showed them.
    HubContext::member().mbr_farm_coin = 1999;
    // One bean short: 1999 against 2000. The fulfilled mark drawn earlier does not count, as the
    // amounts are compared anew on confirming.
    panel->ClickConfirmChange();
    engine.step(1);
    EXPECT_NE(refusal(), nullptr);
    EXPECT_EQ(GetPlayerData::M_HouseSkin->size(), 0u);
    EXPECT_EQ(GetPlayerData::M_Item->mi_wood, 500);
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 1999);

    // Without an item record the panel shows empty texts, and confirming must neither buy nor
    // create a record.
    GetPlayerData::M_Item.reset();
    panel->UIChange();
    EXPECT_EQ(panel->UI_Grass->text, "");
    panel->ClickChangeButton(0);
    panel->ClickConfirmChange();
    EXPECT_FALSE(GetPlayerData::M_Item.has_value());
    // Runs 20 rounds with a condition that never holds, so a write still on its way would be
    // counted below.
    pump([] { return false; }, 20);
    EXPECT_EQ(plugin->count(E::WriteMemberItem), 0);
    EXPECT_EQ(plugin->count(E::WriteMemberHouseSkin), 0);
}

// Drives the real pointer path, from mouse state to the object under it, in place of calling
// handlers.
class VillageTapTest : public VillageHouseTest {
protected:
    // Puts the mouse on the object's place on the screen with the button up or down. The input
    // frame is advanced before the engine step, so that step sees the change. A tap is one call
    // with true and one with false.
    void press(engine::GameObject& at, bool down) {
        engine::Vector2 p;
        ASSERT_TRUE(engine::ScriptedInput::screenPoint(at, p));
        engine::Input::setMouse(p, down, false, false);
        engine::Input::nextFrame();
        engine.step(1);
    }
    engine::GameObject* icon() { return engine::GameObject::find("HouseIcon"); }
};

TEST_F(VillageTapTest, AQuickTapOnTheHouseIconOpensThePanelAndAnythingElseDoesNot) {
    // Held for a third of a second.
    press(*icon(), true);
    // The button stays down for 20 more frames, a third of a second at 60 a second; the input has
    // to be advanced in each of them too.
    for (int i = 0; i < 20; ++i) {
        engine::Input::nextFrame();
        engine.step(1);
    }
    press(*icon(), false);
    EXPECT_EQ(engine::GameObject::find("UpdateHomeUI(Clone)"), nullptr);
    // Pressed on the icon, let go on the ground.
    press(*icon(), true);
    // Press and release must hit the same object for a tap, so letting go on the ground cancels
    // it.
    press(*engine::GameObject::find("Street/Ground"), false);
    EXPECT_EQ(engine::GameObject::find("UpdateHomeUI(Clone)"), nullptr);
    // Under the screen mask a tap only shakes the icon.
    NuTripe::RayCastCheck::OpenScreenMask();
    press(*icon(), true);
    press(*icon(), false);
    EXPECT_EQ(engine::GameObject::find("UpdateHomeUI(Clone)"), nullptr);
    NuTripe::RayCastCheck::CloseScreenMask();
    engine.step(30);
    press(*icon(), true);
    press(*icon(), false);
    engine.step(2);
    EXPECT_NE(engine::GameObject::find("UpdateHomeUI(Clone)"), nullptr);
    EXPECT_TRUE(mask());
}

}  // namespace

namespace {

// Replaces the fixture's marked formatter by the one the program links in, which has to happen
// before the panel is opened. Amounts below a thousand stay as they are, as 500 does; 100000
// becomes 100k.
TEST_F(VillageHouseTest, CostsUseTheRunnersThousandsForm) {
    app::linkLayers();
    GetPlayerData::M_Item->mi_grass = 100000;
    UpdateHomeUI* panel = open();
    // Two steps forward lead from House_LV1 to House_LV3, whose prices are in the thousands.
    panel->ClickChangeButton(1);
    panel->ClickChangeButton(1);
    EXPECT_EQ(panel->UI_Grass->text, "需 1.23k/100k");
    EXPECT_EQ(panel->UI_Wood->text, "需 2.50k/500");
}

}  // namespace
