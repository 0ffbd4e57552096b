// One 10-second tick of the farm and creature rules as a farm scene runs them, for a player
// with eleven farms of nine planted plots each: the creature's decay, the rain tick, wet time
// and sun lamp of the farm shown, and the soil charge of every farm (the region map's cards).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Mascot.h"
#include "model/Sys_Weather_Event.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_overview.h"
#include "state/earth_sql_tools.h"
#include "state/earth_sql_upload.h"
#include "state/earth_sql_weather.h"
#include "state/ports/notian_infoPort.h"
#include "tests/support/Statics.h"

namespace {

// A plot without pictures or growth logic. It hands out its fields by reference, so rules that go
// through the port work on this object's own data; the two other overrides do next to nothing and
// add almost no time to the tick.
struct Plot : engine::Component, notian_infoPort {
    PlotFields fields;
    PlotFields& plot() override { return fields; }
    void update_end_time() override {}
    std::int32_t growth_stage() const override { return 0; }
};

Guid numbered(int n) {
    Guid g;
    // The last group is ten zeros and two digits, so numbered(7) ends in 000000000007. This fits n
    // from 0 to 99; a third digit would make the group too long.
    Guid::parse("aaaaaaaa-0000-0000-0000-" + std::string(10, '0') + (n < 10 ? "0" : "") + std::to_string(n), g);
    return g;
}

void HubTick(benchmark::State& state) {
    engine::EngineOptions options;
    options.engineClock = std::make_unique<engine::ManualEngineClock>();
    // A fixed starting moment, moved only by advance(), gives each run the same dates.
    options.deviceClock = std::make_unique<engine::ManualDeviceClock>(engine::DateTime::fromParts(2024, 5, 1, 8));
    engine::Engine engine(std::move(options));
    // The hub's lists are static and the library may call this function several times while it
    // settles the iteration count. Without the reset, the push_back calls below would add eleven
    // more farms at each call.
    testsupport::resetAllStatics();
    platform::Settings settings;
    const auto folder = std::filesystem::temp_directory_path() / "nurufarm-bench-hub-tick";
    std::filesystem::create_directories(folder);
    settings.set("data_dir", folder.string());
    platform::Services::install(std::make_unique<platform::Services>(settings));

    const DateTime start = HubContext::now();
    const std::string lamp = "00000000-0000-0000-0000-000000000008";
    // The four st_ lists are matched by position: index 0 is the lamp in each, index 1 the cover.
    // An entry added to one needs its counterpart in the others.
    earth_sql::st_gu = {lamp, "00000000-0000-0000-0000-000000000007"};
    earth_sql::st_code = {"prop_8_1", "prop_7_48"};
    earth_sql::st_name = {"日照燈", "遮雨罩"};
    earth_sql::st_target = {"1", "1"};
    for (int f = 0; f < 11; ++f) {
        Member_Farm farm;
        farm.gu_id = numbered(f);
        // Codes run from tpe_1 to tpe_11, one ahead of f, so farm 0 has the code tpe_1.
        farm.mf_map_code = "tpe_" + std::to_string(f + 1);
        farm.mf_unlock = 1;
        farm.mf_water = 150;
        farm.mf_muck = 100;
        farm.mf_update_time = start;
        earth_sql::pubMemberFarm.push_back(farm);
        for (int p = 1; p <= 9; ++p) {
            Member_Farm_Land land;
            land.mf_gu_id = farm.gu_id;
            land.mfl_no = p;
            land.mfl_seed_code = "Seed_Guava";
            land.mfl_start_time = start;
            // 48 hours are 17,280 ticks of 10 s.
            land.mfl_end_time = DeviceTime::addHours(start, 48);
            earth_sql::pubMemberFarmLand.push_back(land);
        }
    }
    // The id and the map code must name the same farm: numbered(0) was given to the farm with code
    // tpe_1.
    earth_sql::mf_gu_id = numbered(0).toString();
    earth_sql::nowMapCode = "tpe_1";
    Member_Farm_Tool sunLamp;
    sunLamp.mf_gu_id = numbered(0);
    // Parsed from the same text as st_gu[0], which ties this placed tool to the lamp's entry in
    // the lists.
    Guid::parse(lamp, sunLamp.st_gu_id);
    sunLamp.mft_start_time = start;
    sunLamp.mft_end_time = DeviceTime::addHours(start, 1000);
    sunLamp.mft_reduce_time = start;
    earth_sql::pubMemberFarmTool = {sunLamp};
    Member_Mascot m;
    m.add_time = DateTime(2024, 1, 1);
    m.mm_update = start;
    Decimal::parse("90", m.mm_str);
    Decimal::parse("100", m.mm_hp);
    Decimal::parse("80", m.mm_intimate);
    m.mm_vit = 40;
    earth_sql::pubMemberMascot = {m};
    for (int p = 1; p <= 9; ++p) {
        // Only the farm shown gets scene objects, named earth_1 to earth_9 after their plot
        // numbers. The other ten farms exist as records alone.
        Plot* plot = engine::GameObject::create("earth_" + std::to_string(p))->addComponent<Plot>();
        plot->fields.number = p;
        plot->fields.seed_code = "Seed_Guava";
        // Seed and start time repeat those of the record, so that object and record describe the
        // same crop.
        plot->fields.start_time = start;
    }
    Sys_Weather_Event rain;
    // The area is the part of the map codes before the underscore.
    rain.swe_area = "tpe";
    rain.swe_start = start;
    rain.swe_end = DeviceTime::addHours(start, 1000);
    rain.swe_water = 100;

    float muck = 0, water = 0;
    for (auto _ : state) {
        // Time moves before the rules run, so each pass finds ten more seconds gone by; otherwise
        // every pass would work at the same moment.
        engine.manualDeviceClock()->advance(10);
        earth_sql_creature::check_str_auto_reduce();
        earth_sql_weather::UpdateRainWater(rain);
        earth_sql_weather::update_wet_time();
        earth_sql_tools::check_light_prop_v2();
        // Covers all eleven farms, while the calls above it take no farm argument.
        for (const Member_Farm& farm : earth_sql::pubMemberFarm) {
            earth_sql_overview::UpdateNotianInfo(farm.mf_map_code, muck, water);
        }
        earth_sql_upload::markDirty(1.0f);
        benchmark::DoNotOptimize(water);
    }
    // Clears the statics while the engine and its plots still exist, since both are destroyed only
    // on return.
    testsupport::resetAllStatics();
    std::error_code ignored;
    // With an error code given, a folder that can't be deleted doesn't throw and end the
    // benchmark.
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(HubTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
