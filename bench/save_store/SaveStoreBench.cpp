// The per-device record is loaded, changed and saved again by many components; each save
// rewrites its file atomically with a flush to disk.
#include "platform/SaveStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nurufarm-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

// About the size of the per-device record's JSON text.
const std::string recordText = [] {
    std::string text = "{";
    for (int i = 0; i < 60; ++i) text += "\"field_" + std::to_string(i) + "\":\"2026-12-26 08:00:00\",";
    text.back() = '}';
    return text;
}();

void SaveStoreSave(benchmark::State& state) {
    auto folder = freshFolder();
    platform::SaveStore store(folder);
    for (auto _ : state) benchmark::DoNotOptimize(store.save("LocalplayerInfo?tag=info_json", recordText));
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveStoreSave)->Unit(benchmark::kMicrosecond);

void SaveStoreLoad(benchmark::State& state) {
    auto folder = freshFolder();
    platform::SaveStore store(folder);
    store.save("LocalplayerInfo?tag=info_json", recordText);
    store.save("LocalplayerInfo?tag=other", "x");
    for (auto _ : state) benchmark::DoNotOptimize(store.load("LocalplayerInfo?tag=info_json"));
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveStoreLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
