/*
 * Checks which viewpoint a map code gives the farm camera. The lookup is first tried alone, by
 * code and screen ratio. The component is then run in a small scene, where its first frame
 * publishes the code and writes the viewpoint into the camera's come_close_pos. The code and the
 * screen ratio must both be set before that frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/draw/Camera.h"
#include "farm/FarmCamera.h"
#include "farm/get_map_name.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/get_map_namePort.h"
#include "tests/support/CleanWorld.h"

namespace {

// In the tpe_1 rows only z follows the ratio: -17 normally, -19 at 2.0 and -20 at 2.1667. Ratios
// of exactly 1.9 and 2.1 fall back to -17.
TEST(MapNameViewpoint, TableAndTallScreenBands) {
    struct Case {
        const char* map;
        float ratio;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {"tpe_1", 1.7778f, {-0.23f, 2, -17}},
        {"tpe_1", 2.0f, {-0.23f, 2, -19}},
        {"tpe_1", 2.1667f, {-0.23f, 2, -20}},
        {"tpe_1", 1.9f, {-0.23f, 2, -17}},  // both band ends are excluded
        {"tpe_1", 2.1f, {-0.23f, 2, -17}},
        {"tph_1", 1.7778f, {10, 5.5f, -17}},
        {"iuh_1", 2.0f, {0.1877601f, -19.02239f, -19.15988f}},
        {"mal_1", 1.7778f, {0.07047629f, -13.25f, -19.5724f}},
    };
    for (const Case& c : cases) {
        auto at = get_map_name::viewpoint(c.map, c.ratio);
        ASSERT_TRUE(at) << c.map;
        EXPECT_FLOAT_EQ(at->x, c.expected.x) << c.map << " at " << c.ratio;
        EXPECT_FLOAT_EQ(at->y, c.expected.y) << c.map << " at " << c.ratio;
        EXPECT_FLOAT_EQ(at->z, c.expected.z) << c.map << " at " << c.ratio;
    }
    // A code without a table row yields no viewpoint at any ratio, so callers must test the result
    // before reading it.
    EXPECT_FALSE(get_map_name::viewpoint("tpe_2", 2.0f));
    EXPECT_FALSE(get_map_name::viewpoint("", 1.7778f));
}

// The touch controller's camera movement on the main camera.
struct CameraStandIn : engine::Component, FarmCamera {};

class MapNameTest : public testsupport::CleanWorld {
protected:
    MapNameTest() {
        // This ratio lies in the first tall band, which is why tph_1 ends at z -19 below and not
        // at the -17 of its 1.7778 row.
        earth_sql::Aspectratio = 2.0f;
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
        camera = cam->addComponent<CameraStandIn>();
        // A position that matches none of the table rows above, so an untouched camera can be told
        // from an aimed one.
        camera->come_close_pos = {1, 2, 3};
    }

    get_map_name* addManager(const std::string& code) {
        auto* name = engine::GameObject::create("Game_manager")->addComponent<get_map_name>();
        // Set before the first step, because the component reads its code when it starts.
        name->map_code_ = code;
        return name;
    }

    engine::Engine eng;
    CameraStandIn* camera = nullptr;
};

TEST_F(MapNameTest, StartKeepsTheCodeAndAimsTheCameraAtTheField) {
    addManager("tph_1");
    eng.step();
    EXPECT_EQ(get_map_name::Map_code, "tph_1");
    EXPECT_EQ(HubContext::portOn<get_map_namePort>("Game_manager")->map_code(), "tph_1");
    EXPECT_FLOAT_EQ(camera->come_close_pos.x, 10);
    EXPECT_FLOAT_EQ(camera->come_close_pos.y, 5.5f);
    EXPECT_FLOAT_EQ(camera->come_close_pos.z, -19);
}

TEST_F(MapNameTest, AMapOutsideTheTableLeavesTheViewpointAsSet) {
    addManager("tpe_9");
    eng.step();
    EXPECT_EQ(get_map_name::Map_code, "tpe_9");
    EXPECT_FLOAT_EQ(camera->come_close_pos.x, 1);
    EXPECT_FLOAT_EQ(camera->come_close_pos.y, 2);
    EXPECT_FLOAT_EQ(camera->come_close_pos.z, 3);
}

}  // namespace
