/*
 * Loads one JSON record into a shared ItemSprite. A path that resolves to no file returns null
 * silently, while a malformed record logs an error and returns null.
 */
#include "ui/ItemSprite.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::shared_ptr<ItemSprite> ItemSprite::loadResource(const engine::Resources& resources, std::string_view path) {
    std::filesystem::path file = resources.findFile(path, {".json"});
    if (file.empty()) return nullptr;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object, so the
    // check below rejects it too.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object() || !j.contains("RoomItem") || !j["RoomItem"].is_string() ||
        (j.contains("AddX") && !j["AddX"].is_number())) {
        engine::Log::error("ItemSprite: ", file.string(), " needs a \"RoomItem\" path and a numeric \"AddX\"");
        return nullptr;
    }
    auto item = std::make_shared<ItemSprite>();
    item->RoomItem = engine::Sprite::loadResource(resources, j["RoomItem"].get<std::string>());
    // A missing AddX means 0; a non-numeric one was already rejected above.
    item->AddX = j.value("AddX", 0.0f);
    return item;
}
