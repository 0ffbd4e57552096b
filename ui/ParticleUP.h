#pragma once
// ParticleUP: draws the particle system on its object as part of the interface (so particles
// can sit between interface layers and be masked). The system itself draws nothing and keeps
// animating on unscaled time; the quads are rebuilt every frame.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/particles/MeshGraphic.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ParticleUP : public engine::MeshGraphic {
public:
    static void bind(engine::TypeBuilder<ParticleUP>& type);

    engine::SpritePtr particleTexture;
    engine::SpritePtr particleSprite;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Particle> _particles;
    std::array<float, 4> _uv{0, 0, 0, 0};
    int _textureSheetAnimationFrames = 0;
    engine::Vector2 _textureSheedAnimationFrameSize;

    engine::SpritePtr mainTexture() const override { return particleTexture ? particleTexture : particleSprite; }

protected:
    void awake() override;
    void update() override;
    void populateMesh(std::vector<engine::UIVertex>& quads) override;

private:
    bool initialize();
};
