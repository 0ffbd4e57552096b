// The soil meters and warning signs of the farm, the warning panel, and the soil text of a
// region-map card.
#include <gtest/gtest.h>

#include <filesystem>

#include "SoilFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "farm/eartn_info_wearing.h"
#include "farm/get_earth_info_map.h"
#include "farm/ports/ui_warn_des_managerPort.h"
#include "farm/shader_con.h"
#include "farm/waring_in_earth_info.h"
#include "model/LocalDatabase.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Sys_Weather.h"
#include "state/NewGuid.h"

namespace soiltest {
namespace {

// Takes the place of the real panel component and records the mode it is given. A mode of -1 means
// that setMode was never called.
struct WarnPanel : engine::Component, ui_warn_des_managerPort {
    int mode = -1;
    void setMode(int m) override { mode = m; }
};

// Builds the hand-made gauge panel, then a meter, a warning sign and a sign button for each gauge.
// In every vector, index 0 is water and index 1 is fertiliser, the same order as the texts made by
// gauge().
class SoilWarningTest : public SoilTest {
protected:
    explicit SoilWarningTest(const std::string& assets = NURUFARM_SOURCE_DIR "/assets") : SoilTest(assets) {
        // Registered by name so that a prefab can carry the component; this has to happen before
        // such a prefab is loaded.
        eng.registry().add<WarnPanel>("WarnPanel");
        // Must run before the loop, which hands texts[0] and texts[1] to the signs.
        gauge();
        for (const char* kind : {"water", "muck"}) {
            engine::GameObject* meter = engine::GameObject::create(std::string("meter_") + kind);
            auto* renderer = meter->addComponent<engine::SpriteRenderer>();
            // A colour found nowhere in the shader_con settings below, so a test can tell a meter
            // left at or returned to its own colour from one that was recoloured.
            renderer->color = engine::Color{0.2f, 0.6f, 1, 1};
            auto* colour = meter->addComponent<shader_con>();
            (kind[0] == 'w' ? colour->water : colour->muck) = true;
            colour->color_pos = {0, 0.5f, 1};
            colour->color = {engine::Color::red(), engine::Color{0, 1, 0, 1}, engine::Color::red()};
            meters.push_back(renderer);

            engine::GameObject* sign = engine::GameObject::create(std::string("warning_") + kind);
            auto* wearing = sign->addComponent<eartn_info_wearing>();
            (kind[0] == 'w' ? wearing->water : wearing->muck) = texts[kind[0] == 'w' ? 0 : 1];
            signs.push_back(sign->addComponent<engine::SpriteRenderer>());
            // The button sits two levels below its sign, as at warning_water/holder/button in the
            // shipped panel.
            engine::GameObject* holder = engine::GameObject::createRect("holder", sign->transform());
            engine::GameObject* button = engine::GameObject::createRect("button", holder->transform());
            buttonImages.push_back(button->addComponent<engine::Image>());
            buttons.push_back(button->addComponent<waring_in_earth_info>());
        }
    }
    // Writes the values straight into the farm's record and has the gauge read them again, so no
    // time has to pass for the soil to reach a given state.
    void show(double water, double muck) {
        farm().mf_water = water;
        farm().mf_muck = muck;
        info->update_info();
        eng.step(2);  // the gauge's shown values, then the signs reading its texts
    }

    std::vector<engine::SpriteRenderer*> meters;
    std::vector<engine::SpriteRenderer*> signs;
    std::vector<engine::Image*> buttonImages;
    std::vector<waring_in_earth_info*> buttons;
};

struct GaugeCase {
    double water;
    double muck;
    bool waterRed;
    bool muckRed;
    bool waterSign;
    bool muckSign;
};

// Both gauges are in range from 50 to 100 with the bounds included. The meter compares the exact
// value, while the sign reads the rounded text: 49.6 is below 50 for the meter, but its text gives
// the sign 50. The button's image follows its sign.
TEST_F(SoilWarningTest, MetersUseTheShownValueAndSignsTheTextsWholeNumber) {
    const GaugeCase cases[] = {
        {75, 75, false, false, false, false},
        // 49.6 reads "50%": the sign stays hidden while the meter is already red.
        {49.6, 49.6, true, true, false, false},
        {49, 49, true, true, true, true},
        {100, 50, false, false, false, false},
        {101, 100, true, false, true, false},
        {150, 0.4, true, true, true, true},
    };
    const engine::Color start{0.2f, 0.6f, 1, 1};
    // The same objects go through all the rows, so the fourth row (100, 50) also proves that the
    // red and the signs left by the third are undone.
    for (const GaugeCase& c : cases) {
        show(c.water, c.muck);
        SCOPED_TRACE(testing::Message() << "water " << c.water << ", fertiliser " << c.muck);
        EXPECT_EQ(meters[0]->color == engine::Color::red(), c.waterRed);
        EXPECT_EQ(meters[0]->color == start, !c.waterRed);
        EXPECT_EQ(meters[1]->color == engine::Color::red(), c.muckRed);
        EXPECT_EQ(signs[0]->enabled(), c.waterSign);
        EXPECT_EQ(signs[1]->enabled(), c.muckSign);
        EXPECT_EQ(buttonImages[0]->enabled(), c.waterSign);
        EXPECT_EQ(buttonImages[1]->enabled(), c.muckSign);
    }
    // The three positions and three colours set on shader_con must reach the material as arrays of
    // equal length.
    EXPECT_EQ(meters[0]->material->getFloatArray("_color_pos"), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(meters[0]->material->getColorArray("_color").size(), 3u);
}

// Digits are joined across spaces and other characters, so "1 0 1" reads as 101. A text without
// digits returns false, which keeps it apart from a real 0.
TEST(SoilSignText, ReadsTheDigitsAlone) {
    int n = -1;
    EXPECT_TRUE(eartn_info_wearing::readNumber("49%", n));
    EXPECT_EQ(n, 49);
    EXPECT_TRUE(eartn_info_wearing::readNumber("水 1 0 1 %", n));
    EXPECT_EQ(n, 101);
    EXPECT_FALSE(eartn_info_wearing::readNumber("%", n));
}

// Loads from the test data folder instead of the shipped assets, so the panel that opens carries
// WarnPanel and its mode can be read.
class WarningPanelTest : public SoilWarningTest {
protected:
    WarningPanelTest() : SoilWarningTest(NURUFARM_TEST_DATA) {
        engine::GameObject::createRect("main_canvas")->addComponent<engine::Canvas>();
    }
    // Presses a sign's button and returns the mode its panel was given: -1 if the panel opened
    // without one, -2 if no panel was found.
    int openedMode(int button) {
        buttons[button]->get_mess();
        engine::GameObject* panel = engine::GameObject::find("ui_warn_des(Clone)/ui_warn_des_manager");
        const int mode = panel ? panel->getComponent<WarnPanel>()->mode : -2;
        for (const auto& o : eng.objects())
            if (o->name() == "ui_warn_des(Clone)") engine::destroy(o.get());
        // This frame lets the destroyed panel go before the next call searches for the same name.
        eng.step();
        return mode;
    }
};

TEST_F(WarningPanelTest, ThePanelExplainsWhichGaugeIsOutOfRange) {
    show(30, 30);
    EXPECT_EQ(openedMode(0), 0);  // too dry
    EXPECT_EQ(openedMode(1), 2);  // too little fertiliser
    show(120, 30);
    EXPECT_EQ(openedMode(0), 1);  // too wet
    // Water at 80 is in range, so setMode is not called and WarnPanel's initial -1 remains. The
    // panel still opens, because get_mess is called directly, whatever the button's image shows.
    show(80, 30);
    EXPECT_EQ(openedMode(0), -1);  // in range: the panel keeps its own mode
}

class MapCardTest : public SoilTest {
protected:
    // A map card named by its map code, holding a text two levels down.
    engine::Text* card(const std::string& mapCode) {
        engine::GameObject* c = engine::GameObject::createRect(mapCode);
        engine::GameObject* holder = engine::GameObject::createRect("info", c->transform());
        engine::GameObject* g = engine::GameObject::createRect("text", holder->transform());
        auto* text = g->addComponent<engine::Text>();
        g->addComponent<get_earth_info_map>();
        // The component fills the text during this frame, so the farm's values have to be set
        // before card() is called.
        eng.step();
        return text;
    }
    // Warning signs are added as children of the text object, so the child count is the number of
    // gauges out of range.
    int warnings(engine::Text* text) const { return text->transform()->childCount(); }
};

// The bounds 50 and 100 get neither a word nor a warning, but the space before the word stays in
// the text. At 101 and 49 the words for too much and too little appear, each with one warning.
TEST_F(MapCardTest, ShowsEachGaugeWithItsWordAndAWarningWhenOutOfRange) {
    struct Case {
        double water, muck;
        const char* text;
        int warnings;
    };
    const Case cases[] = {
        {75, 75, "田地水量：75% 最佳\n田地肥量：75% 最佳", 0},
        {100, 50, "田地水量：100% \n田地肥量：50% ", 0},
        {101, 49, "田地水量：101% 過多\n田地肥量：49% 不足", 2},
        {50, 20, "田地水量：50% \n田地肥量：20% 不足", 1},
    };
    for (const Case& c : cases) {
        farm().mf_water = c.water;
        farm().mf_muck = c.muck;
        engine::Text* text = card("tpe_1");
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(warnings(text), c.warnings) << c.text;
        // The next case makes a card with the same name, so this one is removed first.
        for (const auto& o : eng.objects())
            if (o->name() == "tpe_1") engine::destroy(o.get());
        eng.step();
    }
}

// The player's one farm is on "tpe_1", so "khh_1" has no soil values to show or warn about.
TEST_F(MapCardTest, AMapWithoutAFarmShowsTheFixedText) {
    engine::Text* text = card("khh_1");
    EXPECT_EQ(text->text, get_earth_info_map::kNoFarmText);
    EXPECT_EQ(warnings(text), 0);
}

// One plot grows for the whole ten hours, since it ripens only after 100. Water drops from 90 to
// 80, one point an hour. The clock moves without frames, so the use is charged when the card is
// shown.
TEST_F(MapCardTest, TheCardChargesTheFarmsUseUpToNow) {
    plant(1, 100);
    farm().mf_water = 90;
    advance(10 * 3600);
    engine::Text* text = card("tpe_1");
    EXPECT_EQ(text->text, "田地水量：80% 最佳\n田地肥量：95% 最佳");
}

TEST_F(MapCardTest, ChanghuasScenesShowChanghuasWeather) {
    // Changhua's scenes are spelt "cwh_", its forecast rows are filed under its county.
    std::vector<Sys_Weather> forecast;
    const DateTime now = DateTime::deviceNow();
    // Both rows share the present weekday and time slot and differ only in county and status, so
    // picture 21 can come only from Changhua's row.
    for (const auto& [county, status] : {std::pair{"台北市", 8}, std::pair{"彰化縣", 21}}) {
        Sys_Weather row;
        row.gu_id = NewGuid::make();
        row.sw_area = county;
        row.sw_cycle = static_cast<std::int32_t>(now.dayOfWeek());
        row.sw_time = Sys_Weather::getSwTime(now);
        row.sw_status = status;
        forecast.push_back(row);
    }
    LocalDatabase& db = earth_sql::database();
    // SQLite creates a missing database file but not its folder, so the folder comes first, then
    // the schema, and the rows last.
    std::filesystem::create_directories(std::filesystem::path(db.path()).parent_path());
    std::string error;
    ASSERT_TRUE(db.open(error)) << error;
    ASSERT_TRUE(LocalSchema::create(*db.GetSQLitecon(), error)) << error;
    ASSERT_TRUE(LocalTables(db).setSQLite_SysWeatherList(forecast, true, error)) << error;
    engine::GameObject* c = engine::GameObject::createRect("cwh_2");
    auto* weather = engine::GameObject::createRect("ui_weather", c->transform())->addComponent<engine::Image>();
    engine::GameObject* holder = engine::GameObject::createRect("info", c->transform());
    engine::GameObject::createRect("text", holder->transform())->addComponent<get_earth_info_map>();
    eng.step();
    ASSERT_TRUE(weather->sprite);
    EXPECT_EQ(weather->sprite->path, "weather_img/21");
}

}  // namespace
}  // namespace soiltest

namespace soiltest {
namespace {

// Uses SoilTest directly, without the hand-made panel of gauge(), so the prefab's own wiring of
// texts, masks, meters and signs is what gets tested.
class GaugePanelTest : public SoilTest {};

TEST_F(GaugePanelTest, TheShippedPanelShowsTheGaugesAndWarns) {
    engine::GameObject* canvas = engine::GameObject::createRect("main_canvas");
    canvas->addComponent<engine::Canvas>();
    farm().mf_water = 49;
    farm().mf_muck = 80;
    auto prefab = engine::Resources::load<engine::Prefab>("farm/soil_info");
    ASSERT_TRUE(prefab);
    engine::GameObject* panel = engine::instantiate(*prefab, canvas->transform());
    ASSERT_TRUE(panel);
    // An instantiated copy has "(Clone)" in its name; renaming it before the first frame lets
    // lookups of "earth_info" find it from the start.
    panel->setName("earth_info");  // its name in the farm layout
    eng.step(2);
    auto part = [&](const char* path) {
        engine::Transform* t = panel->transform()->find(path);
        EXPECT_TRUE(t) << path;
        return t ? t->gameObject() : panel;
    };
    EXPECT_EQ(part("earth_info_water_text_p")->getComponent<engine::Text>()->text, "49%");
    EXPECT_EQ(part("earth_info_muck_text_p")->getComponent<engine::Text>()->text, "80%");
    // The mask moves 1.6 units per percent from -160, reaching 0 at 100%: 49% gives -81.6 and 80%
    // gives -32.
    EXPECT_NEAR(part("water_meter/mask_water")->transform()->localPosition().x, -160 + 1.6 * 49, 1e-3);
    EXPECT_NEAR(part("muck_meter/mask_muck")->transform()->localPosition().x, -160 + 1.6 * 80, 1e-3);
    EXPECT_EQ(part("water_meter/mask_water/water_fill")->getComponent<engine::SpriteRenderer>()->color,
              engine::Color::red());
    // Only water, at 49, is below 50, so its sign and button show while those of fertiliser, at
    // 80, stay hidden.
    EXPECT_TRUE(part("warning_water")->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(part("warning_water/holder/button")->getComponent<engine::Image>()->enabled());
    EXPECT_FALSE(part("warning_muck")->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(part("warning_muck/holder/button")->getComponent<engine::Image>()->enabled());
}

}  // namespace
}  // namespace soiltest
