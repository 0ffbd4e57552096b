#pragma once
// How scene data writes the particle layer's own value types: bursts as [time, count], gradients
// as {"color": [[time, colour], ...], "alpha": [[time, alpha], ...]} with either list optional.
#include "engine/core/Registry.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

template <> struct FieldCodec<ParticleBurst> {
    static bool read(const nlohmann::json& j, ParticleBurst& out, const FieldContext&, std::string& error);
};
template <> struct FieldCodec<Gradient> {
    static bool read(const nlohmann::json& j, Gradient& out, const FieldContext& ctx, std::string& error);
};

}  // namespace engine
