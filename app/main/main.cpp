// nurufarm: runs the frame loop on the first scene of the build list (or --scene), against the
// server the settings name or, when they name none, the local game server in this process.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "app/Backend.h"
#include "app/EmbeddedServer.h"
#include "app/LinkLayers.h"
#include "app/Options.h"
#include "app/Registrations.h"
#include "app/SoundLog.h"
#include "app/StatusWatch.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "model/SQLiteFile.h"
#include "model/SQLiteKeyCache.h"
#include "net/QelPhoton_Manager.h"
#include "platform/Settings.h"
#include "platform/services/Services.h"

namespace {

// ./assets when started from the repository, else the source tree's.
std::filesystem::path assetsRoot() {
    std::error_code ec;
    if (std::filesystem::is_regular_file("assets/scenes/build_list.json", ec)) return "assets";
    return NURUFARM_ASSETS_DIR;
}

std::filesystem::path settingsFile() {
    std::error_code ec;
    if (std::filesystem::is_regular_file("config/settings.json", ec)) return "config/settings.json";
    return NURUFARM_SETTINGS_FILE;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nurufarm: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    if (options->help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    engine::Log::setDebugEnabled(options->logDebug);

    const std::filesystem::path assets = std::filesystem::absolute(assetsRoot());
    platform::Settings settings = platform::Settings::load(settingsFile());
    for (const std::string& problem : settings.errors()) engine::Log::warning(problem);
    settings.set("asset_dir", assets.string());
    if (!options->dataDir.empty()) settings.set("data_dir", std::filesystem::absolute(options->dataDir).string());

    // Declared first so that they outlive the engine: the link says goodbye to the server, and
    // the draw system's glyph textures belong to the backend's renderer.
    std::unique_ptr<server::GameServer> embedded;
    std::unique_ptr<app::Backend> backend;
    if (!app::needsEmbeddedServer(settings) && settings.gameServerPublicKey().empty()) {
        engine::Log::warning(
            "setting game_server_public_key is empty: without the server's key pinned no connection "
            "to it is made (nurufarm-server --print-public-key prints it)");
    }
    // The local database's key is derived while the server starts: the derivation is the
    // costliest step of opening the database, and the key is kept for the process.
    std::jthread localKey(
        [path = SQLiteFile::getSQLitePath(platform::DeviceFolders::fromSettings(settings).persistentDataPath()),
         key = settings.databaseKey()] { SQLiteKeyCache::keySpec(path, key); });
    if (app::needsEmbeddedServer(settings)) {
        const platform::DeviceFolders folders = platform::DeviceFolders::fromSettings(settings);
        embedded = app::startEmbeddedServer(settings, folders.persistentDataPath(), error);
        if (!embedded) {
            std::fprintf(stderr, "nurufarm: cannot start the local game server: %s\n", error.c_str());
            return 1;
        }
    }
    platform::Services::install(std::make_unique<platform::Services>(settings));
    platform::Services::current().saveStore.removeStaleTemporaries();

    engine::EngineOptions eo;
    eo.seed = options->seedGiven ? options->seed : std::random_device{}();
    eo.assetsRoot = assets;
    eo.picturesRoot = NURUFARM_PICTURES_DIR;
    eo.soundsRoot = NURUFARM_SOUNDS_DIR;
    engine::Engine eng(std::move(eo));
    app::registerAllComponents(eng.registry());
    app::linkLayers();

    backend = app::startBackend(*options, settings.fontPath(), eng, error);
    if (!backend) {
        std::fprintf(stderr, "nurufarm: %s\n", error.c_str());
        return 1;
    }

    if (!eng.scenes().readBuildList()) return 1;
    std::string first = options->scene;
    if (first.empty()) {
        if (eng.scenes().buildList().empty()) {
            std::fprintf(stderr, "nurufarm: the build list has no scenes\n");
            return 1;
        }
        first = eng.scenes().buildList().front();
    }
    if (!eng.scenes().loadNow(first)) {
        std::fprintf(stderr, "nurufarm: %s\n", eng.scenes().lastError()->describe().c_str());
        return 1;
    }

    app::StatusWatch status;
    auto started = std::chrono::steady_clock::now();
    bool timedOut = false;
    auto stop = [&] {
        status.poll();
        if (!options->untilScene.empty() && eng.scenes().activeSceneName() == options->untilScene) return true;
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        timedOut = options->timeoutSeconds > 0 && elapsed >= options->timeoutSeconds;
        return timedOut;
    };
    if (options->headless) {
        // As fast as the machine goes, in steady 1/60 s frames. An answer of the server takes real
        // time, so while the link waits for one a frame lasts at least 1/60 of its game time: the
        // request time-out's 30 s are then at least half a second, and a busy machine's slow answer
        // is not taken for a lost one (at full speed a frame can take 30 microseconds).
        constexpr auto PacedFrame = std::chrono::microseconds(1'000'000 / 60 / 60);
        for (long long n = 0; !eng.quitRequested() && (options->frames <= 0 || n < options->frames); ++n) {
            if (stop()) break;
            const auto frameStart = std::chrono::steady_clock::now();
            eng.step();
            if (const QelPhoton_Manager* link = QelPhoton_Manager::instance(); link && link->awaitingAnswers())
                std::this_thread::sleep_until(frameStart + PacedFrame);
        }
    } else {
        eng.run(options->frames, stop);
    }
    if (!options->screenshot.empty() && !backend->drawn().savePng(options->screenshot)) {
        std::fprintf(stderr, "nurufarm: cannot write the screenshot %s\n", options->screenshot.c_str());
        return 1;
    }
    if (!options->soundLog.empty() && !app::writeSoundLog(eng, options->soundLog)) {
        std::fprintf(stderr, "nurufarm: cannot write the sound log %s (headless runs only)\n",
                     options->soundLog.c_str());
        return 1;
    }
    const std::string where =
        "in scene \"" + eng.scenes().activeSceneName() + "\"; last status report " + status.lastReport();
    // A script's failed step ends the run as a failure, its reason on the last line.
    if (backend->script && !backend->script->error().empty()) {
        std::fprintf(stderr, "nurufarm: %s %s\n", backend->script->error().c_str(), where.c_str());
        return 4;
    }
    if (timedOut) {
        const std::string at = backend->script && !backend->script->stepsDone()
                                   ? "; the input script was at " + backend->script->currentStep()
                                   : "";
        std::fprintf(stderr, "nurufarm: timed out after %g s %s%s\n", options->timeoutSeconds, where.c_str(),
                     at.c_str());
        return 3;
    }
    if (!options->untilScene.empty() && eng.scenes().activeSceneName() != options->untilScene) {
        std::fprintf(stderr, "nurufarm: stopped before scene \"%s\" was reached, %s\n", options->untilScene.c_str(),
                     where.c_str());
        return 3;
    }
    return 0;
}
