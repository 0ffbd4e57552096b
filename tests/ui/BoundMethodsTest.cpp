// Every method a button, trigger or animation event of the shipped data calls by name exists on
// the component it reaches: an unbound or misspelt name fails here rather than doing nothing in
// the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/Registrations.h"
#include "engine/core/Registry.h"
#include "tests/support/CleanWorld.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Fault messages give paths relative to this folder; controller names are relative to its
// "resources" subfolder.
const fs::path kAssets = fs::path(NURUFARM_SOURCE_DIR) / "assets";

class BoundMethods : public testsupport::CleanWorld {
protected:
    // The registry is filled by the application's own registration call, so names are judged
    // against the bindings the game uses.
    BoundMethods() { app::registerAllComponents(registry); }

    // The weaker check, for when the receiver is not known: it catches a misspelt name but not a
    // method that sits on the wrong component.
    bool anyTypeHas(const std::string& method) const {
        for (const std::string& name : registry.names())
            if (registry.find(name)->method(method)) return true;
        return false;
    }

    // A type name the registry does not know is passed over, so an object made up of such types
    // alone counts as having no method.
    bool typesHave(const std::vector<std::string>& types, const std::string& method) const {
        for (const std::string& t : types)
            if (const engine::ComponentType* type = registry.find(t); type && type->method(method)) return true;
        return false;
    }

    engine::Registry registry;
};

// Parsing is set not to throw and to accept comments. Malformed text yields a discarded value,
// which the caller has to test for.
json readJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false, true);
}

// The component types of each object of a scene or prefab by its id, and the controllers (by
// resource path) each object's animation components play, with the object's types.
struct FileObjects {
    std::map<std::string, std::vector<std::string>> typesById;
    // A list and not a map, since several objects in one file may play the same controller and
    // each is checked on its own.
    std::vector<std::pair<std::string, std::vector<std::string>>> controllers;
};

void collectObjects(const json& j, FileObjects& out) {
    if (j.is_array()) {
        for (const json& e : j) collectObjects(e, out);
        return;
    }
    if (!j.is_object()) return;
    if (j.contains("components") && j["components"].is_array()) {
        std::vector<std::string> types;
        std::vector<std::string> controllers;
        for (const json& c : j["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
            types.push_back(c["type"].get<std::string>());
            if (c.contains("fields") && c["fields"].contains("controller") && c["fields"]["controller"].is_string())
                controllers.push_back(c["fields"]["controller"].get<std::string>());
        }
        // Ids may be strings or numbers; a number is stored as its JSON text, so 42 becomes "42".
        // The test turns call targets into text the same way, otherwise the lookup would miss
        // them.
        if (j.contains("id")) out.typesById[j["id"].is_string() ? j["id"].get<std::string>() : j["id"].dump()] = types;
        // Done after the loop so that the type list is complete: a component listed after the
        // animation one can also receive its events.
        for (const std::string& c : controllers) out.controllers.emplace_back(c, types);
    }
    // The walk goes on into every value, so objects nested as children, or at any other depth, are
    // collected too.
    for (const auto& [key, value] : j.items()) collectObjects(value, out);
}

// Each call ({"target", "method"}) and each clip event ({"function"}) found anywhere in a file.
void collectCalls(const json& j, std::vector<json>& calls, std::vector<std::string>& functions) {
    if (j.is_array()) {
        for (const json& e : j) collectCalls(e, calls, functions);
        return;
    }
    if (!j.is_object()) return;
    // The whole call is kept, because the test later looks for its optional "component" entry.
    if (j.contains("target") && j.contains("method") && j["method"].is_string()) calls.push_back(j);
    if (j.contains("function") && j["function"].is_string()) functions.push_back(j["function"].get<std::string>());
    for (const auto& [key, value] : j.items()) collectCalls(value, calls, functions);
}

// The test walks this list twice: which objects play a controller is known only after every scene
// and prefab has been read.
std::vector<fs::path> dataFiles() {
    std::vector<fs::path> files;
    for (const fs::path& root : {kAssets / "scenes", kAssets / "resources"})
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && (e.path().extension() == ".json" || e.path().extension() == ".controller"))
                files.push_back(e.path());
    return files;
}

TEST_F(BoundMethods, EveryCallInScenesAndPrefabsReachesAMethod) {
    std::vector<std::string> faults;
    // Keyed by resource path without extension; each entry holds the component types of one object
    // that plays the controller.
    std::map<std::string, std::vector<std::vector<std::string>>> controllerUsers;
    int checked = 0;
    for (const fs::path& file : dataFiles()) {
        const json j = readJson(file);
        // A file that cannot be parsed ends the test at once, as its calls would otherwise go
        // unchecked.
        ASSERT_FALSE(j.is_discarded()) << file;
        const std::string where = fs::relative(file, kAssets).string();
        FileObjects objects;
        collectObjects(j, objects);
        for (auto& [controller, types] : objects.controllers) controllerUsers[controller].push_back(types);
        std::vector<json> calls;
        std::vector<std::string> functions;
        collectCalls(j, calls, functions);
        for (const json& call : calls) {
            ++checked;
            const std::string method = call["method"].get<std::string>();
            if (call.contains("component")) {
                const std::string component = call["component"].get<std::string>();
                const engine::ComponentType* type = registry.find(component);
                if (!type)
                    faults.push_back(where + ": no component type " + component + " for " + method);
                else if (!type->method(method))
                    faults.push_back(where + ": " + component + " has no method " + method);
                // A call that names its component is judged on that type alone; falling through
                // would let another component of the target hide the fault.
                continue;
            }
            const json& target = call["target"];
            const std::string id = target.is_string() ? target.get<std::string>() : target.dump();
            auto found = objects.typesById.find(id);
            // A target outside the file (an object of a placed prefab) is checked by name only.
            const bool ok = found != objects.typesById.end() ? typesHave(found->second, method) : anyTypeHas(method);
            if (!ok) faults.push_back(where + ": nothing on " + id + " has a method " + method);
        }
        // Clip events in a controller are checked against the objects that play it, below.
        if (file.extension() != ".controller")
            for (const std::string& f : functions)
                if (!anyTypeHas(f)) faults.push_back(where + ": no receiver for the clip event " + f);
    }
    for (const fs::path& file : dataFiles()) {
        if (file.extension() != ".controller") continue;
        // The path is brought into the form in which components name a controller:
        // "resources/a/b.controller" becomes "a/b".
        std::string path = fs::relative(file, kAssets / "resources").replace_extension().string();
        std::vector<json> calls;
        std::vector<std::string> functions;
        collectCalls(readJson(file), calls, functions);
        const auto users = controllerUsers.find(path);
        for (const std::string& f : functions) {
            ++checked;
            // With no known player there is no object to check against, so the event name only has
            // to exist on some type.
            if (users == controllerUsers.end()) {
                if (!anyTypeHas(f)) faults.push_back(path + ": no receiver for the clip event " + f);
                continue;
            }
            // Each player must have its own receiver, so one controller shared by two objects can
            // give two faults for the same event.
            for (const auto& types : users->second)
                if (!typesHave(types, f)) faults.push_back(path + ": an object playing it has no receiver for " + f);
        }
    }
    // Guards against an empty pass: if the data moved or its keys changed, nothing would be
    // collected and no fault could be found.
    EXPECT_GT(checked, 100);
    // Faults are gathered and shown together, so one run lists every broken name.
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
