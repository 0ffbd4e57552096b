#pragma once
// A material: a shader name and named parameters (floats, colours, float and colour
// arrays), stored and read back by the game. Drawing reads "_Color" as a tint.
//
// A material resource is a ".mat" file under assets/resources/ holding JSON:
//   { "shader": "Particles/Trail", "floats": { "_Width": 1 }, "colors": { "_Color": "#ffd860" } }
// Resources::load<Material>(path) shares one copy; code that changes it takes its own.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Color.h"

namespace engine {

class Resources;

class Material {
public:
    explicit Material(std::string shader = "UI/Default") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    float getFloat(const std::string& name) const;
    void setColor(const std::string& name, Color value) { colors_[name] = value; }
    Color getColor(const std::string& name) const;
    void setFloatArray(const std::string& name, std::vector<float> values) { floatArrays_[name] = std::move(values); }
    const std::vector<float>& getFloatArray(const std::string& name) const;
    void setColorArray(const std::string& name, std::vector<Color> values) { colorArrays_[name] = std::move(values); }
    const std::vector<Color>& getColorArray(const std::string& name) const;
    bool hasProperty(const std::string& name) const;

    // Missing, unreadable or malformed files read as missing (the error is logged).
    static std::shared_ptr<Material> loadResource(const Resources& resources, std::string_view path);

private:
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::vector<float>> floatArrays_;
    std::map<std::string, std::vector<Color>> colorArrays_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
