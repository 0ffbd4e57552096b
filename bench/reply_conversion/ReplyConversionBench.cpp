// A reply of 10,000 plot records: the strict list conversion (screen, build, per-farm grouping)
// beside a bare DOM parse of the same texts. The conversion should cost at most 3 times the parse.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/JsonWriter.h"
#include "model/Member_Farm_Land.h"
#include "model/QelShare.h"

namespace {

constexpr int Plots = 10000;

// Built once, on the first call, and shared, so both benchmarks read identical texts. Each fetches
// them before its loop, which keeps the writing out of the figures.
const std::vector<std::string>& replyTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        t.reserve(Plots);
        for (int i = 0; i < Plots; ++i) {
            Member_Farm_Land land;
            std::array<std::uint8_t, 16> id{};
            // The index is split over two bytes, high byte first: 300 becomes 1 and 44. Two bytes
            // hold up to 65,535, so all 10,000 ids differ.
            id[0] = static_cast<std::uint8_t>(i >> 8);
            id[1] = static_cast<std::uint8_t>(i);
            // Keeps the id of plot 0 from being all zeros.
            id[15] = 1;
            land.gu_id = Guid(id);
            std::array<std::uint8_t, 16> farm{};
            // Values 1 to 11 spread the plots over eleven farms, none with an all-zero id.
            farm[0] = static_cast<std::uint8_t>(i % 11 + 1);
            land.mf_gu_id = Guid(farm);
            land.mfl_no = i % 9 + 1;
            land.mfl_seed_code = "Seed_Watermelon";
            land.mfl_seed_name = "西瓜";
            land.add_time = DateTime(2024, 5, 1, 8, 0, 0);
            land.mod_time = DateTime(2024, 5, 6, 9, i % 60, 0);
            land.mfl_start_time = DateTime(2024, 5, 6, 9, 0, 0);
            land.mfl_end_time = DateTime(2024, 5, 6, 11, 0, 0);
            land.mfl_harvest_time = DateTime(2024, 5, 6, 13, 0, 0);
            land.mfl_wither_time = DateTime(2024, 5, 6, 15, 0, 0);
            land.mfl_bug_count = 30;
            land.mfl_harvest_count = 12;
            land.mfl_bug_loss = i % 3;
            land.mfl_dmg_total = i;
            t.push_back(JsonWriter::write(land));
        }
        return t;
    }();
    return texts;
}

void BareParse(benchmark::State& state) {
    const auto& texts = replyTexts();
    for (auto _ : state) {
        // Each parsed document is destroyed at once, so its release is part of the time.
        for (const std::string& text : texts) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    state.SetItemsProcessed(state.iterations() * Plots);
}
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);

void StrictConversion(benchmark::State& state) {
    const auto& texts = replyTexts();
    QelShare share;
    for (auto _ : state) {
        // A new map per iteration makes the grouping start empty; its destruction is timed as
        // well.
        GuidListMap<Member_Farm_Land> lands;
        bool ok = share.setObjectDataToMemberFarmLand(lands, texts);
        // Eleven groups match the eleven farm ids in the texts. Without this check, a conversion
        // that gave up early would show up as a fast result; instead the run is reported as an
        // error.
        if (!ok || lands.size() != 11) state.SkipWithError("conversion refused the reply");
        benchmark::DoNotOptimize(lands);
    }
    state.SetItemsProcessed(state.iterations() * Plots);
}
BENCHMARK(StrictConversion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
