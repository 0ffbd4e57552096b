/*
 * Steps the seed bar's components through a small engine world and checks the strip of bags, the
 * block over the bar, the growing-time tip and the lock overlay. Scene objects are built by hand,
 * driven through public fields, direct calls or simulated mouse input, and then read back from
 * transforms, active flags and child counts. A frame lasts a sixtieth of a second, so the frame
 * counts given to step carry the timing rules.
 */
#include <gtest/gtest.h>

#include "engine/InterfaceComponents.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "farm/FarmComponents.h"
#include "farm/LockSeed.h"
#include "farm/UI_seed.h"
#include "farm/seedUIMoveRange.h"
#include "farm/seed_get_data.h"
#include "tests/state/RulesFixture.h"

namespace rulestest {
namespace {

class SeedBarTest : public RulesTest {
protected:
    SeedBarTest() {
        engine::registerInterfaceComponents(engine.registry());
        farm::registerFarmComponents(engine.registry());
        engine.addSystem(std::make_unique<engine::InputSystem>());
    }
};

TEST_F(SeedBarTest, StripSpringsBackIntoTheRangeItsBagsAllow) {
    struct Case {
        int bags;
        float minX;
    };
    // Max_X 0, range 73.1: five bags reach a fixed left bound, more add a bag's width each.
    for (Case c : {Case{0, 0}, Case{4, 0}, Case{5, -239.9766f}, Case{7, -73.1f * 2 - 93.1f}}) {
        auto* strip = engine::GameObject::create("seed_club")->addComponent<seedUIMoveRange>();
        strip->range = 73.1f;
        strip->child = c.bags;
        engine.step(1);
        EXPECT_NEAR(strip->Min_X, c.minX, 1e-3) << c.bags;

        // Let go far left of the bound: a fifth of the way back each frame.
        strip->transform()->setLocalPosition({c.minX - 100, 5, 0});
        engine.step(1);
        EXPECT_NEAR(strip->transform()->localPosition().x, c.minX - 80, 1e-3) << c.bags;
        EXPECT_FLOAT_EQ(strip->transform()->localPosition().y, 5);
        // The first frame cut the distance from 100 to 80; sixty more leave 80 × 0.8^60, about
        // 0.0001, inside the tolerance of 0.001.
        engine.step(60);
        EXPECT_NEAR(strip->transform()->localPosition().x, c.minX, 1e-3) << c.bags;
        engine::destroy(strip->gameObject());
    }
}

TEST_F(SeedBarTest, HeldStripDoesNotSpringBack) {
    auto* strip = engine::GameObject::create("seed_club")->addComponent<seedUIMoveRange>();
    strip->child = 3;
    // With three bags both bounds are 0, so x = 60 lies out of range on the right. It must stay
    // there while the mouse is held; the first free frame takes off a fifth, 60 - 12 = 48.
    strip->transform()->setLocalPosition({60, 0, 0});
    engine::Input::setMouse({10, 10}, true, false, false);
    engine.step(3);
    EXPECT_FALSE(strip->touch_up);
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, 60);
    engine::Input::setMouse({10, 10}, false, false, false);
    engine.step(1);
    EXPECT_TRUE(strip->touch_up);
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, 48);
}

TEST_F(SeedBarTest, BlockCoversTheBarOnlyWhileAllNinePlotsArePlanted) {
    std::vector<Plot*> plots = farmScene(9);
    engine::GameObject* block = engine::GameObject::create("ImgBlock");
    auto* bar = engine::GameObject::create("UI_seed")->addComponent<UI_seed>();
    bar->ImgBlock = block;
    // Indices 0 to 7 leave plots[8] empty, and one free plot keeps the bar open. The ninth gets a
    // different seed, so being planted is what counts, not which seed it is.
    for (int i = 0; i < 8; ++i) plots[static_cast<std::size_t>(i)]->fields.seed_code = "Seed_Guava";
    engine.step(1);
    EXPECT_FALSE(block->activeSelf());
    plots[8]->fields.seed_code = "Seed_Mango";
    engine.step(1);
    EXPECT_TRUE(block->activeSelf());
}

// growText takes minutes and leaves out a part that is zero: 60 shows hours alone, 45 shows
// minutes alone.
TEST_F(SeedBarTest, GrowingTimeTextsOfTheTip) {
    EXPECT_EQ(seed_get_data::growText(90), "成長時間: 1小時30分鐘");
    EXPECT_EQ(seed_get_data::growText(60), "成長時間: 1小時");
    EXPECT_EQ(seed_get_data::growText(45), "成長時間: 45分鐘");
}

TEST_F(SeedBarTest, TipShowsAfterHalfASecondHeldAndGoesOnRelease) {
    catalogue({seedRow("00000000-0000-0000-0000-0000000000a1", "Seed_Guava", "芭樂", 90)});
    engine::GameObject* bar = engine::GameObject::create("UI_seed");
    auto* bag = engine::GameObject::create("Seed_Guava")->addComponent<seed_get_data>();
    bag->seed_down();
    engine.step(29);  // 0.483 s
    EXPECT_FALSE(bag->SeedData);
    // Frame 31 is at about 0.517 s. Frame 30 falls on the half second itself, where rounding could
    // decide, so nothing is checked there.
    engine.step(2);
    ASSERT_TRUE(bag->SeedData);
    engine::GameObject* tip = bag->SeedData.get();
    EXPECT_EQ(tip->transform()->parent(), bar->transform());
    EXPECT_FLOAT_EQ(tip->transform()->localPosition().x, -95.9f);
    EXPECT_FLOAT_EQ(tip->transform()->localPosition().y, 102.1f);
    EXPECT_EQ(tip->transform()->find("Text")->gameObject()->getComponent<engine::Text>()->text,
              "芭樂\n成長時間: 1小時30分鐘");
    engine.step(10);
    EXPECT_EQ(bar->transform()->childCount(), 1);  // made once

    // A Ref reads as false once its object is destroyed, so this one can still be asked about the
    // tip after the release.
    engine::Ref<engine::GameObject> shown = tip;
    bag->seed_up();
    engine.step(1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(bar->transform()->childCount(), 0);
}

TEST_F(SeedBarTest, LockOverlayMovesLastOneFrameAfterItStarts) {
    engine::GameObject* list = engine::GameObject::create("list");
    engine::GameObject* lock = engine::GameObject::create("lock", list->transform());
    lock->addComponent<LockSeed>();
    engine::GameObject::create("entry_1", list->transform());
    engine.step(1);  // starts
    // Added after the lock's start, so the final index 2 shows that the move counts the siblings
    // present on that later frame.
    engine::GameObject::create("entry_2", list->transform());
    EXPECT_EQ(lock->transform()->siblingIndex(), 0);
    engine.step(1);
    EXPECT_EQ(lock->transform()->siblingIndex(), 2);
}

}  // namespace
}  // namespace rulestest
