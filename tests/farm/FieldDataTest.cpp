/*
 * Loads the packaged field and template prefabs into a bare engine, without a scene, and checks
 * the numbers and names that the farm code counts on. The fixture registers the component types
 * first, then collects error lines from the log, so a prefab that loads with complaints fails even
 * when its objects look right. One test checks the structure of plots and fruit templates, the
 * next measures every field skin in world units, and the last checks the text of placeholder
 * pictures without needing the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/Placeholder.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/farm/FarmFixture.h"

namespace farmtest {
namespace {

// The field and the template holder of the game's own resources.
class FieldData : public ::testing::Test {
protected:
    FieldData() {
        engine::registerCoreComponents(engine.registry());
        engine::registerInterfaceComponents(engine.registry());
        engine::registerMotionComponents(engine.registry());
        farm::registerFarmComponents(engine.registry());
        // The sink holds a pointer to this fixture. The destructor's body clears it before any
        // member goes; since errors is destroyed before engine, a line logged during the engine's
        // shutdown would otherwise be written into a dead vector.
        engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~FieldData() override { engine::Log::setSink(nullptr); }
    // Returns null after recording a failure when the prefab is missing, so callers assert on the
    // result before they use it.
    engine::GameObject* load(const std::string& path) {
        auto prefab = engine::Resources::load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path;
        return prefab ? engine::instantiate(*prefab) : nullptr;
    }
    // Static because it runs in the initialiser of engine, before the fixture's constructor body.
    // The assets folder is built from the source directory, so the tests do not depend on where
    // they are started.
    static engine::EngineOptions options() {
        engine::EngineOptions o;
        o.assetsRoot = NURUFARM_SOURCE_DIR "/assets";
        return o;
    }
    engine::Engine engine{options()};
    std::vector<std::string> errors;
};

TEST_F(FieldData, NinePlotsWithTheirCollidersAndTheTemplatesOfEveryFruit) {
    engine::GameObject* field = load("farm/field");
    ASSERT_NE(field, nullptr);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        engine::Transform* plot = field->transform()->find("earth_" + std::to_string(n));
        ASSERT_NE(plot, nullptr);
        EXPECT_NE(plot->gameObject()->getComponent<notian_info>(), nullptr);
        ASSERT_EQ(plot->childCount(), 2);
        // The collider object must be the first child, and its name is the bare plot number, such
        // as "5" under "earth_5".
        engine::GameObject* collider = plot->child(0)->gameObject();
        EXPECT_EQ(collider->name(), std::to_string(n));
        EXPECT_TRUE(collider->compareTag("notian"));
        EXPECT_NE(collider->getComponent<engine::BoxCollider2D>(), nullptr);
        EXPECT_NE(collider->getComponent<engine::BoxCollider>(), nullptr);
    }

    engine::GameObject* holder = load("farm/img_club");
    ASSERT_NE(holder, nullptr);
    auto* templates = holder->getComponent<img_club>();
    ASSERT_NE(templates, nullptr);
    ASSERT_EQ(templates->Watermelon.size(), 4u);
    EXPECT_EQ(templates->Watermelon[3]->name(), "obj_watermelon_4");
    for (const char* fruit : {"Watermelon", "Pineapple", "Banana", "Guava", "Mango", "Oranges", "Tomato", "Orange"}) {
        SCOPED_TRACE(fruit);
        const img_club::Templates* list = templates->templatesOf(fruit);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(img_club::element(*list, 0), nullptr);
        // A template has to be inactive, or the pattern itself would appear in the scene beside
        // its copies.
        EXPECT_FALSE(img_club::element(*list, 0)->activeSelf());
    }
    EXPECT_TRUE(templates->Watermalon_seed && templates->effect_seed && templates->particle_exe);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The touch controller sets plot scales to exactly 1, 1.2 or 1.3, so a plot at rest is at
// scale 1 in every field the game builds, and the field's own scale gives the plots their size.
TEST_F(FieldData, EveryFieldRestsItsPlotsAtScaleOneAtTheirFullSize) {
    // Eleven fields in all: the plain one, and a dry and a wet look for each of the five skins.
    std::vector<std::string> fields = {"farm/field"};
    for (int skin = 0; skin <= 4; ++skin)
        for (const char* look : {"/notian_dry", "/notian_wet"})
            fields.push_back("Notian/Skin_" + std::to_string(skin) + look);
    for (const std::string& path : fields) {
        SCOPED_TRACE(path);
        engine::GameObject* field = load(path);
        ASSERT_NE(field, nullptr);
        for (int n = 1; n <= 9; ++n) {
            SCOPED_TRACE(n);
            engine::Transform* plot = field->transform()->find("earth_" + std::to_string(n));
            ASSERT_NE(plot, nullptr);
            EXPECT_EQ(plot->localScale().x, 1.0f);
            EXPECT_EQ(plot->localScale().y, 1.0f);
            const engine::Vector3 at = plot->position();
            // Plots run left to right and top to bottom, 3.2 apart around plot 5 at the origin.
            // Plot 6 has column 5 % 3 - 1 = 1 and row 5 / 3 - 1 = 0, so it lies at (3.2, 0). The
            // division must stay in integers, before the cast.
            EXPECT_NEAR(at.x, 3.2f * static_cast<float>((n - 1) % 3 - 1), 1e-5f);
            EXPECT_NEAR(at.y, -3.2f * static_cast<float>((n - 1) / 3 - 1), 1e-5f);
            // The picture and the touch collider each span 2.8 units of the world.
            const engine::Vector3 s = plot->lossyScale();
            const engine::Rect picture = plot->gameObject()->getComponent<engine::SpriteRenderer>()->localBounds();
            EXPECT_NEAR(picture.width * s.x, 2.8f, 1e-5f);
            EXPECT_NEAR(picture.height * s.y, 2.8f, 1e-5f);
            const auto* collider = plot->child(0)->gameObject()->getComponent<engine::BoxCollider2D>();
            EXPECT_NEAR(collider->size.x * s.x, 2.8f, 1e-5f);
            EXPECT_NEAR(collider->size.y * s.y, 2.8f, 1e-5f);
        }
        // The whole-field collider the far camera hits covers the ground around the plots.
        const engine::Vector3 s = field->transform()->lossyScale();
        const auto* whole =
            field->transform()->find("notian_collider")->gameObject()->getComponent<engine::BoxCollider2D>();
        // The outer plots reach 3.2 + 1.4 = 4.6 from the centre, so a width of 10 leaves 0.4 of
        // ground on each side.
        EXPECT_NEAR(whole->size.x * s.x, 10.0f, 1e-4f);
        engine.destroyImmediate(field);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Under crop_growth_state the label keeps the last two parts of the path, because the stage alone
// would not tell the fruit; elsewhere the last part is enough. A trailing slash does not produce
// an empty label.
TEST(CropPictures, AStagePlaceholderNamesTheFruitAndTheStage) {
    EXPECT_EQ(engine::placeholderLabel("crop_growth_state/Seed_Guava/4-1"), "Seed_Guava\n4-1");
    EXPECT_EQ(engine::placeholderLabel("crop_growth_state/Seed_Guava/6"), "Seed_Guava\n6");
    EXPECT_EQ(engine::placeholderLabel("100x100/Seed_Guava"), "Seed_Guava");
    EXPECT_EQ(engine::placeholderLabel("2/"), "2");
}

}  // namespace
}  // namespace farmtest
