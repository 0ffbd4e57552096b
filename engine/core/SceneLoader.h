#pragma once
// SceneLoader: builds objects from scene and prefab data (format in Prefab.h) and copies
// live hierarchies. Everything of one load is built and its fields set before any awake()
// runs; a load that fails builds nothing (what it had made is removed) and reports a
// LoadError naming the file, the object and the field.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Registry.h"

namespace engine {

class Engine;
class GameObject;
class Prefab;
class Transform;

struct LoadError {
    std::string file;
    std::string object;  // path of names inside the file ("" for the file itself)
    std::string field;   // "component.field", a key of the object, or ""
    std::string message;
    // `<file>: object "<object>": <field>: <message>`
    std::string describe() const;
};

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);
    ~SceneLoader();

    // Builds the objects of a document (under parent, or as roots). Awake is held back until
    // finish(); on failure everything built is removed and error() tells why.
    bool build(const nlohmann::json& document, const std::string& file, Transform* parent);
    bool buildPrefab(const Prefab& prefab, Transform* parent);
    // Copies a live object and its subtree (handles between them point at the copies).
    GameObject* buildCopy(const GameObject& original, Transform* parent);
    // Lets the built objects wake (awake, onEnable) in creation order.
    void finish();

    const std::vector<GameObject*>& roots() const { return roots_; }
    const LoadError& error() const { return error_; }

private:
    struct FileContext;
    GameObject* buildEntry(const nlohmann::json& entry, Transform* parent, FileContext& ctx,
                           const std::string& parentPath, const std::string* defaultName);
    GameObject* buildInclude(const nlohmann::json& entry, Transform* parent, FileContext& ctx,
                             const std::string& objectPath);
    bool buildFile(const nlohmann::json& document, const std::string& file, Transform* parent,
                   const std::string* rootName, std::vector<GameObject*>& roots);
    bool applyCommon(const nlohmann::json& entry, GameObject& g, FileContext& ctx, const std::string& objectPath);
    bool addComponents(const nlohmann::json& list, GameObject& g, FileContext& ctx, const std::string& objectPath);
    bool applyFields(FileContext& ctx);
    bool applyOverrides(FileContext& ctx);
    bool fail(const std::string& file, const std::string& object, const std::string& field, const std::string& message);
    void rollback();
    GameObject* copyTree(const GameObject& original, Transform* parent, RefRemap& map);

    Engine& engine_;
    std::vector<GameObject*> created_;
    std::vector<GameObject*> roots_;
    std::vector<std::string> fileStack_;               // include chain, to refuse cycles
    std::vector<std::shared_ptr<const Prefab>> keep_;  // included prefabs whose data is in use
    LoadError error_;
    bool holding_ = false;
};

}  // namespace engine
