/*
 * Turns live particles into interface quads. awake() runs initialize(), which prepares the system
 * and works out the sheet's tile size; if it fails, the component is disabled. After that each
 * update() marks the graphic dirty, and populateMesh() reads the current particles into the reused
 * buffer _particles and appends four vertices for each.
 */
#include "ui/ParticleUP.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/draw/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceFields.h"
#include "ui/ParticleSizing.h"

void ParticleUP::awake() {
    if (!initialize()) setEnabled(false);
}

bool ParticleUP::initialize() {
    _transform = transform();
    // The held reference guards the one-time setup, so a repeated call only recomputes the texture
    // values below.
    if (!_particleSystem) {
        engine::ParticleSystem* ps = getComponent<engine::ParticleSystem>();
        if (!ps) return false;
        _particleSystem = ps;
        // A sprite on the system replaces a configured particleTexture; without one, the
        // configured value stays.
        if (ps->sprite) particleTexture = ps->sprite;
        // The hidden shader keeps the system from drawing the particles a second time beside the
        // quads.
        ps->material = std::make_shared<engine::Material>(engine::ParticleSystem::hiddenShader);
        ps->scalingMode = engine::ParticleScaling::Hierarchy;
        ps->useUnscaledTime = true;
        _particles.reserve(static_cast<std::size_t>(ps->maxParticles));
    }
    _uv = {0, 0, 1, 1};
    engine::ParticleSystem* ps = _particleSystem.get();
    _textureSheetAnimationFrames = 0;
    _textureSheedAnimationFrameSize = {0, 0};
    // Tile counts of zero would divide by zero below; the frame count then stays 0 and
    // populateMesh() uses the whole texture.
    if (ps->textureSheetEnabled && ps->tilesX > 0 && ps->tilesY > 0) {
        _textureSheetAnimationFrames = ps->tilesX * ps->tilesY;
        // Frame size is a fraction of the texture: 4 by 2 tiles give 0.25 by 0.5.
        _textureSheedAnimationFrameSize = {1.0f / static_cast<float>(ps->tilesX),
                                           1.0f / static_cast<float>(ps->tilesY)};
    }
    return true;
}

void ParticleUP::update() { setAllDirty(); }

void ParticleUP::populateMesh(std::vector<engine::UIVertex>& quads) {
    engine::ParticleSystem* ps = _particleSystem.get();
    if (!ps || !gameObject()->activeInHierarchy()) return;
    int n = ps->getParticles(_particles);
    if (n == 0) return;
    engine::Canvas* canvas = engine::Canvas::of(*this);
    for (int k = 0; k < n; ++k) {
        const engine::Particle& particle = _particles[static_cast<std::size_t>(k)];
        engine::Vector3 pos = particle.position;
        // The vertices are in this object's local space, so positions simulated elsewhere are
        // converted; passing false forces that conversion.
        if (ps->simulationSpace != engine::ParticleSpace::Local) pos = ui::intoSystemSpace(*transform(), false, pos);
        // Converts degrees to radians and turns the sign: a rotation of 90 becomes -π/2.
        float a = -particle.rotation * std::numbers::pi_v<float> / 180.0f;
        engine::Color color = ps->currentColor(particle);
        float s = ps->currentSize(particle);
        engine::Vector2 p{pos.x, pos.y};
        // Shape scaling takes the canvas scale out of the position: at factor 2, x 100 becomes 50.
        // The check for 0 protects the division.
        if (ps->scalingMode == engine::ParticleScaling::Shape && canvas && canvas->scaleFactor() != 0)
            p = p * (1.0f / canvas->scaleFactor());
        float uMin = _uv[0], vMin = _uv[1], uMax = _uv[2], vMax = _uv[3];
        if (ps->textureSheetEnabled && _textureSheetAnimationFrames > 0) {
            // The share of life already spent: 2 s left of 5 gives 0.6. A particle without a
            // lifetime counts as 0.
            float t = particle.startLifetime > 0 ? 1 - particle.remainingLifetime / particle.startLifetime : 0;
            // The fraction within the current cycle: t 0.6 with 3 cycles is 1.8, so r is 0.8,
            // which is frame 6 of an 8-frame whole sheet.
            float r = t * ps->cycleCount - std::floor(t * ps->cycleCount);
            int frame = 0;
            if (ps->animation == engine::SheetAnimation::WholeSheet)
                frame = static_cast<int>(std::floor(r * static_cast<float>(_textureSheetAnimationFrames)));
            else if (ps->animation == engine::SheetAnimation::SingleRow)
                frame = static_cast<int>(std::floor(r * static_cast<float>(ps->tilesX))) + ps->rowIndex * ps->tilesX;
            // Wraps an index beyond the sheet: with 4 by 2 tiles, rowIndex 2 starts at frame 8,
            // which becomes 0.
            frame %= _textureSheetAnimationFrames;
            // With 4 by 2 tiles, frame 6 is column 2, row 1, so u runs from 0.5 to 0.75 and v from
            // 0.5 to 1.
            int column = frame % ps->tilesX, row = frame / ps->tilesX;
            uMin = static_cast<float>(column) * _textureSheedAnimationFrameSize.x;
            vMin = static_cast<float>(row) * _textureSheedAnimationFrameSize.y;
            uMax = uMin + _textureSheedAnimationFrameSize.x;
            vMax = vMin + _textureSheedAnimationFrameSize.y;
        }
        float h = s / 2;
        // R and U are half edges at right angles: with a = 0 and s = 10, R is (5, 0) and U is (0,
        // 5).
        engine::Vector2 R{h * std::cos(a), h * std::sin(a)};
        float b = a + std::numbers::pi_v<float> / 2;
        engine::Vector2 U{h * std::cos(b), h * std::sin(b)};
        // Corners and uvs are paired by index and go round the quad in the same order, so change
        // them together.
        engine::Vector2 corners[4] = {p - R - U, p - R + U, p + R + U, p + R - U};
        engine::Vector2 uvs[4] = {{uMin, vMin}, {uMin, vMax}, {uMax, vMax}, {uMax, vMin}};
        for (int c = 0; c < 4; ++c) quads.push_back({{corners[c].x, corners[c].y, 0}, color, uvs[c]});
    }
}

void ParticleUP::bind(engine::TypeBuilder<ParticleUP>& type) {
    type.field("particleTexture", &ParticleUP::particleTexture)
        .field("particleSprite", &ParticleUP::particleSprite)
        .field("color", &ParticleUP::color)
        .field("raycastTarget", &ParticleUP::raycastTarget)
        .field("maskable", &ParticleUP::maskable);
}
