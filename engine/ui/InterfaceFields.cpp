/*
 * Reads the interface's value types out of scene JSON. Each reader checks the shape of the value
 * and, on a mismatch, returns false with a message in error. For sprites and materials null is
 * valid and clears the field.
 */
#include "engine/ui/InterfaceFields.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<Color>::read(const nlohmann::json& j, Color& out, const FieldContext&, std::string& error) {
    if (j.is_string()) {
        if (Color::parseHex(j.get<std::string>().c_str(), out)) return true;
        return error = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"", false;
    }
    // Alpha starts at 1, so [1, 0, 0] gives an opaque red.
    float v[4] = {1, 1, 1, 1};
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Collected in v first, so a bad element leaves out untouched.
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return error = "expected a colour of 3 or 4 numbers", false;
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return error = "expected a colour of 3 or 4 numbers", false;
}

bool FieldCodec<SpritePtr>::read(const nlohmann::json& j, SpritePtr& out, const FieldContext&, std::string& error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string() || j.get<std::string>().empty()) return error = "expected a sprite's resource path", false;
    // A sprite that has no file is not reported here; Image draws a placeholder for it.
    out = SpriteLoader::load(j.get<std::string>());
    return true;
}

bool FieldCodec<MaterialPtr>::read(const nlohmann::json& j, MaterialPtr& out, const FieldContext&, std::string& error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) return error = "expected a material's shader name", false;
    // Every read makes a new material, so two fields naming the same shader do not share property
    // values.
    out = std::make_shared<Material>(j.get<std::string>());
    return true;
}

bool FieldCodec<Rect>::read(const nlohmann::json& j, Rect& out, const FieldContext&, std::string& error) {
    float v[4];
    if (!detail::readFloats(j, v, 4, error)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<Padding>::read(const nlohmann::json& j, Padding& out, const FieldContext&, std::string& error) {
    if (!j.is_array() || j.size() != 4) return error = "expected [left, right, top, bottom]", false;
    for (const auto& v : j)
        if (!v.is_number_integer()) return error = "expected [left, right, top, bottom]", false;
    out = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
    return true;
}

}  // namespace engine
