// The headless start of a returning player, from process start until the loading scene and
// until the farm map are reached, against the server the game embeds: each run is a fresh
// nurufarm process on one installation whose player signed up before.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "model/AppRecord.h"
#include "model/Enum_ApiCode.h"
#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "model/WebApi.h"
#include "platform/services/Services.h"
#include "server/GameServer.h"

namespace {

const std::filesystem::path& installation() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path root = std::filesystem::temp_directory_path() / "nurufarm-bench-cold-start";
        std::filesystem::remove_all(root);
        // The player signs up on the server that the game will embed from the same folder.
        platform::Settings settings = platform::Settings::load(NURUFARM_SOURCE_DIR "/config/settings.json");
        settings.set("data_dir", root.string());
        settings.set("asset_dir", NURUFARM_SOURCE_DIR "/assets");
        std::vector<std::string> ignored;
        server::GameServerConfig config = server::GameServerConfig::fromSettings(settings, ignored);
        config.messagingPort = 0;
        config.webPort = 0;
        config.dataDir = root / "server";
        config.log = [](const std::string&) {};
        server::GameServer server(config);
        std::string error;
        if (!server.start(error)) throw std::runtime_error(error);
        platform::Services::install(std::make_unique<platform::Services>(settings));
        Member_DataInfo guest;
        guest.mbr_alias = "回鍋農夫";
        // Moved in whole: g++ 12 at -O3 takes the in-place copy of a short literal for a read of
        // the string's uninitialised buffer.
        guest.mbr_sys_img = std::string("A0");
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Guest);
        const WebApi web(platform::Services::current().web, server.webApiAddress(), settings.webApiSecretKey());
        const WebApi::ApiParms parms = {
            {Enum_ApiParm::SecretKey, settings.webApiSecretKey()},
            {Enum_ApiParm::WorkCode, std::to_string(static_cast<int>(Enum_ApiCode::MemberCreate))},
            {Enum_ApiParm::WorkDesc, JsonWriter::write(guest)},
        };
        ApiBack_ResultInfo answer;
        if (!web.setWebApiInfo(parms, answer)) throw std::runtime_error(answer.desc);
        const std::string token = answer.desc;
        AppRecordClass record;
        record.QELtoken = token;
        record.CurrentLoginState = 1;
        AppRecord(platform::Services::current().saveStore).setAppRecord(record);
        platform::Services::reset();
        server.stop();
        return root;
    }();
    return folder;
}

// Seconds from the fork until nurufarm exits on reaching the scene (its teardown included).
double runUntil(const std::string& scene) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(NURUFARM_SOURCE_DIR) != 0) _exit(126);
        execl(NURUFARM_EXE, NURUFARM_EXE, "--headless", "--data-dir", installation().c_str(), "--until-scene",
              scene.c_str(), "--timeout", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ColdStart(benchmark::State& state, const std::string& scene) {
    installation();
    for (auto _ : state) {
        const double seconds = runUntil(scene);
        if (seconds < 0) {
            state.SkipWithError(("nurufarm did not reach " + scene).c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_ColdStart, loading_scene, std::string("Opening"))
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColdStart, farm_map, std::string("tpe_1"))
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
