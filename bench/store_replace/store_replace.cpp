// Replacing a 10,000-row plot table through its writer, on an encrypted file and, in the same
// run for comparison, on a plain one; and opening and keying the encrypted file.
#include "model/LocalDatabase.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Member_Farm_Land.h"
#include "platform/SecureRandom.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr int kRows = 10000;
constexpr const char* kKey = "G%d10MkZ~J";

// Builds rows that share one farm and one set of times, each with a fresh id, so only the ids
// differ from run to run.
std::vector<Member_Farm_Land> plots() {
    std::vector<Member_Farm_Land> list;
    const DateTime start(2026, 12, 26, 8, 30, 0);
    Guid farm;
    Guid::parse(platform::SecureRandom::guid(), farm);
    for (int i = 0; i < kRows; ++i) {
        Member_Farm_Land p;
        Guid::parse(platform::SecureRandom::guid(), p.gu_id);
        p.add_time = p.mod_time = start;
        p.mf_gu_id = farm;
        // Cycles through 1 to 9: i = 8 gives 9 and i = 9 gives 1 again.
        p.mfl_no = i % 9 + 1;
        p.mfl_seed_code = "Seed_Banana";
        p.mfl_seed_name = "香蕉";
        p.mfl_start_time = start;
        // From 08:30 the stages fall at 10:30, 15:30 and, 17 hours on, 01:30 the next day.
        p.mfl_end_time = start + std::chrono::minutes(120);
        p.mfl_harvest_time = start + std::chrono::minutes(420);
        p.mfl_wither_time = start + std::chrono::minutes(1020);
        p.mfl_bug_count = 30;
        p.mfl_harvest_count = 20;
        p.mfl_dry_time = start;
        list.push_back(std::move(p));
    }
    return list;
}

// Owns a temporary directory for its lifetime. Declare it before the databases inside it, so that
// they are destroyed first.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nurufarm-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The tables made, then the file opened again, as the game opens its copy of a file built before.
void prepare(LocalDatabase& db) {
    std::string error;
    // Stops at the first step that fails, leaving that step's message in error.
    if (!db.open(error) || !LocalSchema::create(*db.GetSQLitecon(), error) || !db.reopen(error))
        throw std::runtime_error(error);
}

// Times the write alone and throws if it fails, so a failed write never counts as a fast one.
double replaceSeconds(LocalTables& tables, const std::vector<Member_Farm_Land>& list) {
    std::string error;
    const auto t0 = std::chrono::steady_clock::now();
    if (!tables.setSQLite_MemberFarmLandList(list, true, error)) throw std::runtime_error(error);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_StoreReplace(benchmark::State& state) {
    Folder folder;
    LocalDatabase keyed((folder.path / "keyed.db").string(), kKey);
    LocalDatabase plain((folder.path / "plain.db").string(), "");
    prepare(keyed);
    prepare(plain);
    LocalTables keyedTables(keyed);
    LocalTables plainTables(plain);
    const auto list = plots();
    // An uncounted first pass fills both tables, so the measured passes replace existing rows.
    replaceSeconds(keyedTables, list);
    replaceSeconds(plainTables, list);

    double keyedTotal = 0;
    double plainTotal = 0;
    for (auto _ : state) {
        // Both files are written in each iteration, so a slow spell of the machine weighs on both
        // sums.
        keyedTotal += replaceSeconds(keyedTables, list);
        plainTotal += replaceSeconds(plainTables, list);
    }
    const double n = static_cast<double>(state.iterations());
    // With 10 iterations in 2 seconds this gives 50,000 rows per second.
    state.counters["keyed_rows_per_s"] = kRows * n / keyedTotal;
    state.counters["unkeyed_rows_per_s"] = kRows * n / plainTotal;
    // Above 1 means the keyed file took longer.
    state.counters["keyed_over_unkeyed"] = keyedTotal / plainTotal;
}
BENCHMARK(BM_StoreReplace)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_OpenAndKey(benchmark::State& state) {
    Folder folder;
    const std::string path = (folder.path / "keyed.db").string();
    {
        // The block closes this database before the loop, so each iteration opens a finished file.
        LocalDatabase db(path, kKey);
        prepare(db);
    }
    for (auto _ : state) {
        // Destroyed at the end of each iteration, so closing is part of the measured time.
        LocalDatabase db(path, kKey);
        std::string error;
        if (!db.open(error)) throw std::runtime_error(error);
    }
}
BENCHMARK(BM_OpenAndKey)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
