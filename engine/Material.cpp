/*
 * Looks up named shader values, one map per value type, and answers a missing name with a default
 * instead of an error: 0, white or an empty list.
 */
#include "engine/Material.h"

namespace engine {

float Material::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::getColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::white() : it->second;
}

const std::vector<float>& Material::getFloatArray(const std::string& name) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<float> none;
    auto it = floatArrays_.find(name);
    return it == floatArrays_.end() ? none : it->second;
}

const std::vector<Color>& Material::getColorArray(const std::string& name) const {
    static const std::vector<Color> none;
    auto it = colorArrays_.find(name);
    return it == colorArrays_.end() ? none : it->second;
}

// Tells a float set to 0 from one never set, which getFloat cannot.
bool Material::hasProperty(const std::string& name) const {
    return floats_.contains(name) || colors_.contains(name) || floatArrays_.contains(name) ||
           colorArrays_.contains(name);
}

}  // namespace engine
