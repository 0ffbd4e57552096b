#include "engine/core/Prefab.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

std::string Prefab::defaultRootName() const {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Prefab> Prefab::loadResource(const Resources& resources, std::string_view path) {
    std::filesystem::path file = resources.findFile(path, {".json"});
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        Log::error(file.string(), ": not valid JSON");
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>();
    prefab->path = std::string(path);
    prefab->file = file.string();
    prefab->document = std::make_shared<const nlohmann::json>(std::move(doc));
    return prefab;
}

}  // namespace engine
