#pragma once
// SceneManager: the build list and scene loads. Scenes are assets/scenes/<name>.json (the
// format of Prefab.h); assets/scenes/build_list.json ({"scenes": ["Boot", ...]}) gives
// them their build indexes.
//
// Loading a scene destroys every object of the previous scene except the persistent ones
// (GameObject::dontDestroyOnLoad, Engine::claimPersistentInstance); static state is not
// touched. The new scene is built completely before the old one goes, so a scene that fails
// to load leaves the current one in place (the error is logged and kept in lastError()).
//   load(name|index)       at the end of the current frame (of the next one between frames)
//   loadAsync(name|index)  one frame later than load(); a routine can co_await the result
//   loadNow(name)          at once (start-up and tests; not from inside a frame)
// When several loads are asked for in one frame, the last one wins.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneLoader.h"

namespace engine {

class Engine;

class SceneLoadOperation : public AsyncOperation {
public:
    std::string sceneName;
    std::string error;  // set when the load failed
};
using SceneLoadOperationPtr = std::shared_ptr<SceneLoadOperation>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Reads the build list; false (with lastError()) when it is missing or malformed.
    bool readBuildList();
    const std::vector<std::string>& buildList() const { return buildList_; }
    int buildIndexOf(std::string_view name) const;

    bool loadNow(std::string_view name);
    void load(std::string_view name);
    void load(int buildIndex);
    SceneLoadOperationPtr loadAsync(std::string_view name);
    SceneLoadOperationPtr loadAsync(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    // -1 when the active scene is not in the build list.
    int activeSceneIndex() const { return buildIndexOf(activeName_); }
    const std::optional<LoadError>& lastError() const { return lastError_; }

    // The current engine's scenes, for game code.
    static void loadScene(std::string_view name);
    static void loadScene(int buildIndex);
    static SceneLoadOperationPtr loadSceneAsync(std::string_view name);
    static SceneLoadOperationPtr loadSceneAsync(int buildIndex);
    static std::string activeName();
    static int activeIndex();

    // Called by the frame loop after the destroys of the frame; true when a scene was loaded.
    bool processPending();

private:
    struct Request {
        std::string name;
        SceneLoadOperationPtr operation;
        int framesToWait = 0;
    };
    std::optional<std::string> nameOf(int buildIndex);
    void request(std::string name, SceneLoadOperationPtr op, int framesToWait);
    bool perform(const std::string& name);

    Engine& engine_;
    std::vector<std::string> buildList_;
    std::string activeName_;
    std::optional<Request> pending_;
    std::optional<LoadError> lastError_;
};

}  // namespace engine
