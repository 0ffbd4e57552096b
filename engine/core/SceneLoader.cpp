/*
 * Turns a parsed scene or prefab document into live objects, or copies a live hierarchy, while
 * wake-up calls are held back. For a document, buildFile first makes the objects entry by entry
 * and only queues component fields and overrides in a FileContext. It then reads the fields, and
 * last applies the overrides, so a field can refer to an object that stands later in the file. An
 * include runs the same steps for its own file in the middle of the outer one. The first error
 * stops the load, and rollback removes what was made. finish() ends the hold and wakes what was
 * built.
 */
#include "engine/core/SceneLoader.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"

namespace engine {

using nlohmann::json;

namespace {

// The keys an object entry may have. A key outside these lists stops the load, so a new key must
// be added here as well as in the code that reads it.
const std::set<std::string, std::less<>> kObjectKeys = {
    "id", "name", "tag", "layer", "active", "rect", "transform", "components", "children", "include", "overrides"};
// An override changes objects and components that the include has already made. Keys that would
// add something or define an id, such as "children", "include" and "id", are therefore not
// accepted.
const std::set<std::string, std::less<>> kOverrideKeys = {"path",   "name",      "tag",       "layer",
                                                          "active", "transform", "components"};
const std::set<std::string, std::less<>> kComponentKeys = {"type", "enabled", "fields"};
const std::set<std::string, std::less<>> kTransformKeys = {"position", "rotation", "scale"};

// Builds the path of names used in errors: "Level" and "Door" give "Level/Door", and a root, whose
// parent path is empty, gives just "Door".
std::string join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The key of a local id: a text or a whole number.
bool idKey(const json& id, std::string& key) {
    if (id.is_string()) {
        key = id.get<std::string>();
        return true;
    }
    if (id.is_number_integer()) {
        // Numbers and texts share one key space, so the id 7 and the id "7" are the same id and
        // clash when both are used in one file.
        key = std::to_string(id.get<long long>());
        return true;
    }
    return false;
}

// Accepts exactly three numbers and leaves out untouched on failure, since each element is checked
// before the first one is converted.
bool readVector(const json& j, Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

}  // namespace

// Empty parts are left out together with their separators. File "a.json" with no object, field
// "objects" and message "unknown key" gives "a.json: objects: unknown key".
std::string LoadError::describe() const {
    std::string s = file;
    if (!object.empty()) s += ": object \"" + object + "\"";
    if (!field.empty()) s += ": " + field;
    return s + ": " + message;
}

// The working state of one file during its build. Each included file gets its own, so equal ids in
// two files do not clash. The queued entries hold raw pointers into the JSON document, which must
// stay alive and unchanged until applyFields and applyOverrides have run.
struct SceneLoader::FileContext {
    std::string file;
    // Filled by buildEntry while objects are made, and complete by the time applyFields looks ids
    // up.
    std::map<std::string, GameObject*, std::less<>> ids;
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const json* fields;
        std::string objectPath;
    };
    std::vector<PendingFields> fields;
    struct PendingOverrides {
        const json* list;
        GameObject* root;
        std::string objectPath;
    };
    std::vector<PendingOverrides> overrides;

    // {"id": <id>, "path": "a/b"}: the object at that path of names below the object of that
    // id, such as one inside an included prefab, whose own ids this file cannot name.
    GameObject* below(const json& ref, std::string& error) {
        // With a size of exactly two and both keys present, no other key can be in the reference,
        // so a misspelled extra key is refused too.
        if (ref.size() != 2 || !ref.contains("id") || !ref.contains("path") || !ref["path"].is_string() ||
            ref["path"].get<std::string>().empty()) {
            error = "a reference below an object is {\"id\": <id>, \"path\": \"name/name\"}";
            return nullptr;
        }
        std::string key;
        // idKey runs first and fills key, so the lookup sees the finished text. An id of the wrong
        // kind ends in the same error as an unknown one.
        auto it = idKey(ref["id"], key) ? ids.find(key) : ids.end();
        if (it == ids.end()) {
            error = "no object with id " + ref["id"].dump() + " in this file";
            return nullptr;
        }
        const std::string path = ref["path"].get<std::string>();
        Transform* found = it->second->transform()->find(path);
        if (!found) {
            error = "no object \"" + path + "\" below id " + ref["id"].dump();
            return nullptr;
        }
        return found->gameObject();
    }

    // Gives field readers a way to turn an id into an object of this file. The lambda captures
    // this, so the result must not be used after the FileContext is gone; applyFields uses it only
    // within its own call.
    FieldContext fieldContext() {
        FieldContext fc;
        fc.object = [this](const json& id, std::string& error) -> GameObject* {
            if (id.is_object()) return below(id, error);
            std::string key;
            if (!idKey(id, key)) {
                error = "an object id is a text, a whole number or {\"id\", \"path\"}";
                return nullptr;
            }
            auto it = ids.find(key);
            if (it == ids.end()) {
                error = "no object with id " + id.dump() + " in this file";
                return nullptr;
            }
            return it->second;
        };
        return fc;
    }
};

// Raises the engine's load depth for as long as this loader holds. It is a count and not a flag,
// so loaders whose lifetimes overlap each add and take away their own share.
SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {
    ++engine_.loadDepth_;
    holding_ = true;
}

// Covers callers that never reach finish(), such as a failed load. After a rollback the list of
// created objects is empty, so this only lowers the load depth again.
SceneLoader::~SceneLoader() {
    if (holding_) finish();
}

bool SceneLoader::fail(const std::string& file, const std::string& object, const std::string& field,
                       const std::string& message) {
    // Only the first error is kept, as it is the nearest to the cause. The result is always false,
    // so a caller can report and return in one statement.
    if (error_.message.empty()) error_ = LoadError{file, object, field, message};
    return false;
}

// Removes everything this loader has created, including the results of earlier successful calls on
// the same loader, and empties roots_ as well. error_ stays, so the caller can still ask for the
// reason.
void SceneLoader::rollback() {
    // Parents are recorded before their children, so walking backwards destroys children first.
    // Objects already marked dead are passed over.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it)
        if (!(*it)->dead_) engine_.destroyNow(*it);
    if (!engine_.inFrame()) engine_.collect();
    created_.clear();
    roots_.clear();
}

// The roots are collected in a local list and join roots_ only on success, so roots_ never holds
// part of a failed document.
bool SceneLoader::build(const json& document, const std::string& file, Transform* parent) {
    std::vector<GameObject*> roots;
    if (!buildFile(document, file, parent, nullptr, roots)) {
        rollback();
        return false;
    }
    roots_.insert(roots_.end(), roots.begin(), roots.end());
    return true;
}

bool SceneLoader::buildPrefab(const Prefab& prefab, Transform* parent) {
    std::vector<GameObject*> roots;
    // The default name is passed by address: it names a root that has no "name" of its own, and a
    // non-null pointer also tells buildFile to insist on a single root.
    std::string rootName = prefab.defaultRootName();
    if (!buildFile(*prefab.document, prefab.file, parent, &rootName, roots)) {
        rollback();
        return false;
    }
    roots_.insert(roots_.end(), roots.begin(), roots.end());
    return true;
}

bool SceneLoader::buildFile(const json& document, const std::string& file, Transform* parent,
                            const std::string* rootName, std::vector<GameObject*>& roots) {
    // fileStack_ holds the files now being built, outermost first. If A includes B and B includes
    // A, the stack is A, B when A comes up again, and the load stops. Including one prefab twice
    // side by side is fine, because its name is popped after the first build.
    for (const auto& f : fileStack_)
        if (f == file) return fail(file, "", "include", "the file includes itself");
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        return fail(file, "", "objects", "a scene or prefab file lists its objects in an array \"objects\"");
    for (const auto& [key, value] : document.items())
        if (key != "objects") return fail(file, "", key, "unknown key");
    const json& objects = document["objects"];
    if (rootName && objects.size() != 1) return fail(file, "", "objects", "a prefab has exactly one root object");

    // From here on the function has a single exit, so the pop below always matches this push. That
    // is why the loop breaks on failure and does not return.
    fileStack_.push_back(file);
    FileContext ctx;
    ctx.file = file;
    bool ok = true;
    for (const json& entry : objects) {
        GameObject* g = buildEntry(entry, parent, ctx, "", rootName);
        if (!g) {
            ok = false;
            break;
        }
        roots.push_back(g);
    }
    // The order matters: the file's own fields come first and the overrides on its includes last.
    // The && chain skips both after a failed entry.
    ok = ok && applyFields(ctx) && applyOverrides(ctx);
    fileStack_.pop_back();
    return ok;
}

// Makes one object with its components and then its children, depth first. Returns null after an
// error has been recorded; objects made up to then stay in created_ for rollback.
GameObject* SceneLoader::buildEntry(const json& entry, Transform* parent, FileContext& ctx,
                                    const std::string& parentPath, const std::string* defaultName) {
    // The comma expression records the error through fail and then yields null as the return
    // value; the same form is used throughout this function.
    if (!entry.is_object()) return fail(ctx.file, parentPath, "", "an object entry is a JSON object"), nullptr;
    std::string name = defaultName ? *defaultName : "GameObject";
    if (entry.contains("name")) {
        if (!entry["name"].is_string()) return fail(ctx.file, parentPath, "name", "expected a text"), nullptr;
        name = entry["name"].get<std::string>();
    }
    const std::string path = join(parentPath, name);
    for (const auto& [key, value] : entry.items())
        if (!kObjectKeys.contains(key)) return fail(ctx.file, path, key, "unknown key"), nullptr;

    GameObject* g = nullptr;
    if (entry.contains("include")) {
        if (entry.contains("rect"))
            return fail(ctx.file, path, "rect", "an included object keeps its transform"), nullptr;
        g = buildInclude(entry, parent, ctx, path);
        if (!g) return nullptr;
    } else {
        if (entry.contains("overrides")) return fail(ctx.file, path, "overrides", "overrides need an include"), nullptr;
        bool rect = false;
        if (entry.contains("rect")) {
            const json& r = entry["rect"];
            if (!r.is_boolean() && !r.is_object())
                return fail(ctx.file, path, "rect", "expected true, false or the RectTransform's fields"), nullptr;
            // The object test comes first, so get<bool> is reached only for a boolean. An object,
            // even an empty one, asks for a RectTransform, while false gives the same result as
            // leaving the key out.
            rect = r.is_object() || r.get<bool>();
        }
        g = engine_.createObject(name, parent, rect);
        // Recorded at once, before any further check can fail, so that rollback finds the object.
        created_.push_back(g);
        if (entry.contains("rect") && entry["rect"].is_object()) {
            const ComponentType* type = engine_.registry().find("RectTransform");
            if (!type) return fail(ctx.file, path, "rect", "RectTransform is not registered"), nullptr;
            // The RectTransform's fields go through the same queue as component fields and so get
            // the same checks and errors.
            ctx.fields.push_back({g->transform(), type, &entry["rect"], path});
        }
    }
    if (entry.contains("id")) {
        std::string key;
        if (!idKey(entry["id"], key)) return fail(ctx.file, path, "id", "expected a text or a whole number"), nullptr;
        // emplace does not replace an existing entry, so a false second means that the id was
        // already taken in this file. For an include, the id stands for the prefab's root object.
        if (!ctx.ids.emplace(key, g).second)
            return fail(ctx.file, path, "id", "the id \"" + key + "\" is used twice"), nullptr;
    }
    // These steps also run for an include: "name", "tag" and the like change the prefab's root,
    // "components" adds further components to it, and "children" are hung below it.
    if (!applyCommon(entry, *g, ctx, path)) return nullptr;
    if (entry.contains("components") && !addComponents(entry["components"], *g, ctx, path)) return nullptr;
    if (entry.contains("children")) {
        const json& children = entry["children"];
        if (!children.is_array()) return fail(ctx.file, path, "children", "expected an array"), nullptr;
        for (const json& child : children)
            if (!buildEntry(child, g->transform(), ctx, path, nullptr)) return nullptr;
    }
    return g;
}

// Builds the prefab in place under parent with a nested buildFile. The prefab's own fields and
// overrides are finished when that call returns, so the overrides of the outer file are applied
// later and win.
GameObject* SceneLoader::buildInclude(const json& entry, Transform* parent, FileContext& ctx,
                                      const std::string& objectPath) {
    const json& include = entry["include"];
    if (!include.is_string()) return fail(ctx.file, objectPath, "include", "expected a resource path"), nullptr;
    std::string resource = include.get<std::string>();
    auto prefab = engine_.resources().get<Prefab>(resource);
    if (!prefab) return fail(ctx.file, objectPath, "include", "no prefab \"" + resource + "\""), nullptr;
    // Holds a share of the prefab for the life of the loader, so its document outlives the
    // pointers queued into it.
    keep_.push_back(prefab);
    std::vector<GameObject*> roots;
    std::string rootName = prefab->defaultRootName();
    if (!buildFile(*prefab->document, prefab->file, parent, &rootName, roots)) return nullptr;
    // Only queued here, because override fields may name ids of the including file that have not
    // been built yet. front() is valid because buildFile accepted exactly one root.
    if (entry.contains("overrides")) ctx.overrides.push_back({&entry["overrides"], roots.front(), objectPath});
    return roots.front();
}

// Sets the properties that object entries and overrides have in common. A key that is missing
// leaves the current value alone, which is how an include keeps the prefab's values.
bool SceneLoader::applyCommon(const json& entry, GameObject& g, FileContext& ctx, const std::string& path) {
    if (entry.contains("name")) {
        if (!entry["name"].is_string()) return fail(ctx.file, path, "name", "expected a text");
        g.setName(entry["name"].get<std::string>());
    }
    if (entry.contains("tag")) {
        if (!entry["tag"].is_string()) return fail(ctx.file, path, "tag", "expected a text");
        g.setTag(entry["tag"].get<std::string>());
    }
    if (entry.contains("layer")) {
        if (!entry["layer"].is_number_integer()) return fail(ctx.file, path, "layer", "expected a whole number");
        g.setLayer(entry["layer"].get<int>());
    }
    if (entry.contains("transform")) {
        const json& t = entry["transform"];
        if (!t.is_object()) return fail(ctx.file, path, "transform", "expected an object");
        for (const auto& [key, value] : t.items()) {
            if (!kTransformKeys.contains(key)) return fail(ctx.file, path, "transform." + key, "unknown key");
            Vector3 v;
            if (!readVector(value, v))
                return fail(ctx.file, path, "transform." + key, "expected an array of 3 numbers");
            // Unknown keys have been refused above, so the last branch can only be "scale".
            if (key == "position")
                g.transform()->setLocalPosition(v);
            else if (key == "rotation")
                g.transform()->setLocalEulerAngles(v);
            else
                g.transform()->setLocalScale(v);
        }
    }
    if (entry.contains("active")) {
        if (!entry["active"].is_boolean()) return fail(ctx.file, path, "active", "expected true or false");
        g.setActive(entry["active"].get<bool>());
    }
    return true;
}

bool SceneLoader::addComponents(const json& list, GameObject& g, FileContext& ctx, const std::string& path) {
    if (!list.is_array()) return fail(ctx.file, path, "components", "expected an array");
    for (const json& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return fail(ctx.file, path, "components", "each component is an object with a \"type\"");
        std::string typeName = c["type"].get<std::string>();
        for (const auto& [key, value] : c.items())
            if (!kComponentKeys.contains(key)) return fail(ctx.file, path, typeName + "." + key, "unknown key");
        const ComponentType* type = engine_.registry().find(typeName);
        if (!type) return fail(ctx.file, path, typeName, "unknown component type");
        // An object gets its transform when it is created, so a second one must not come in
        // through the component list.
        if (type->type == typeid(Transform) || type->type == typeid(RectTransform))
            return fail(ctx.file, path, typeName, "set the transform with \"transform\" and \"rect\"");
        if (!type->create) return fail(ctx.file, path, typeName, "this type cannot be made from data");
        std::unique_ptr<Component> made = type->create();
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean())
                return fail(ctx.file, path, typeName + ".enabled", "expected true or false");
            made->setEnabled(c["enabled"].get<bool>());
        }
        // Ownership passes to the object; the returned pointer is kept only to find the component
        // again when its fields are read.
        Component* added = g.addComponent(std::move(made));
        if (c.contains("fields")) ctx.fields.push_back({added, type, &c["fields"], path});
    }
    return true;
}

// Reads the queued fields in the order they were queued, so a later entry for the same field
// overwrites an earlier one. Runs once for the file's own fields and again at the end of
// applyOverrides.
bool SceneLoader::applyFields(FileContext& ctx) {
    FieldContext fc = ctx.fieldContext();
    for (const auto& p : ctx.fields) {
        if (!p.fields->is_object()) return fail(ctx.file, p.objectPath, p.type->name + ".fields", "expected an object");
        for (const auto& [key, value] : p.fields->items()) {
            const FieldInfo* field = p.type->field(key);
            if (!field) return fail(ctx.file, p.objectPath, p.type->name + "." + key, "unknown field");
            std::string error;
            if (!field->read(*p.component, value, fc, error))
                return fail(ctx.file, p.objectPath, p.type->name + "." + key, error);
        }
    }
    // Emptied so that the second pass reads only what the overrides have queued.
    ctx.fields.clear();
    return true;
}

bool SceneLoader::applyOverrides(FileContext& ctx) {
    for (const auto& o : ctx.overrides) {
        if (!o.list->is_array()) return fail(ctx.file, o.objectPath, "overrides", "expected an array");
        for (const json& item : *o.list) {
            if (!item.is_object()) return fail(ctx.file, o.objectPath, "overrides", "each override is an object");
            std::string sub;
            if (item.contains("path")) {
                if (!item["path"].is_string()) return fail(ctx.file, o.objectPath, "overrides.path", "expected a text");
                sub = item["path"].get<std::string>();
            }
            const std::string path = join(o.objectPath, sub);
            for (const auto& [key, value] : item.items())
                if (!kOverrideKeys.contains(key)) return fail(ctx.file, path, "overrides." + key, "unknown key");
            // An empty or missing path means the root of the include. Otherwise the path starts
            // below that root: for an include at "Level/Enemy", the path "Arm/Hand" means
            // "Level/Enemy/Arm/Hand".
            GameObject* target = o.root;
            if (!sub.empty()) {
                Transform* t = o.root->transform()->find(sub);
                if (!t)
                    return fail(ctx.file, o.objectPath, "overrides.path",
                                "no object \"" + sub + "\" in the included prefab");
                target = t->gameObject();
            }
            if (!applyCommon(item, *target, ctx, path)) return false;
            if (!item.contains("components")) continue;
            const json& list = item["components"];
            if (!list.is_array()) return fail(ctx.file, path, "components", "expected an array");
            for (const json& c : list) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    return fail(ctx.file, path, "components", "each component is an object with a \"type\"");
                std::string typeName = c["type"].get<std::string>();
                for (const auto& [key, value] : c.items())
                    if (!kComponentKeys.contains(key)) return fail(ctx.file, path, typeName + "." + key, "unknown key");
                const ComponentType* type = engine_.registry().find(typeName);
                if (!type) return fail(ctx.file, path, typeName, "unknown component type");
                Component* existing = nullptr;
                for (const auto& comp : target->components())
                    if (std::type_index(typeid(*comp)) == type->type) {
                        existing = comp.get();
                        break;
                    }
                if (!existing)
                    return fail(ctx.file, path, typeName, "the included object has no such component to override");
                if (c.contains("enabled")) {
                    if (!c["enabled"].is_boolean())
                        return fail(ctx.file, path, typeName + ".enabled", "expected true or false");
                    existing->setEnabled(c["enabled"].get<bool>());
                }
                // The fields are resolved with the ids of the including file, not those of the
                // prefab, because ctx belongs to the file that wrote the override.
                if (c.contains("fields")) ctx.fields.push_back({existing, type, &c["fields"], path});
            }
        }
    }
    ctx.overrides.clear();
    return applyFields(ctx);
}

// Copies the tree first and repairs references afterwards. The copies stay held like built objects
// until finish() runs or the loader is destroyed.
GameObject* SceneLoader::buildCopy(const GameObject& original, Transform* parent) {
    RefRemap map;
    // Marks where this copy begins in created_, so the remap step leaves out objects from earlier
    // calls on the same loader.
    std::size_t first = created_.size();
    // A copy placed inside its own original would be met again while the original's children are
    // walked: build it apart and hang it in place once it is whole.
    const bool insideOriginal = parent && parent->isChildOf(original.transform());
    GameObject* root = copyTree(original, insideOriginal ? nullptr : parent, map);
    if (insideOriginal) root->transform()->setParent(parent, false);
    // This must wait until the whole tree is copied: a component on the first child may refer to
    // the last child, which enters the map only at the end.
    for (std::size_t i = first; i < created_.size(); ++i)
        for (const auto& c : created_[i]->components())
            if (const ComponentType* type = engine_.registry().typeOf(*c))
                for (const FieldInfo& f : type->fields)
                    if (f.remap) f.remap(*c, map);
    roots_.push_back(root);
    return root;
}

GameObject* SceneLoader::copyTree(const GameObject& original, Transform* parent, RefRemap& map) {
    GameObject* g = engine_.createWithTransform(original.name(), original.transform()->cloneDetached(), parent);
    created_.push_back(g);
    g->setTag(original.tag());
    g->setLayer(original.layer());
    // Objects, transforms and components are each entered under the address of their original, so
    // a handle to any of the three can be redirected.
    map[&original] = g;
    map[original.transform()] = g->transform();
    const auto& components = original.components();
    // Starts at 1 because entry 0 is the transform, which was already cloned above.
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component& c = *components[i];
        const ComponentType* type = engine_.registry().typeOf(c);
        // A component that cannot be copied is logged and left out, and the copy goes on. It gets
        // no entry in the map.
        if (!type || !type->clone) {
            Log::error("a component of \"", original.name(), "\" was not copied: its type is ",
                       type ? "not copyable" : "not registered");
            continue;
        }
        std::unique_ptr<Component> copy = type->clone(c);
        // The address is taken before the move below empties the pointer.
        map[&c] = copy.get();
        g->addComponent(std::move(copy));
    }
    for (Transform* child : original.transform()->children()) copyTree(*child->gameObject(), g->transform(), map);
    g->setActive(original.activeSelf());
    return g;
}

// Does its work once; later calls, including the one from the destructor, return at the first
// line.
void SceneLoader::finish() {
    if (!holding_) return;
    holding_ = false;
    --engine_.loadDepth_;
    // Waking runs game code that may destroy objects still waiting in this list, so the raw
    // pointers are turned into handles first.
    std::vector<Ref<GameObject>> built(created_.begin(), created_.end());
    created_.clear();
    for (const Ref<GameObject>& ref : built) {
        for (std::size_t i = 0;; ++i) {
            // Everything is looked up again for each component, since the previous wake may have
            // destroyed or deactivated the object or changed its component list. An object that is
            // inactive in the hierarchy is passed over here.
            GameObject* g = ref.get();
            if (!g || g->dead_ || !g->activeInHierarchy() || i >= g->components().size()) break;
            engine_.wake(*g->components()[i]);
        }
    }
}

}  // namespace engine
