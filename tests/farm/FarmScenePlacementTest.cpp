// Components of the farm's own files seen at work in the loaded map: the crops' draw order,
// the screen mask's watchdog, and the gauges of a first farm made from the packaged catalogue.
#include <gtest/gtest.h>

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/SetOrder_Crop.h"
#include "tests/farm/FarmSceneFixture.h"
#include "ui/SceneObjects.h"

namespace farmtest {
namespace {

class FarmScenePlacement : public FarmSceneTest {};

TEST_F(FarmScenePlacement, EachPlotsCropDrawsAtItsPlotsOrder) {
    load();
    // Plots 1, 4, 5 and 6 are planted: the front row of the field draws over the back row.
    for (int n : {1, 4, 5, 6}) {
        SCOPED_TRACE(n);
        engine::Transform* plot = engine::GameObject::find("earth_" + std::to_string(n))->transform();
        engine::Transform* crop = plot->find("obj_watermelon_4(Clone)");
        ASSERT_NE(crop, nullptr);
        auto* sprite = crop->gameObject()->getComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->sortingOrder, SetOrder_Crop::orderOf(static_cast<char>('0' + n)));
        EXPECT_GE(sprite->sortingOrder, 60);
    }
}

TEST_F(FarmScenePlacement, AMaskLeftOnWithNothingOpenIsClearedWithinFiveSeconds) {
    load();
    engine::Image* mask = ui::maskImage();
    engine::Canvas* canvas = ui::maskCanvas();
    ASSERT_TRUE(mask && canvas);
    // A flow raised the mask and forgot it: no window is on the stack.
    mask->setEnabled(true);
    canvas->sortingOrder = 500;
    eng.step(60);
    EXPECT_TRUE(mask->enabled());
    eng.step(5 * 60);
    EXPECT_FALSE(mask->enabled());
    EXPECT_EQ(canvas->sortingOrder, ui::kIdleMaskOrder);
}

// A new guest's first farm on any map, made from the packaged catalogue, opens with both
// gauges in their healthy range.
TEST_F(FarmScenePlacement, AFirstFarmOnEveryMapOpensWithoutAWarning) {
    HubContext::member().mbr_new_player = 1;
    for (const char* map :
         {"tpe_1", "tph_1", "txg_1", "khh_1", "iuh_1", "cwh_1", "tnn_1", "chy_1", "tyc_1", "cwh_2", "mal_1"}) {
        SCOPED_TRACE(map);
        earth_sql::pubMemberFarm.clear();
        earth_sql::pubMemberFarmLand.clear();
        earth_sql::nowMapCode = map;
        ASSERT_TRUE(eng.scenes().loadNow(map));
        eng.step(30);
        ASSERT_EQ(earth_sql::pubMemberFarm.size(), 1u);
        const double water = earth_sql::pubMemberFarm.front().mf_water;
        EXPECT_GE(water, 50);
        EXPECT_LE(water, 100);
        EXPECT_GE(earth_sql::pubMemberFarm.front().mf_muck, 50);
        for (const char* sign : {"warning_water", "warning_muck"}) {
            engine::GameObject* object = engine::GameObject::find(sign);
            ASSERT_NE(object, nullptr) << sign;
            EXPECT_FALSE(object->getComponent<engine::SpriteRenderer>()->enabled()) << sign;
        }
        const engine::Text* shown = engine::GameObject::find("earth_info_water_text_p")->getComponent<engine::Text>();
        EXPECT_EQ(shown->text, std::to_string(static_cast<int>(water)) + "%");
    }
}

}  // namespace
}  // namespace farmtest
