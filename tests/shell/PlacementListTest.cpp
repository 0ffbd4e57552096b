// Every registered component reaches the game: it is placed in a scene, a prefab or an animator
// state, made by code, or named with its reason in ARCHITECTURE.md's "Components no scene
// places". A named one that has since been placed or made by code is a stale line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/Registrations.h"
#include "engine/core/Registry.h"

namespace {

const std::filesystem::path kSource = NURUFARM_SOURCE_DIR;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The types of "components" of objects and of "behaviours" of animator states.
void collectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        for (const char* key : {"components", "behaviours"})
            if (auto list = node.find(key); list != node.end() && list->is_array())
                for (const auto& c : *list)
                    if (c.is_object() && c.contains("type") && c["type"].is_string()) types.insert(c["type"]);
        for (const auto& [key, value] : node.items()) collectTypes(value, types);
    } else if (node.is_array()) {
        for (const auto& value : node) collectTypes(value, types);
    }
}

std::set<std::string> placedTypes() {
    std::set<std::string> placed;
    for (const char* folder : {"scenes", "resources"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "assets" / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".json" && ext != ".controller")) continue;
            if (entry.path().filename() == "build_list.json") continue;
            const nlohmann::json file = nlohmann::json::parse(readFile(entry.path()), nullptr, false);
            EXPECT_FALSE(file.is_discarded()) << entry.path();
            collectTypes(file, placed);
        }
    }
    return placed;
}

// What the game's code adds at run time: `addComponent<T>` (T as written, with its namespaces)
// and a registered type looked up by its name.
std::set<std::string> madeByCode() {
    // Every object is made with its Transform.
    std::set<std::string> made{"Transform"};
    const std::regex added(R"(addComponent<\s*([A-Za-z_][\w:＿]*)\s*>)");
    const std::regex byName(R"(registry\(\)\.find\(\s*"([^"]+)\"\s*\))");
    for (const char* folder : {"engine", "platform", "model", "state", "net", "ui", "shell", "farm", "creature",
                               "economy", "social", "minigames", "server", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string text = readFile(entry.path());
            for (const std::regex* r : {&added, &byName})
                for (std::sregex_iterator m(text.begin(), text.end(), *r), end; m != end; ++m)
                    made.insert((*m)[1].str());
        }
    }
    return made;
}

// A registered name "A.B" is written A::B in code; a name without a dot may carry namespaces.
bool isMadeByCode(const std::string& name, const std::set<std::string>& made) {
    std::string qualified = std::regex_replace(name, std::regex(R"(\.)"), "::");
    for (const std::string& written : made) {
        if (written == name || written == qualified) return true;
        if (written.size() > qualified.size() + 2 && written.ends_with("::" + qualified)) return true;
    }
    return false;
}

// The lines "- `name`: reason" of the section "## Components no scene places".
std::map<std::string, std::string> listedInArchitecture() {
    std::map<std::string, std::string> listed;
    std::istringstream in(readFile(kSource / "ARCHITECTURE.md"));
    const std::regex line(R"(^- `([^`]+)`: *(.*)$)");
    bool inSection = false;
    for (std::string s; std::getline(in, s);) {
        if (s.starts_with("## ")) inSection = s == "## Components no scene places";
        std::smatch m;
        if (!inSection || !std::regex_match(s, m, line)) continue;
        EXPECT_TRUE(listed.emplace(m[1].str(), m[2].str()).second) << "named twice: " << m[1];
    }
    return listed;
}

TEST(PlacementList, EveryRegisteredComponentIsPlacedMadeByCodeOrNamedWithItsReason) {
    engine::Registry registry;
    app::registerAllComponents(registry);
    const std::set<std::string> placed = placedTypes();
    const std::set<std::string> made = madeByCode();
    const std::map<std::string, std::string> listed = listedInArchitecture();
    ASSERT_FALSE(listed.empty()) << "ARCHITECTURE.md has no section \"Components no scene places\"";

    for (const std::string& type : placed)
        EXPECT_NE(registry.find(type), nullptr) << "placed but not registered: " << type;
    for (const std::string& name : registry.names()) {
        const bool reached = placed.count(name) || isMadeByCode(name, made);
        const auto line = listed.find(name);
        if (line == listed.end())
            EXPECT_TRUE(reached) << "`" << name
                                 << "` is placed in no scene, prefab or animator state and made by no code; place it "
                                    "or name it with its reason under \"Components no scene places\"";
        else
            EXPECT_FALSE(reached) << "`" << name << "` is reached now; remove its line from ARCHITECTURE.md";
    }
    for (const auto& [name, reason] : listed) {
        EXPECT_NE(registry.find(name), nullptr) << "named in ARCHITECTURE.md but not registered: " << name;
        EXPECT_FALSE(reason.empty()) << "`" << name << "` is named without a reason";
    }
}

}  // namespace
