#include "engine/MotionComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletalPuppet.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

// Bursts in data: [time, count].
template <> struct FieldCodec<ParticleBurst> {
    static bool read(const nlohmann::json& j, ParticleBurst& out, const FieldContext&, std::string& error) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number_integer())
            return error = "expected [time, count]", false;
        out = {j[0].get<float>(), j[1].get<int>()};
        return true;
    }
};

// Gradients in data: {"color": [[time, colour], ...], "alpha": [[time, alpha], ...]},
// either list optional.
template <> struct FieldCodec<Gradient> {
    static bool read(const nlohmann::json& j, Gradient& out, const FieldContext& ctx, std::string& error) {
        if (!j.is_object()) return error = "expected {\"color\": [...], \"alpha\": [...]}", false;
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
};

namespace {

// The fields every 2D collider has (members of the base, hence the explicit types).
template <class C> TypeBuilder<C> collider2d(TypeBuilder<C> b) {
    b.template field<bool>("isTrigger", &C::isTrigger)
        .template field<Vector2>("offset", &C::offset)
        .template field<float>("friction", &C::friction)
        .template field<float>("bounciness", &C::bounciness);
    return b;
}

// The drawing fields of the renderer base.
template <class C> TypeBuilder<C> renderer(TypeBuilder<C> b) {
    b.template field<std::string>("sortingLayerName", &C::sortingLayerName)
        .template field<int>("sortingOrder", &C::sortingOrder)
        .template field<MaterialPtr>("material", &C::material);
    return b;
}

template <class C> TypeBuilder<C> collider3d(TypeBuilder<C> b) {
    b.template field<Vector3>("center", &C::center).template field<bool>("isTrigger", &C::isTrigger);
    return b;
}

}  // namespace

void registerMotionComponents(Registry& r) {
    r.add<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .method("setTrigger", &Animator::setTrigger)
        .method("resetTrigger", &Animator::resetTrigger);
    r.add<Animation>("Animation")
        .field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically)
        .method("stop", &Animation::stop);
    r.add<SkeletalPuppet>("SkeletalPuppet")
        .field("puppetName", &SkeletalPuppet::puppetName)
        .field("meshes", &SkeletalPuppet::meshes)
        .field("slots", &SkeletalPuppet::slots)
        .field("textures", &SkeletalPuppet::textures)
        .field("animation", &SkeletalPuppet::animation);

    renderer(r.add<ParticleSystem>("ParticleSystem"))
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startRotation", &ParticleSystem::startRotation)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("scalingMode", &ParticleSystem::scalingMode)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .field("rateOverTimeMultiplier", &ParticleSystem::rateOverTimeMultiplier)
        .field("bursts", &ParticleSystem::bursts)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("textureSheetEnabled", &ParticleSystem::textureSheetEnabled)
        .field("tilesX", &ParticleSystem::tilesX)
        .field("tilesY", &ParticleSystem::tilesY)
        .field("animation", &ParticleSystem::animation)
        .field("rowIndex", &ParticleSystem::rowIndex)
        .field("cycleCount", &ParticleSystem::cycleCount)
        .field("sprites", &ParticleSystem::sprites)
        .field("trailsEnabled", &ParticleSystem::trailsEnabled)
        .field("trailMaterial", &ParticleSystem::trailMaterial)
        .field("trailWidth", &ParticleSystem::trailWidth)
        .field("startColor", &ParticleSystem::startColor)
        .field("sprite", &ParticleSystem::sprite);
    renderer(r.add<LineRenderer>("LineRenderer"))
        .field("positions", &LineRenderer::positions)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("colorGradient", &LineRenderer::colorGradient);

    r.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("mute", &AudioSource::mute)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
    r.add<AudioListener>("AudioListener");

    r.add<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType)
        .field("mass", &Rigidbody2D::mass)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("constraints", &Rigidbody2D::constraints)
        .field("simulated", &Rigidbody2D::simulated);
    collider2d(r.add<BoxCollider2D>("BoxCollider2D")).field("size", &BoxCollider2D::size);
    collider2d(r.add<CircleCollider2D>("CircleCollider2D")).field("radius", &CircleCollider2D::radius);
    collider2d(r.add<CapsuleCollider2D>("CapsuleCollider2D"))
        .field("size", &CapsuleCollider2D::size)
        .field("vertical", &CapsuleCollider2D::vertical);
    collider2d(r.add<EdgeCollider2D>("EdgeCollider2D")).field("points", &EdgeCollider2D::points);
    collider2d(r.add<PolygonCollider2D>("PolygonCollider2D")).field("points", &PolygonCollider2D::points);
    collider3d(r.add<BoxCollider>("BoxCollider")).field("size", &BoxCollider::size);
    collider3d(r.add<SphereCollider>("SphereCollider")).field("radius", &SphereCollider::radius);
}

}  // namespace engine
