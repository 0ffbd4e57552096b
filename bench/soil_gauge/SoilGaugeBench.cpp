// The farm's soil gauge on a farm of nine growing plots that is too dry, with a fertiliser
// tool: a plain frame (shown values, texts, meters) and a frame with the 10-second
// damage check followed by the hub's refresh (charge, tool reservoirs, farm upload).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "farm/earth_info_con.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/notian_infoPort.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/Statics.h"

namespace {

struct Plot : engine::Component, notian_infoPort {
    PlotFields fields;
    PlotFields& plot() override { return fields; }
    void update_end_time() override {}
    std::int32_t growth_stage() const override { return 0; }
};

Guid numbered(const char* head, int n) {
    Guid g;
    Guid::parse(std::string(head) + "-0000-0000-0000-0000000000" + (n < 10 ? "0" : "") + std::to_string(n), g);
    return g;
}

struct Farm {
    std::unique_ptr<engine::Engine> engine;
    earth_info_con* gauge = nullptr;

    Farm() {
        engine::EngineOptions options;
        options.engineClock = std::make_unique<engine::ManualEngineClock>();
        options.deviceClock = std::make_unique<engine::ManualDeviceClock>(engine::DateTime::fromParts(2024, 5, 1, 8));
        engine = std::make_unique<engine::Engine>(std::move(options));
        testsupport::resetAllStatics();
        platform::Settings settings;
        const auto folder = std::filesystem::temp_directory_path() / "nurufarm-bench-soil-gauge";
        std::filesystem::create_directories(folder);
        settings.set("data_dir", folder.string());
        platform::Services::install(std::make_unique<platform::Services>(settings));

        const DateTime start = HubContext::now();
        earth_sql::st_gu = {numbered("cccccccc", 14).toString(), numbered("cccccccc", 15).toString()};
        earth_sql::st_code = {"prop_14", "prop_15"};
        testsupport::FarmPlayer().soil(40, 90).chargedNow().unknown().enter();
        const Guid farm = testsupport::guid(testsupport::kFarm);
        Member_Farm_Tool tool;
        tool.gu_id = numbered("dddddddd", 14);
        tool.mf_gu_id = farm;
        tool.st_gu_id = numbered("cccccccc", 14);
        Decimal::parse("1000000", tool.mft_muck);
        earth_sql::pubMemberFarmTool.push_back(tool);
        for (int p = 1; p <= 9; ++p) {
            Member_Farm_Land land;
            land.mf_gu_id = farm;
            land.mfl_no = p;
            land.mfl_seed_code = "Seed_Guava";
            land.mfl_harvest_count = 12;
            land.mfl_start_time = start;
            land.mfl_end_time = DeviceTime::addHours(start, 10000);
            land.mfl_dry_time = start;
            earth_sql::pubMemberFarmLand.push_back(land);
            auto* plot = engine::GameObject::create("earth_" + std::to_string(p))->addComponent<Plot>();
            plot->fields.seed_code = land.mfl_seed_code;
            plot->fields.get_count = 12;
        }
        engine::GameObject* panel = engine::GameObject::create("earth_info");
        for (const char* name : {"earth_info_water_text_p", "earth_info_muck_text_p"})
            engine::GameObject::create(name, panel->transform())->addComponent<engine::Text>();
        for (const char* name : {"mask_water", "mask_muck"})
            engine::GameObject::create(name, panel->transform())->transform()->setLocalPosition({-100, 0, 0});
        gauge = panel->addComponent<earth_info_con>();
        engine->step();
    }
    ~Farm() { testsupport::resetAllStatics(); }
};

void PlainFrame(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) farm.engine->step(1, 1.0 / 60);
}
BENCHMARK(PlainFrame);

void CheckFrameAndRefresh(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) {
        farm.engine->manualDeviceClock()->advance(10);
        farm.engine->step(1, 10);
        farm.gauge->update_info();
    }
}
BENCHMARK(CheckFrameAndRefresh);

}  // namespace

BENCHMARK_MAIN();
