// Every scene and prefab of the game read for the components they place, against the
// registered ones: the components placed nowhere are listed (a component that code adds at
// run time is listed too), not asserted, so that later work can see what it has to place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/Registrations.h"
#include "engine/core/Registry.h"

namespace {

void collectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        if (auto components = node.find("components"); components != node.end() && components->is_array())
            for (const auto& c : *components)
                if (c.is_object() && c.contains("type") && c["type"].is_string()) types.insert(c["type"]);
        for (const auto& [key, value] : node.items()) collectTypes(value, types);
    } else if (node.is_array()) {
        for (const auto& value : node) collectTypes(value, types);
    }
}

TEST(PlacementList, ComponentsRegisteredButPlacedInNoSceneOrPrefab) {
    const std::filesystem::path assets = NURUFARM_SOURCE_DIR "/assets";
    std::set<std::string> placed;
    int files = 0;
    for (const char* folder : {"scenes", "resources"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            if (entry.path().filename() == "build_list.json") continue;
            std::ifstream in(entry.path());
            const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(file.is_discarded()) << entry.path();
            collectTypes(file, placed);
            ++files;
        }
    }
    engine::Registry registry;
    app::registerAllComponents(registry);
    std::vector<std::string> unplaced;
    for (const std::string& name : registry.names())
        if (!placed.count(name)) unplaced.push_back(name);
    // Every placed type is a registered one (the loader refuses unknown types anyway).
    for (const std::string& type : placed) EXPECT_NE(registry.find(type), nullptr) << type;

    std::cout << files << " scene and prefab files place " << placed.size() << " of " << registry.names().size()
              << " registered components; placed in none (" << unplaced.size() << "):\n";
    for (const std::string& name : unplaced) std::cout << "  " << name << '\n';
}

}  // namespace
