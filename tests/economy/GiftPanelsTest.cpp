// The exchange's panels moved by hand: the catalogue's swipe and its spring, its close control,
// the belly fruit strip's scroll limit, and the record's explanation panel over the mask.
#include <gtest/gtest.h>

#include "economy/FalseComeTrueGift.h"
#include "economy/OrderDesc.h"
#include "economy/ui_falsetotrue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "tests/economy/GiftFixture.h"
#include "ui/SceneObjects.h"
#include "ui/save_last_ui.h"

namespace {

// Adds the scene's mask to the gift fixture, since the panels here are checked by how they raise,
// lower and release it.
class GiftPanels : public gifttest::GiftTest {
protected:
    GiftPanels() {
        auto prefab = engine::Resources::load<engine::Prefab>("ui/block_massk_can");
        mask = engine::instantiate(*prefab);
        // A clone carries a "(Clone)" suffix; the plain name lets a search for block_massk_can
        // find it.
        mask->setName("block_massk_can");
        // Its watchdog's first look, long before the player opens anything.
        frames(1);
    }
    // Goes the player's way: the exchange button starts the request, the acknowledgement is
    // reported by hand, and 30 frames let the catalogue build and settle. Returns null when no
    // catalogue appeared.
    FalseComeTrueGift* open() {
        hub->FalseComeTrue();
        earth_sql::loadingIsOK(Enum_QelEvent::UpdateSysGift);
        frames(30);
        engine::GameObject* g = engine::GameObject::find("FalseComeTrueGift(Clone)");
        return g ? g->getComponent<FalseComeTrueGift>() : nullptr;
    }
    int maskOrder() const { return mask->getComponent<engine::Canvas>()->sortingOrder; }
    // The mask object stays in the scene all the time; whether it shows is decided by the image on
    // its child.
    bool maskOn() const {
        return mask->transform()->find("block_massk")->gameObject()->getComponent<engine::Image>()->enabled();
    }

    engine::GameObject* mask = nullptr;
};

TEST_F(GiftPanels, ASwipeLongerThanTheChangeDistanceMovesOneCardAndTheStripSpringsToIt) {
    FalseComeTrueGift* catalogue = open();
    ASSERT_NE(catalogue, nullptr);
    engine::Transform* strip = catalogue->GiftPos->transform();
    // The order imitates a finger: the touch begins, the strip is displaced, and the release
    // judges the distance. Negative values drag to the left, towards the next card.
    const auto swipe = [&](float dx) {
        catalogue->GetTouchDown();
        strip->setLocalPosition(strip->localPosition() + engine::Vector3{dx, 0, 0});
        catalogue->GetTouchUp();
    };
    swipe(-catalogue->ChangeDis);
    EXPECT_EQ(catalogue->NowCount, 0) << "exactly the change distance changes nothing";
    // The spring has to come to rest before the next swipe, or its remaining motion would mix with
    // the new distance.
    frames(40);
    // One unit past the limit is enough, so the comparison is strict.
    swipe(-(catalogue->ChangeDis + 1));
    EXPECT_EQ(catalogue->NowCount, 1);
    EXPECT_EQ(catalogue->NowGift.SysGiftMain.sgm_code, "E001");
    frames(40);
    EXPECT_NEAR(strip->localPosition().x, -catalogue->dis, 0.5);
    swipe(-200);
    EXPECT_EQ(catalogue->NowCount, 1) << "the last card stays";
    frames(40);
    // The second card is the last of the catalogue, so its resting place is also the left end of
    // the strip.
    EXPECT_NEAR(strip->localPosition().x, catalogue->min_x, 0.5);
    // Two swipes without frames between them: the first returns to card 0 and the second finds
    // nothing before it.
    swipe(400);
    swipe(400);
    EXPECT_EQ(catalogue->NowCount, 0) << "the first card stays";
    frames(40);
    EXPECT_NEAR(strip->localPosition().x, 0, 0.5);
}

TEST_F(GiftPanels, TheCloseControlTakesTheCatalogueAwayAndReleasesTheMask) {
    FalseComeTrueGift* catalogue = open();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(maskOrder(), 500);
    // Moves on to the second card so that closing starts away from the first.
    catalogue->GetTouchBut(1);
    engine::PointerEventData tap;
    // The click goes through the control's own event trigger, which checks the prefab's wiring
    // along with the handler.
    catalogue->transform()
        ->find("Title/close")
        ->gameObject()
        ->getComponent<engine::EventTrigger>()
        ->onPointer(engine::EventTriggerType::PointerClick, tap);
    EXPECT_EQ(catalogue->Target_X, 0);
    // The order drops at once, while the catalogue and the mask's image go only after the closing
    // has played.
    EXPECT_EQ(maskOrder(), 129);
    frames(120);
    EXPECT_EQ(engine::GameObject::find("FalseComeTrueGift(Clone)"), nullptr);
    EXPECT_FALSE(maskOn());
    EXPECT_EQ(save_last_ui::lv, 0);
}

TEST_F(GiftPanels, TheFruitStripScrollsOnlyBeyondFourKinds) {
    // Four kinds is the last count that does not scroll; six is beyond it.
    for (int kinds : {4, 6}) {
        SCOPED_TRACE(kinds);
        earth_sql::pubMemberHarvest.clear();
        for (int i = 0; i < kinds; ++i)
            earth_sql::pubMemberHarvest.push_back(gifttest::fruit("Small_F" + std::to_string(i), 3));
        FalseComeTrueGift* catalogue = open();
        ASSERT_NE(catalogue, nullptr);
        auto* strip = catalogue->transform()->find("ui_FalseToTrue")->gameObject()->getComponent<ui_falsetotrue>();
        EXPECT_EQ(strip->getFruit, kinds);
        // With four kinds the limit is the starting place O_X; with six it lies 140 further left.
        EXPECT_EQ(strip->max_X, kinds <= 4 ? strip->O_X : strip->O_X - 140);
        engine::Transform* row = strip->propUI->transform();
        // Dragged 500 to the left, past the limit in both cases, so the row has to spring back to
        // max_X.
        row->setLocalPosition(row->localPosition() + engine::Vector3{-500, 0, 0});
        frames(40);
        EXPECT_NEAR(row->localPosition().x, strip->max_X, 0.5);
        // Removed before the next pass, whose open() looks the catalogue up by name.
        engine::destroy(catalogue->gameObject());
        frames(1);
    }
}

TEST_F(GiftPanels, TheExplanationRaisesTheMaskOverTheRecordAndGivesItBackWhenClosed) {
    // The record is open: the mask shows at 500.
    ui::setMaskEnabled(true);
    // Set by hand in place of the open record, because the panel must return to the order it
    // found.
    ui::setMaskOrder(500);
    engine::GameObject* panel = earth_sql::InsUI("ui/OrderDesc", true);
    ASSERT_NE(panel, nullptr);
    frames(2);
    EXPECT_EQ(maskOrder(), 700);
    panel->getComponent<OrderDesc>()->closeBut();
    // Back to the 500 found on opening, and not to the 129 that closing the catalogue leaves.
    EXPECT_EQ(maskOrder(), 500);
    frames(120);
    EXPECT_EQ(engine::GameObject::find("OrderDesc(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::find("des_in_3_time"), nullptr);
}

}  // namespace
