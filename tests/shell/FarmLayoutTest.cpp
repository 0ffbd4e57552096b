// Every farm map scene loads the shared layout with its own map code and holds the objects
// the farm's components find by name.
#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "engine/core/Transform.h"
#include "farm/FarmCamera.h"
#include "farm/get_map_name.h"
#include "shell/print_Etc.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/get_map_namePort.h"
#include "ui/UI_size_Pro.h"

namespace {

// Eleven maps. Each string is both the name of the scene to load and the map code expected inside
// it, so the two must stay the same for a map added here.
const char* const kMaps[] = {"tpe_1", "tph_1", "txg_1", "khh_1", "iuh_1", "cwh_1",
                             "tnn_1", "chy_1", "tyc_1", "cwh_2", "mal_1"};

// The map name is the test parameter, so each map runs as a test of its own with a fresh world,
// and one broken scene does not hide the state of the others.
class FarmLayoutTest : public shelltest::ShellFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FarmLayoutTest, MapSceneCarriesItsCodeAndTheNamedObjects) {
    const std::string map = GetParam();
    loadScene(map);
    // An ASSERT inside loadScene() leaves only that helper; without this return the test would go
    // on with a scene that did not load.
    if (HasFatalFailure()) return;
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->getComponent<print_Etc>(), nullptr);
    // The code is read twice, from the component's field and through the port on the same object,
    // and both must give the scene's own name.
    EXPECT_EQ(hub->getComponent<print_Etc>()->map_code, map);
    auto* mapName = HubContext::portOn<get_map_namePort>("Game_manager");
    ASSERT_NE(mapName, nullptr) << "the hub reads the scene's map code through it";
    EXPECT_EQ(mapName->map_code(), map);

    // EXPECT rather than ASSERT, so one run reports every name that a map lacks.
    for (const char* name : {"main_canvas",
                             "PhotonManager",
                             "ui_message_manager",
                             "block_massk_can",
                             "block_massk",
                             "canvas_500",
                             "audio_open",
                             "audio_close",
                             "audio_get",
                             "audio_soundEffect",
                             "user_name",
                             "big_head",
                             "s_elf",
                             "elf_v7_3d",
                             "s_elf_rig_target",
                             "s_elf_rig_target_MX",
                             "RestPos(Club)",
                             "nubu_wearing",
                             "elf_obj",
                             "head_pos",
                             "water_V1",
                             "particle_rain_v1",
                             "notian_dry",
                             "earth_info",
                             "UI_seed",
                             "ui_seed_manager",
                             "seed_club",
                             "sickle",
                             "sickle_club",
                             "ui_prop_manageer",
                             "farm_coin_text",
                             "farm_coin_text_pos",
                             "new_option_manager",
                             "EasterEggEffect",
                             "earth_pos",
                             "Main Camera"})
        EXPECT_NE(engine::GameObject::find(name), nullptr) << name;

    // Once started, the farm camera's fly-to points at this map's field.
    eng.step();
    auto* camera = engine::GameObject::find("Main Camera")->getComponent<FarmCamera>();
    ASSERT_NE(camera, nullptr);
    // The viewpoint depends on the screen's aspect ratio as well as on the map, so the expected
    // value is asked for with the ratio now in use. It is optional and must be checked before it
    // is dereferenced below.
    auto viewpoint = get_map_name::viewpoint(map, earth_sql::Aspectratio);
    ASSERT_TRUE(viewpoint);
    EXPECT_EQ(camera->come_close_pos, *viewpoint);

    // The screen fit's handles reach into the included parts of the layout.
    auto* fit = engine::GameObject::find("main_canvas")->getComponent<UI_size_Pro>();
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->seedClub.get(), engine::GameObject::find("UI_seed/seed_frame"));
    EXPECT_EQ(fit->ui_prop.get(), engine::GameObject::find("ui_prop_manageer/UI_prop"));
    EXPECT_EQ(fit->ui_seed.get(), engine::GameObject::find("UI_seed"));
    EXPECT_EQ(fit->option_new.get(), engine::GameObject::find("new_option_manager"));
    // Needed beside the four comparisons above: a handle that points at nothing and a name that is
    // not found would both be null and compare equal.
    EXPECT_TRUE(fit->seedClub && fit->ui_prop && fit->ui_seed && fit->option_new);

    engine::GameObject* field = engine::GameObject::find("notian_dry");
    ASSERT_NE(field, nullptr);
    // Nine plots, numbered from 1. For n = 3 the object "earth_3" must sit directly under the
    // field, and its first child must be named "3" and tagged "notian".
    for (int n = 1; n <= 9; ++n) {
        engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(n));
        ASSERT_NE(plot, nullptr) << n;
        EXPECT_EQ(plot->transform()->parent(), field->transform());
        // The position among the children matters: the collider has to be child 0.
        engine::Transform* collider = plot->transform()->child(0);
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->gameObject()->name(), std::to_string(n));
        EXPECT_TRUE(collider->gameObject()->compareTag("notian"));
        // The count is exact because a planted crop is expected at index 2; one more child in the
        // layout would move it.
        EXPECT_EQ(plot->transform()->childCount(), 2) << "a crop becomes the third child";
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, FarmLayoutTest, ::testing::ValuesIn(kMaps));

}  // namespace
