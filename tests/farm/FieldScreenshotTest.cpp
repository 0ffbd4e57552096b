// Headless pictures of the map "tpe_1": its dry field with the soil gauge warning that the
// farm is too dry, then the wet field once rain starts.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "farm/NewFarmToolCheck.h"
#include "farm/earth_5_look.h"
#include "farm/notian_change.h"
#include "farm/background_judge.h"
#include "farm/weather_manager.h"
#include "engine/particles/ParticleSystem.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "net/QelPhoton_Manager.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGuid.h"
#include "tests/support/ShippedSettings.h"
#include "ui/save_last_ui.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

engine::EngineOptions manualOptions() {
    return testsupport::manualOptions(5, engine::DateTime::fromParts(2024, 6, 1, 9, 0, 0),
                                      NURUFARM_SOURCE_DIR "/assets");
}

using testsupport::guid;

class FieldScreenshotTest : public testsupport::CleanWorld {
protected:
    FieldScreenshotTest() {
        platform::Settings settings = testsupport::shippedSettings(temp.path() / "data");
        platform::Services::install(std::make_unique<platform::Services>(settings));
        app::registerAllComponents(eng.registry());
        app::linkLayers();
        engine::Screen::setSize(kWidth, kHeight);
        painter = engine::SdlPainter::offscreen(kWidth, kHeight);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));

        // A farm that has gone too dry, with three crops growing.
        testsupport::FarmPlayer().soil(42, 85).chargedNow().unknown().enter();
        for (int n : {1, 5, 9}) {
            Member_Farm_Land land;
            land.mf_gu_id = guid(testsupport::kFarm);
            land.mfl_no = n;
            land.mfl_seed_code = "Seed_Tomato";
            land.mfl_seed_name = "番茄";
            land.mfl_start_time = HubContext::now();
            land.mfl_end_time = DeviceTime::addHours(HubContext::now(), 8);
            land.mfl_harvest_time = DeviceTime::addHours(HubContext::now(), 16);
            land.mfl_wither_time = DeviceTime::addHours(HubContext::now(), 24);
            land.mfl_harvest_count = 12;
            land.mfl_dry_time = HubContext::now();
            earth_sql::pubMemberFarmLand.push_back(land);
        }
    }
    ~FieldScreenshotTest() override {
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
    }

    // Moves the main camera to a depth (the touch controller keeps it within its range).
    void zoomTo(float z) {
        engine::Transform* camera = engine::GameObject::find("Main Camera")->transform();
        engine::Vector3 p = camera->position();
        p.z = z;
        camera->setPosition(p);
    }

    std::array<int, 4> at(const std::vector<std::uint8_t>& px, int x, int y) const {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    std::vector<std::uint8_t> shot(const std::string& name) {
        painter->savePng((std::filesystem::temp_directory_path() / name).string());
        return painter->readPixels();
    }

    TempFolder temp;
    // Declared before the engine, whose draw system holds textures of it.
    std::unique_ptr<engine::SdlPainter> painter;
    std::shared_ptr<engine::Font> font;
    engine::Engine eng{manualOptions()};
};

TEST_F(FieldScreenshotTest, DryFieldWithASoilWarningThenTheWetField) {
    ASSERT_TRUE(eng.scenes().loadNow("tpe_1"))
        << (eng.scenes().lastError() ? eng.scenes().lastError()->describe() : std::string());
    // Past the tutorial on the scene's own link: no message over the field.
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->CurrentMemberData.mbr_new_player = 1;
    engine::GameObject* manager = engine::GameObject::find("Game_manager");
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->getComponent<notian_change>());
    EXPECT_TRUE(engine::GameObject::find("main_canvas")->getComponent<NewFarmToolCheck>());
    auto* weather = manager->getComponent<weather_manager>();
    ASSERT_TRUE(weather);
    eng.step(30);  // the gauge grows in once the field is seen
    EXPECT_TRUE(engine::GameObject::find("earth_pos")->getComponent<earth_5_look>()->goback)
        << "the field's centre is seen";

    ASSERT_TRUE(engine::GameObject::find("notian_dry"));
    // The planted plots show their growing crops.
    engine::Transform* crop = engine::GameObject::find("earth_5")->transform()->find("obj_watermelon_4(Clone)");
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->gameObject()->getComponent<engine::SpriteRenderer>()->sprite->path,
              "crop_growth_state/Seed_Tomato/1");
    EXPECT_EQ(engine::GameObject::find("earth_info_water_text_p")->getComponent<engine::Text>()->text, "42%");
    auto* sign = engine::GameObject::find("earth_info/warning_water")->getComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(sign->enabled());
    const auto dry = shot("nurufarm-tpe_1-dry.png");
    // The warning sign beside the water text: the picture's red.
    int red = 0;
    for (int y = 88; y < 104; ++y)
        for (int x = 163; x < 179; ++x) {
            const auto p = at(dry, x, y);
            red += p[0] > 180 && p[1] < 120 && p[2] < 120;
        }
    EXPECT_GT(red, 40);

    weather->raining = true;  // the rain particles then emit
    eng.step(3);
    EXPECT_FALSE(engine::GameObject::find("notian_dry"));
    ASSERT_TRUE(engine::GameObject::find("notian_wet"));
    EXPECT_EQ(engine::GameObject::find("earth_5")->getComponent<engine::SpriteRenderer>()->sprite->path,
              "Notian/Skin_0/earth_wet");
    const auto wet = shot("nurufarm-tpe_1-wet.png");
    // An empty plot (the top middle one, beside its label): its wet look differs from the dry one.
    const auto before = at(dry, 150, 262);
    const auto after = at(wet, 150, 262);
    EXPECT_NE(before, after);
}

// The gauge hides while the camera is pulled back as far as the whole map.
TEST_F(FieldScreenshotTest, TheSoilGaugeHidesWhileTheCameraIsFarFromTheField) {
    ASSERT_TRUE(eng.scenes().loadNow("tpe_1"));
    engine::GameObject* gauge = engine::GameObject::find("earth_info");
    ASSERT_TRUE(gauge);
    auto* animator = gauge->getComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    eng.step(30);
    EXPECT_TRUE(animator->getBool("appear")) << "shown in the resting view";
    EXPECT_EQ(gauge->transform()->localScale().x, 1.0f);
    struct Step {
        float z;
        bool shown;
    } steps[] = {{-30, false}, {-15, true}, {-27, false}, {-26, true}};
    for (const Step& s : steps) {
        zoomTo(s.z);
        eng.step(30);
        EXPECT_EQ(animator->getBool("appear"), s.shown) << s.z;
        EXPECT_EQ(gauge->transform()->localScale().x, s.shown ? 1.0f : 0.0f) << s.z;
        EXPECT_EQ(gauge->transform()->localScale().y, s.shown ? 1.0f : 0.0f) << s.z;
    }
}

}  // namespace

namespace {

TEST_F(FieldScreenshotTest, RainByDayThenTheNightBackdrop) {
    ASSERT_TRUE(eng.scenes().loadNow("tpe_1"));
    engine::GameObject* manager = engine::GameObject::find("Game_manager");
    eng.step(1);  // the driver has started dry
    manager->getComponent<weather_manager>()->raining = true;
    eng.step(90);  // the drops have fallen across the view
    const auto* backdrop = manager->getComponent<background_judge>();
    EXPECT_EQ(backdrop->NowMode(), 2);
    EXPECT_GT(engine::GameObject::find("particle_rain_v1")->getComponent<engine::ParticleSystem>()->particleCount(),
              50);
    const auto rain = shot("nurufarm-tpe_1-rain.png");
    eng.manualDeviceClock()->set(engine::DateTime::fromParts(2024, 6, 1, 23, 0, 0));
    manager->getComponent<weather_manager>()->raining = false;
    eng.step(90);
    EXPECT_EQ(backdrop->NowMode(), 1);
    const auto night = shot("nurufarm-tpe_1-night.png");
    // Below the field only the backdrop shows.
    EXPECT_NE(at(rain, 20, 620), at(night, 20, 620));
}

}  // namespace
