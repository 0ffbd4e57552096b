// nurufarm: runs the frame loop on the first scene of the build list (or --scene).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/Options.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {

// ./assets when started from the repository, else the source tree's.
std::filesystem::path assetsRoot() {
    std::error_code ec;
    if (std::filesystem::is_regular_file("assets/scenes/build_list.json", ec)) return "assets";
    return NURUFARM_ASSETS_DIR;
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

    engine::EngineOptions eo;
    eo.seed = options->seedGiven ? options->seed : std::random_device{}();
    eo.assetsRoot = assetsRoot();
    engine::Engine eng(std::move(eo));
    app::registerAllComponents(eng.registry());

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

    auto started = std::chrono::steady_clock::now();
    bool timedOut = false;
    eng.run(options->frames, [&] {
        if (!options->untilScene.empty() && eng.scenes().activeSceneName() == options->untilScene) return true;
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        timedOut = options->timeoutSeconds > 0 && elapsed >= options->timeoutSeconds;
        return timedOut;
    });
    if (timedOut) {
        std::fprintf(stderr, "nurufarm: timed out after %g s\n", options->timeoutSeconds);
        return 3;
    }
    if (!options->untilScene.empty() && eng.scenes().activeSceneName() != options->untilScene) {
        std::fprintf(stderr, "nurufarm: stopped before scene \"%s\" was reached\n", options->untilScene.c_str());
        return 3;
    }
    return 0;
}
