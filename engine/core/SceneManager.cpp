/*
 * Keeps the ordered list of scene names and carries out scene loads. Requests from load and
 * loadAsync share one pending slot, which processPending empties when its wait is over, while
 * loadNow goes straight to perform. There the new scene is built beside the old one, the old roots
 * are destroyed, and only then do the new objects wake. The static functions pass the call on to
 * the current engine.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace engine {

bool SceneManager::readBuildList() {
    std::filesystem::path file = engine_.resources().assetsRoot() / "scenes" / "build_list.json";
    std::ifstream in(file, std::ios::binary);
    auto fail = [&](const std::string& message) {
        lastError_ = LoadError{file.string(), "", "scenes", message};
        Log::error(lastError_->describe());
        return false;
    };
    if (!in) return fail("the build list is missing");
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        return fail("expected {\"scenes\": [names...]}");
    // Names are gathered in a local list, so one bad entry leaves the previous build list as it
    // was.
    std::vector<std::string> names;
    for (const auto& n : doc["scenes"]) {
        if (!n.is_string() || !Resources::safePath(n.get<std::string>())) return fail("each scene is a plain name");
        names.push_back(n.get<std::string>());
    }
    buildList_ = std::move(names);
    return true;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

// Logs an index outside the list and returns nothing. With three scenes, 0 to 2 are valid.
std::optional<std::string> SceneManager::nameOf(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::error("no scene with build index ", buildIndex);
        return std::nullopt;
    }
    return buildList_[static_cast<std::size_t>(buildIndex)];
}

void SceneManager::request(std::string name, SceneLoadOperationPtr op, int framesToWait) {
    // The request being replaced is completed with an error, so that whoever waits on its
    // operation is not left waiting. Plain loads have no operation.
    if (pending_ && pending_->operation) {
        pending_->operation->error = "replaced by a load of \"" + name + "\"";
        pending_->operation->complete();
    }
    pending_ = Request{std::move(name), std::move(op), framesToWait};
}

void SceneManager::load(std::string_view name) { request(std::string(name), nullptr, 0); }

void SceneManager::load(int buildIndex) {
    if (auto name = nameOf(buildIndex)) load(*name);
}

SceneLoadOperationPtr SceneManager::loadAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = std::string(name);
    request(std::string(name), op, 1);
    return op;
}

SceneLoadOperationPtr SceneManager::loadAsync(int buildIndex) {
    if (auto name = nameOf(buildIndex)) return loadAsync(*name);
    // A bad index still gives the caller an operation, already complete and with its error set;
    // the pending request is not touched.
    auto op = std::make_shared<SceneLoadOperation>();
    op->error = "no scene with build index " + std::to_string(buildIndex);
    op->complete();
    return op;
}

bool SceneManager::processPending() {
    if (!pending_) return false;
    // A loadAsync request starts with a wait of 1: the first call lowers it to 0 and reports
    // progress 0.9, and the second call loads.
    if (pending_->framesToWait > 0) {
        --pending_->framesToWait;
        if (pending_->operation) pending_->operation->setProgress(0.9f);
        return false;
    }
    // Moved out before the load, so that a new load requested by an object waking during perform
    // stays pending and is not wiped by the reset.
    Request r = std::move(*pending_);
    pending_.reset();
    bool ok = perform(r.name);
    if (r.operation) {
        if (!ok) r.operation->error = lastError_ ? lastError_->describe() : "the scene did not load";
        r.operation->complete();
    }
    return ok;
}

// Tells the systems about the new scene itself, whereas processPending only returns true. A
// pending request stays in place.
bool SceneManager::loadNow(std::string_view name) {
    if (!perform(std::string(name))) return false;
    for (auto& s : engine_.systems_) s->sceneLoaded();
    return true;
}

bool SceneManager::perform(const std::string& name) {
    auto fail = [&](LoadError e) {
        lastError_ = std::move(e);
        Log::error("scene \"", name, "\" not loaded: ", lastError_->describe());
        return false;
    };
    std::filesystem::path file = engine_.resources().assetsRoot() / "scenes" / (name + ".json");
    if (!Resources::safePath(name)) return fail({name, "", "", "not a scene name"});
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail({file.string(), "", "", "no such scene"});
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return fail({file.string(), "", "", "not valid JSON"});

    // A scene never inherits a stopped or slowed clock from the one before.
    engine_.time().timeScale = 1;
    SceneLoader loader(engine_);
    if (!loader.build(doc, file.string(), nullptr)) return fail(loader.error());
    // The old scene goes: every root that is neither new nor persistent.
    const auto& fresh = loader.roots();
    for (GameObject* root : engine_.rootObjects())
        if (!root->persistent() && std::find(fresh.begin(), fresh.end(), root) == fresh.end())
            engine_.destroyImmediate(root);
    // The name is set before finish(), so code that runs on waking already sees the new scene as
    // the active one.
    activeName_ = name;
    lastError_.reset();
    loader.finish();
    return true;
}

void SceneManager::loadScene(std::string_view name) {
    if (Engine* e = Engine::current()) e->scenes().load(name);
}
void SceneManager::loadScene(int buildIndex) {
    if (Engine* e = Engine::current()) e->scenes().load(buildIndex);
}
SceneLoadOperationPtr SceneManager::loadSceneAsync(std::string_view name) {
    Engine* e = Engine::current();
    // Without a current engine there is no operation at all, so the caller has to expect null.
    return e ? e->scenes().loadAsync(name) : nullptr;
}
SceneLoadOperationPtr SceneManager::loadSceneAsync(int buildIndex) {
    Engine* e = Engine::current();
    return e ? e->scenes().loadAsync(buildIndex) : nullptr;
}
std::string SceneManager::activeName() {
    Engine* e = Engine::current();
    return e ? e->scenes().activeSceneName() : std::string();
}
int SceneManager::activeIndex() {
    Engine* e = Engine::current();
    // The result -1 can mean no current engine or an active scene outside the build list.
    return e ? e->scenes().activeSceneIndex() : -1;
}

}  // namespace engine
