/*
 * Loads a material from a JSON file and looks up its named parameters. Loading is all or nothing:
 * a single bad entry logs the reason and yields null, never a half-filled material. The getters do
 * not fail on an unknown name but return a neutral default, and hasProperty tells such a default
 * from a stored value.
 */
#include "engine/draw/Material.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

std::shared_ptr<Material> Material::loadResource(const Resources& resources, std::string_view path) {
    std::filesystem::path file = resources.findFile(path, {".mat"});
    // A file that is not found returns null without a log line; the errors below do log.
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, bad JSON gives a discarded value. That is not an object, so the
    // next check also catches syntax errors and unreadable files.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    auto fail = [&](const char* why) {
        Log::error(file.string(), ": ", why);
        return std::shared_ptr<Material>();
    };
    if (!doc.is_object() || !doc.contains("shader") || !doc["shader"].is_string())
        return fail("expected an object with a \"shader\" name");
    auto material = std::make_shared<Material>(doc["shader"].get<std::string>());
    // Both sections are optional; a file with just a shader name is valid.
    if (doc.contains("floats")) {
        if (!doc["floats"].is_object()) return fail("\"floats\" must be an object of numbers");
        for (const auto& [name, value] : doc["floats"].items()) {
            if (!value.is_number()) return fail("\"floats\" must be an object of numbers");
            material->setFloat(name, value.get<float>());
        }
    }
    if (doc.contains("colors")) {
        if (!doc["colors"].is_object()) return fail("\"colors\" must be an object of \"#rrggbb[aa]\" texts");
        for (const auto& [name, value] : doc["colors"].items()) {
            Color color;
            if (!value.is_string() || !Color::parseHex(value.get<std::string>().c_str(), color))
                return fail("\"colors\" must be an object of \"#rrggbb[aa]\" texts");
            material->setColor(name, color);
        }
    }
    return material;
}

// An unknown name reads as 0, the same as a stored 0.
float Material::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::getColor(const std::string& name) const {
    auto it = colors_.find(name);
    // White leaves a picture unchanged when used as a tint, so a material without the colour has
    // no effect.
    return it == colors_.end() ? Color::white() : it->second;
}

const std::vector<float>& Material::getFloatArray(const std::string& name) const {
    // One shared empty vector, so a reference can be returned for unknown names too. For a known
    // name the reference is to the stored array, and a later set of that name changes what it
    // shows.
    static const std::vector<float> none;
    auto it = floatArrays_.find(name);
    return it == floatArrays_.end() ? none : it->second;
}

const std::vector<Color>& Material::getColorArray(const std::string& name) const {
    static const std::vector<Color> none;
    auto it = colorArrays_.find(name);
    return it == colorArrays_.end() ? none : it->second;
}

// Looks in all four maps, since the same name may be held as different kinds at once.
bool Material::hasProperty(const std::string& name) const {
    return floats_.contains(name) || colors_.contains(name) || floatArrays_.contains(name) ||
           colorArrays_.contains(name);
}

}  // namespace engine
