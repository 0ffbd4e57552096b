#pragma once
// ParticleSystem: emits and moves particles on its object. The particle system service
// advances every playing system once per frame by scaled time (unscaled with
// "useUnscaledTime"), after the components' updates; code may also advance one by hand
// with simulate(). Random values come from the engine's seeded generator.
//
// Modules, as fields (data uses the same names):
//   main: duration, looping, playOnAwake, maxParticles, startLifetime, startSpeed,
//         startSize, startRotation (degrees; each a [min, max] pair), startColor,
//         gravityModifier, simulationSpace, scalingMode, useUnscaledTime
//   emission: emissionEnabled, rateOverTimeMultiplier (particles per second), bursts
//   shape: shapeAngle (degrees of spread around the object's up), shapeRadius
//   colour over lifetime: colorOverLifetimeEnabled, colorOverLifetime (gradient)
//   texture sheet: textureSheetEnabled, tilesX, tilesY, animation, rowIndex, cycleCount, sprites
//         (listed sprites are the frames, each a whole picture, instead of the sprite's tiles)
//   trails: trailsEnabled, trailMaterial, trailWidth
//   renderer: sprite (the particles' picture; flat quads without one), material,
//         sortingLayerName, sortingOrder; a system whose material has the shader
//         hiddenShader draws nothing (an interface graphic draws its particles instead)
// Particles live in world space or in the object's space (simulationSpace). The frame's
// draw list draws them as quads with the renderers; their data (position, size, colour,
// rotation, frame) can also be read through getParticles().
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/particles/Gradient.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
    float rotation = 0;  // degrees
    Color startColor;
    float startSize = 1;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

enum class ParticleSpace { Local = 0, World = 1 };
enum class ParticleScaling { Hierarchy = 0, Local = 1, Shape = 2 };
enum class SheetAnimation { WholeSheet = 0, SingleRow = 1 };

template <class T> class TypeBuilder;

class ParticleSystem : public Renderer {
public:
    static void bind(TypeBuilder<ParticleSystem>& type);

    static constexpr const char* hiddenShader = "UI/Particles/Hidden";

    // main
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    Vector2 startLifetime{5, 5};
    Vector2 startSpeed{5, 5};
    Vector2 startSize{1, 1};
    Vector2 startRotation{0, 0};
    Color startColor;
    float gravityModifier = 0;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleScaling scalingMode = ParticleScaling::Local;
    bool useUnscaledTime = false;
    // emission
    bool emissionEnabled = true;
    float rateOverTimeMultiplier = 10;
    std::vector<ParticleBurst> bursts;
    // shape
    float shapeAngle = 25;
    float shapeRadius = 0;
    // colour over lifetime
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    // texture sheet
    bool textureSheetEnabled = false;
    int tilesX = 1;
    int tilesY = 1;
    SheetAnimation animation = SheetAnimation::WholeSheet;
    int rowIndex = 0;
    float cycleCount = 1;
    std::vector<std::string> sprites;
    // trails
    bool trailsEnabled = false;
    MaterialPtr trailMaterial;
    float trailWidth = 1;
    // renderer
    SpritePtr sprite;

    void play(bool withChildren = true);
    // Stops emitting; the live particles run out their lives (or vanish with `clear`).
    void stop(bool withChildren = true, bool clear = false);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Advances by t seconds; with `restart` from time 0 with no particles first (the system
    // is then paused, as after a jump to that time).
    void simulate(float t, bool withChildren = true, bool restart = true);
    void emit(int count);
    void addSprite(std::string path) { sprites.push_back(std::move(path)); }

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !stopping_; }
    bool isAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Copies the live particles into `out` (resized to them) and returns how many there are.
    int getParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first `count` of `in`; those with no lifetime left
    // are removed at the next step.
    void setParticles(const std::vector<Particle>& in, int count);
    // The drawn colour and size of a particle now.
    Color currentColor(const Particle& p) const;
    float currentSize(const Particle& p) const { return p.startSize; }
    // The texture-sheet frame a particle shows now (0 with the module off).
    int sheetFrame(const Particle& p) const;

    // Called by the particle service once per frame.
    void advance(float scaledDt, float unscaledDt);
    void draw(RenderContext& context, const Affine2& localToScreen, float alpha) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    template <class F> void forTree(bool withChildren, F&& f);
    void step(float dt);
    void spawn(int count);
    // The particles `shown` as quads of `picture` (flat without one), split into the sheet's
    // tiles when `tiled`.
    void drawQuads(RenderContext& context, const Affine2& localToScreen, float alpha, const SpritePtr& picture,
                   const std::vector<Particle>& shown, bool tiled);

    std::vector<Particle> particles_;
    float time_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool stopping_ = false;
    bool startedOnce_ = false;
};

}  // namespace engine
