/*
 * Reads bursts and gradients from JSON, checking each value's form before taking it. On failure a
 * reader returns false and leaves `out` as it was; its own checks set `error` in the same return
 * statement through the comma operator.
 */
#include "engine/particles/ParticleFields.h"

#include <nlohmann/json.hpp>

#include "engine/ui/InterfaceFields.h"

namespace engine {

bool FieldCodec<ParticleBurst>::read(const nlohmann::json& j, ParticleBurst& out, const FieldContext&,
                                     std::string& error) {
    // The count must be written as an integer: [0.5, 10] passes and [0.5, 10.0] fails.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number_integer())
        return error = "expected [time, count]", false;
    out = {j[0].get<float>(), j[1].get<int>()};
    return true;
}

bool FieldCodec<Gradient>::read(const nlohmann::json& j, Gradient& out, const FieldContext& ctx, std::string& error) {
    if (!j.is_object()) return error = "expected {\"color\": [...], \"alpha\": [...]}", false;
    // Filled aside, so a bad entry halfway through cannot leave the caller a partial gradient.
    Gradient g;
    for (const auto& [key, list] : j.items()) {
        if ((key != "color" && key != "alpha") || !list.is_array())
            return error = "expected {\"color\": [...], \"alpha\": [...]}", false;
        for (const auto& k : list) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return error = "expected [time, value]", false;
            if (key == "alpha") {
                if (!k[1].is_number()) return error = "expected [time, alpha]", false;
                g.alphaKeys.push_back({k[0].get<float>(), k[1].get<float>()});
            } else {
                Color c;
                if (!FieldCodec<Color>::read(k[1], c, ctx, error)) return false;
                g.colorKeys.push_back({k[0].get<float>(), c});
            }
        }
    }
    out = std::move(g);
    return true;
}

}  // namespace engine
