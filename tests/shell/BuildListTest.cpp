#include <filesystem>

#include "tests/shell/StartupFixture.h"

namespace {

using BuildListTest = startuptest::StartupFixture;

// The positions that code loads by build index, and the names loaded by name.
TEST_F(BuildListTest, ScenesStandAtTheirBuildIndexes) {
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "Boot"},   {1, "Opening"}, {2, "FB_login"}, {3, "Scene_3"},  {4, "Scene_4"},  {5, "Battle"}, {6, "tpe_1"},
        {7, "tph_1"},  {8, "txg_1"},   {9, "khh_1"},    {10, "iuh_1"},   {11, "cwh_1"},   {12, "tnn_1"}, {13, "chy_1"},
        {14, "tyc_1"}, {15, "cwh_2"},  {16, "mal_1"},   {17, "NuTribe"}, {18, "3RunRun"}, {19, "Test"}};
    ASSERT_EQ(eng.scenes().buildList().size(), expected.size());
    for (const auto& [index, name] : expected) EXPECT_EQ(eng.scenes().buildIndexOf(name), index) << name;
}

TEST_F(BuildListTest, EveryListedSceneFileLoads) {
    for (const std::string& name : eng.scenes().buildList()) {
        std::filesystem::path file = std::filesystem::path(NURUFARM_SOURCE_DIR "/assets/scenes") / (name + ".json");
        if (!std::filesystem::exists(file)) continue;  // a scene its own work has not brought yet
        EXPECT_TRUE(eng.scenes().loadNow(name)) << name;
    }
}

}  // namespace
