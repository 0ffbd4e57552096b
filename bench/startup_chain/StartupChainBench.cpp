// A returning player's whole start: connect, the initialisation chain, the download chain
// with every table written to the encrypted local database, against the local game server on
// loopback.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "model/AppRecord.h"
#include "model/CatalogueFile.h"
#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Sys_ManageInfo.h"
#include "model/TransferInfo.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "server/GameServer.h"
#include "state/earth_sql.h"
#include "tests/support/Statics.h"

namespace {

using Clock = std::chrono::steady_clock;

struct StepTimes {
    // Keyed by the step's text, in milliseconds summed over all measured starts, so a value means
    // little until main divides it by runs.
    std::map<std::string, double> total;
    // Counts the starts that finished. It stays 0 when set-up or the first start fails, and main
    // tests for that before dividing.
    int runs = 0;
};

// Holds the one instance that the benchmark fills and main reads. Being a function-local static it
// is made on first use and outlives every repetition, which is how the sums of separate calls to
// the benchmark come together.
StepTimes& stepTimes() {
    static StepTimes times;
    return times;
}

// The body outside the loop runs again for each repetition, so every one gets its own server,
// account and database; only the loop is timed.
void BM_ReturningPlayerStart(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "nurufarm-bench-startup";
    // An earlier run that returned early never reached the clean-up at the end, so its folder may
    // still be there.
    std::filesystem::remove_all(root);
    platform::Settings settings = platform::Settings::load(
        NURUFARM_SOURCE_DIR "/config/settings.json", [](const std::string&) { return std::optional<std::string>(); });
    settings.set("data_dir", (root / "data").string());
    settings.set("asset_dir", NURUFARM_SOURCE_DIR "/assets");

    std::vector<std::string> errors;
    server::GameServerConfig config = server::GameServerConfig::fromSettings(settings, errors);
    // Port 0 asks the system for a free port, which is why the addresses are read back from the
    // server after it has started.
    config.messagingPort = 0;
    config.webPort = 0;
    config.dataDir = root / "server";
    config.assetDir = std::filesystem::path(NURUFARM_SOURCE_DIR) / "assets";
    config.passwordStrength = server::PasswordHasher::Strength::Minimum;
    config.log = [](const std::string&) {};
    server::GameServer server(config);
    std::string error;
    if (!server.start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // These three must be set before Services is made from the settings below, since the client is
    // to reach this server.
    settings.set("game_server_production", server.gameServerAddress());
    settings.set("game_server_public_key", server.publicKey());
    settings.set("web_api_production", server.webApiAddress());
    platform::Services::install(std::make_unique<platform::Services>(settings));

    // A returning player: signed up once, with the packaged database of the current version.
    std::string token;
    {
        engine::Engine engine;
        auto* link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        Member_DataInfo guest;
        guest.mbr_alias = "測速員";
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Guest);
        if (!link->GetMemberToken(Enum_ApiCode::MemberCreate, guest, token)) {
            state.SkipWithError("sign-up failed");
            return;
        }
        // Destroyed while its engine still exists; the block then ends that engine, so start can
        // make its own. Only the token leaves the block.
        engine.destroyImmediate(link->gameObject());
    }
    std::filesystem::create_directories(root / "data");
    // Copied once per repetition and not per start, so whatever the first start writes into it is
    // still there for the measured ones.
    std::filesystem::copy_file(NURUFARM_SOURCE_DIR "/assets/qelvarndata6.db", root / "data" / "qelvarndata6.db",
                               std::filesystem::copy_options::overwrite_existing);

    // One start of the signed-up player; false when it failed.
    const auto start = [&](std::map<std::string, double>& times) {
        AppRecordClass record;
        AppRecord appRecord(platform::Services::current().saveStore);
        // Read, changed and written back, so the token is the only field this touches.
        appRecord.getAppRecord(record, true);
        record.QELtoken = token;
        appRecord.setAppRecord(record);
        // This state is static and would otherwise carry over from the start before.
        earth_sql::reset();
        engine::Engine engine;
        auto* link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        bool done = false, failed = false;
        std::string step = "connect";
        // Taken after the engine and the link are made, so "connect" covers just the time from
        // InitConnect to its success.
        Clock::time_point stepStart = Clock::now();
        link->QelEventCallBack.add([&](Enum_QelEvent e, Enum_EventStatus s, const std::string& text) {
            if (s == Enum_EventStatus::Fail) {
                failed = true;
                std::fprintf(stderr, "start-up failed: event %d: %s\n", static_cast<int>(e), text.c_str());
            }
            // Each such event closes the step under way and its text names the next. If connecting
            // succeeds after 12 ms, 12 is added under "connect" and the clock restarts under the
            // new text. The text of the closing event gets no time of its own.
            const bool chainStep = (e == Enum_QelEvent::InitDataEvent || e == Enum_QelEvent::UpdateDataEvent) &&
                                   (s == Enum_EventStatus::Running || s == Enum_EventStatus::Success);
            if (chainStep || (e == Enum_QelEvent::QelConnect && s == Enum_EventStatus::Success)) {
                Clock::time_point now = Clock::now();
                // Added rather than assigned, because the same text may come up more than once in
                // a start.
                times[step] += std::chrono::duration<double, std::milli>(now - stepStart).count();
                step = text;
                stepStart = now;
            }
            // Success drives the chain on: connected leads to InitData, that to CheckSysVersion,
            // and the end of the update ends the frame loop. The time was taken above, so work
            // done inside these calls counts for the next step.
            if (s != Enum_EventStatus::Success) return;
            if (e == Enum_QelEvent::QelConnect) link->InitData();
            if (e == Enum_QelEvent::InitDataEvent) link->CheckSysVersion();
            if (e == Enum_QelEvent::UpdateDataEvent) done = true;
        });
        link->InitConnect();
        while (!done && !failed) engine.runFrame();
        // The callback holds references to done, failed, step and stepStart, which are destroyed
        // before the engine as they were declared after it. Removing the link here ends it while
        // they still exist.
        engine.destroyImmediate(link->gameObject());
        return !failed;
    };
    // The first start brings the local database to the server's data version; the measured
    // ones are a returning player's.
    std::map<std::string, double> warmUp;
    // These times are dropped, so the work of the first start never enters the means.
    if (!start(warmUp)) {
        state.SkipWithError("the first start-up failed");
        return;
    }
    // The benchmark's own figure covers the whole of start, with the record written and the engine
    // made, so it is larger than the sum of the steps.
    for (auto _ : state) {
        std::map<std::string, double> times;
        if (!start(times)) {
            state.SkipWithError("the start-up failed");
            // Leaves the loop but not the function, so the server is still stopped and the folder
            // removed. The failed start's times are not added.
            break;
        }
        for (const auto& [name, ms] : times) stepTimes().total[name] += ms;
        ++stepTimes().runs;
    }
    // The server and the statics are let go before the folder that holds their files is deleted.
    server.stop();
    testsupport::resetAllStatics();
    std::filesystem::remove_all(root);
}

// One start per repetition gives twenty separate samples. Wall time is used because a start also
// waits for the server, which processor time would miss.
BENCHMARK(BM_ReturningPlayerStart)->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StepTimes& t = stepTimes();
    if (t.runs == 0) return 0;
    std::vector<std::pair<double, std::string>> slowest;
    // Divided by all runs, not by those in which the step occurred: 4 ms in 10 of 20 runs shows as
    // 2.
    for (const auto& [name, ms] : t.total) slowest.emplace_back(ms / t.runs, name);
    // Sorting through reverse iterators puts the largest mean first.
    std::sort(slowest.rbegin(), slowest.rend());
    std::printf("slowest steps (mean ms over %d runs):\n", t.runs);
    for (std::size_t i = 0; i < slowest.size() && i < 8; ++i)
        std::printf("  %8.2f  %s\n", slowest[i].first, slowest[i].second.c_str());
    return 0;
}
