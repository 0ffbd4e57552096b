/*
 * Runs a particle effect from birth to drawing. The play controls set a few flags that the update
 * reads: playing_ lets time pass, paused_ holds advance() back, and stopping_ ends emission while
 * live particles finish. Each step ages and moves the particles, then spawns new ones from bursts
 * and the steady rate; drawing turns the list into quads. The service holds the system between
 * onEnable() and onDisable(), and spawning needs the object's engine for its random generator.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/draw/RenderContext.h"
#include "engine/particles/ParticleFields.h"
#include "engine/particles/ParticleSystems.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

namespace {

// Equal ends return without drawing a random number, so making a range fixed also shifts the later
// values of a seeded run.
float pick(Random& r, Vector2 range) { return range.x == range.y ? range.x : r.range(range.x, range.y); }

// The longest step simulated at once, so a long jump still moves particles smoothly.
constexpr float kMaxStep = 0.1f;

}  // namespace

// With children included, the object's query supplies the whole list and this system is not called
// separately, so it has to be among the results.
template <class F> void ParticleSystem::forTree(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->getComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::onEnable() { ParticleSystems::of(*gameObject()->engine()).add(*this); }

void ParticleSystem::onDisable() {
    // find() may give no service, and then there is nothing to leave.
    if (ParticleSystems* s = ParticleSystems::find(*gameObject()->engine())) s->remove(*this);
}

void ParticleSystem::start() {
    // startedOnce_ is set by play(), stop() and simulate(), so a call made before start() is not
    // overridden by playOnAwake. Children are left out because each system has its own start() and
    // its own playOnAwake.
    if (playOnAwake && !startedOnce_) play(false);
}

void ParticleSystem::play(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) {
        // Playing a system that already runs changes nothing, so repeated calls do not restart its
        // cycle.
        if (p.playing_ && !p.stopping_ && !p.paused_) return;
        // A system paused while emitting skips this block and resumes with its time and emission
        // debt intact.
        if (!p.playing_ || p.stopping_) {
            if (!p.paused_) p.time_ = 0;
            p.emitDebt_ = 0;
        }
        p.playing_ = true;
        p.paused_ = false;
        p.stopping_ = false;
        p.startedOnce_ = true;
    });
}

void ParticleSystem::stop(bool withChildren, bool clearToo) {
    forTree(withChildren, [clearToo](ParticleSystem& p) {
        // playing_ stays set while particles remain, because advance() needs it to move them;
        // step() clears it once the last one is gone.
        p.stopping_ = true;
        p.paused_ = false;
        p.startedOnce_ = true;
        if (clearToo) p.particles_.clear();
        if (p.particles_.empty()) p.playing_ = false;
    });
}

void ParticleSystem::pause(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::simulate(float t, bool withChildren, bool restart) {
    forTree(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p.particles_.clear();
            p.time_ = 0;
            p.emitDebt_ = 0;
            p.stopping_ = false;
        }
        p.startedOnce_ = true;
        if (!p.playing_ || p.stopping_) {
            // Simulating a stopped system plays it through that time, then holds it there.
            p.playing_ = true;
            p.stopping_ = false;
        }
        // simulate(0.25) runs steps of about 0.1, 0.1 and 0.05 seconds; a zero or negative t runs
        // none.
        for (float left = std::max(0.0f, t); left > 0; left -= kMaxStep) p.step(std::min(left, kMaxStep));
        // The pause stops advance() from moving the system on. step() does not look at paused_, so
        // another simulate() without restart can still continue from here.
        if (restart) p.paused_ = true;
    });
}

void ParticleSystem::emit(int count) { spawn(count); }

// Adds up to `count` particles and drops those beyond maxParticles rather than saving them for
// later. The random draws are made in a fixed order, so adding, removing or reordering one changes
// what a seeded run produces.
void ParticleSystem::spawn(int count) {
    if (!gameObject() || !gameObject()->engine()) return;
    Random& random = gameObject()->engine()->random();
    const Transform& t = *transform();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The angle is the spread to either side, not the full width: 25 gives directions from -25
        // to 25 degrees.
        const float spread = std::clamp(shapeAngle, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
        const float a = spread > 0 ? random.range(-spread, spread) : 0.0f;
        // An angle of 0 gives (0, 1) and 90 degrees gives (-1, 0), so positive angles lean left.
        const Vector3 dir{-std::sin(a), std::cos(a), 0};  // around the object's up
        const float speed = pick(random, startSpeed);
        Vector3 at{};
        if (shapeRadius > 0) {
            const float ang = random.range(0.0f, 2 * std::numbers::pi_v<float>);
            // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half
            // the radius, and that inner disc holds a quarter of the area. Without it they would
            // crowd the centre.
            const float r = shapeRadius * std::sqrt(random.value());
            at = {std::cos(ang) * r, std::sin(ang) * r, 0};
        }
        // World particles take the object's position and rotation once, at birth, so they stay
        // behind when it moves. Local ones are placed by the object's transform at each draw.
        if (simulationSpace == ParticleSpace::World) {
            p.position = t.position() + t.rotation().rotate(at);
            p.velocity = t.rotation().rotate(dir) * speed;
        } else {
            p.position = at;
            p.velocity = dir * speed;
        }
        // The small floor keeps the lifetime above zero, so a new particle is not removed at the
        // start of the next step before it is aged.
        p.startLifetime = std::max(0.0001f, pick(random, startLifetime));
        p.remainingLifetime = p.startLifetime;
        p.startSize = pick(random, startSize);
        p.rotation = pick(random, startRotation);
        p.startColor = startColor;
        particles_.push_back(p);
    }
}

// Existing particles move before new ones are spawned, so a new particle is drawn at its birth
// place and first moves in the next step.
void ParticleSystem::step(float dt) {
    // Particles whose life ran out (also those written back with none left) go first.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    const float gravity = -9.81f * gravityModifier;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so the move already uses the new speed: with
        // gravityModifier 1 and dt 0.1, a particle at rest reaches -0.981 and falls 0.0981 in this
        // step.
        p.velocity.y += gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (playing_ && !stopping_ && emissionEnabled) {
        const float before = time_;
        const float after = time_ + dt;
        // The window excludes `before` and includes `after`: in a step from 0.4 to 0.5 a burst at
        // 0.5 fires now, not in the step that begins at 0.5. The extra test admits a burst at time
        // 0, which the window alone would leave out.
        for (const ParticleBurst& b : bursts)
            if ((b.time > before || (before == 0 && b.time == 0)) && b.time <= after) spawn(b.count);
        // The debt carries fractions of a particle between steps. At 10 per second and dt 0.016 it
        // grows by 0.16, so the seventh step reaches 1.12, spawns one and keeps 0.12.
        emitDebt_ += std::max(0.0f, rateOverTimeMultiplier) * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        spawn(n);
    }
    if (playing_ && !stopping_) {
        time_ += dt;
        if (time_ >= duration) {
            if (looping && duration > 0) {
                // Keeps the overshoot: with duration 5, a time of 5.03 becomes 0.03. The next
                // window opens there, so bursts up to 0.03 have to be fired here or they would be
                // missed.
                time_ = std::fmod(time_, duration);
                // Bursts at the start of the next cycle.
                for (const ParticleBurst& b : bursts)
                    if (b.time <= time_ && emissionEnabled) spawn(b.count);
            } else {
                // Reaching the end without looping acts like stop(): emission ends and live
                // particles finish.
                stopping_ = true;
            }
        }
    }
    if (stopping_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::advance(float scaledDt, float unscaledDt) {
    if (!playing_ || paused_) return;
    step(useUnscaledTime ? unscaledDt : scaledDt);
}

int ParticleSystem::getParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(out.size());
}

void ParticleSystem::setParticles(const std::vector<Particle>& in, int count) {
    // The count is held to the list's size: asking for 5 of 3 copies 3, and -1 clears the system.
    // maxParticles is not applied here; a list above it only keeps spawn() from adding more.
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(in.size())));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

Color ParticleSystem::currentColor(const Particle& p) const {
    if (!colorOverLifetimeEnabled) return p.startColor;
    // The fraction of life used: 2 seconds left of 5 gives 0.6. Particles written back may have
    // more time left than their start lifetime, hence the clamp below.
    const float t = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 0;
    return p.startColor * colorOverLifetime.evaluate(std::clamp(t, 0.0f, 1.0f));
}

int ParticleSystem::sheetFrame(const Particle& p) const {
    if (!textureSheetEnabled) return 0;
    // Listed sprites are the sheet's frames; otherwise the renderer's sprite split into tiles.
    const int frames = sprites.empty() ? std::max(1, tilesX * tilesY) : static_cast<int>(sprites.size());
    const float t = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 0;
    // cycleCount repeats the animation within one life: with 2 cycles, t = 0.75 gives 1.5, and the
    // part kept, 0.5, is halfway through the second run.
    const float cycle = t * cycleCount;
    const float r = cycle - std::floor(cycle);
    int frame = 0;
    // On a 4 by 2 sheet with r = 0.3, the whole sheet gives frame 2 (2.4 rounded down); a single
    // row with rowIndex 1 gives 1 + 4 = 5. Listed sprites have no rows, so they always use the
    // first form.
    if (animation == SheetAnimation::WholeSheet || !sprites.empty())
        frame = static_cast<int>(std::floor(r * static_cast<float>(frames)));
    else
        frame = static_cast<int>(std::floor(r * static_cast<float>(tilesX))) + rowIndex * tilesX;
    // Wraps a row past the end of the sheet back to its start and keeps the index inside the frame
    // count.
    return frame % frames;
}

void ParticleSystem::draw(RenderContext& context, const Affine2& localToScreen, float alpha) {
    if (particles_.empty() || (material && material->shader() == hiddenShader)) return;
    if (!textureSheetEnabled || sprites.empty()) {
        drawQuads(context, localToScreen, alpha, sprite, particles_, true);
        return;
    }
    // Each listed sprite is a whole frame: the particles showing it are drawn with its texture.
    std::vector<std::vector<Particle>> byFrame(sprites.size());
    for (const Particle& p : particles_) byFrame[static_cast<std::size_t>(sheetFrame(p))].push_back(p);
    for (std::size_t f = 0; f < sprites.size(); ++f)
        if (!byFrame[f].empty())
            drawQuads(context, localToScreen, alpha, SpriteLoader::load(sprites[f]), byFrame[f], false);
}

void ParticleSystem::drawQuads(RenderContext& context, const Affine2& localToScreen, float alpha,
                               const SpritePtr& picture, const std::vector<Particle>& shown, bool tiled) {
    const TextureId texture = picture ? context.texture(*picture) : noTexture;
    // The sprite's rectangle in texture coordinates, split into the sheet's tiles.
    float u0 = 0, v0 = 0, uw = 1, vh = 1;
    // Without a usable texture size the coordinates stay at the full 0 to 1 square.
    if (picture && texture != noTexture && picture->rect.w > 0) {
        const PixelSize size = context.painter().textureSize(texture);
        if (size.w > 0 && size.h > 0) {
            // A rectangle starting at x = 64 in a texture 256 wide gives u0 = 0.25.
            u0 = static_cast<float>(picture->rect.x) / static_cast<float>(size.w);
            v0 = static_cast<float>(picture->rect.y) / static_cast<float>(size.h);
            uw = static_cast<float>(picture->rect.w) / static_cast<float>(size.w);
            vh = static_cast<float>(picture->rect.h) / static_cast<float>(size.h);
        }
    }
    const int columns = tiled && textureSheetEnabled ? std::max(1, tilesX) : 1;
    const int rows = tiled && textureSheetEnabled ? std::max(1, tilesY) : 1;
    // World positions must go through the camera, since localToScreen would apply the object's
    // transform to them again; it serves them only when there is no camera.
    const bool world = simulationSpace == ParticleSpace::World && context.camera();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(shown.size() * 4);
    indices.reserve(shown.size() * 6);
    for (const Particle& p : shown) {
        const float h = currentSize(p) / 2;
        // The sign makes positive rotation turn clockwise with y up: at 90 degrees the quad's
        // right side points down.
        const float a = -p.rotation * std::numbers::pi_v<float> / 180.0f;
        const Vector2 r{h * std::cos(a), h * std::sin(a)};
        // r reaches from the centre to the right edge, and u is r turned a quarter to the left.
        // Size 2 without rotation gives r = (1, 0) and u = (0, 1), so the corners run from -1 to 1
        // around the position.
        const Vector2 u{-r.y, r.x};
        const Vector2 corners[4] = {{p.position.x - r.x - u.x, p.position.y - r.y - u.y},
                                    {p.position.x - r.x + u.x, p.position.y - r.y + u.y},
                                    {p.position.x + r.x + u.x, p.position.y + r.y + u.y},
                                    {p.position.x + r.x - u.x, p.position.y + r.y - u.y}};
        const int frame = tiled ? sheetFrame(p) : 0;
        const float cw = uw / static_cast<float>(columns), ch = vh / static_cast<float>(rows);
        // Frames count along a row, then down: with 4 columns and 2 rows, frame 5 is column 1 of
        // row 1.
        const float left = u0 + static_cast<float>(frame % columns) * cw;
        const float top = v0 + static_cast<float>((frame / columns) % rows) * ch;
        // Bottom-left, top-left, top-right, bottom-right; texture rows run downwards.
        const float uvs[4][2] = {{left, top + ch}, {left, top}, {left + cw, top}, {left + cw, top + ch}};
        Color c = currentColor(p);
        c.a *= alpha;
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vertex v;
            if (world) {
                const Vector2 s = context.project({corners[i].x, corners[i].y, p.position.z});
                v.x = s.x;
                v.y = s.y;
            } else {
                localToScreen.apply(corners[i].x, corners[i].y, v.x, v.y);
            }
            v.color = c;
            v.u = uvs[i][0];
            v.v = uvs[i][1];
            vertices.push_back(v);
        }
        // Two triangles share the diagonal from corner 0 to corner 2; `base` moves the indices to
        // this particle's own four vertices.
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    context.painter().drawTriangles(texture, vertices, indices);
}

void ParticleSystem::bind(TypeBuilder<ParticleSystem>& type) {
    // These strings are the keys looked up in scene data, so renaming one also means changing the
    // data that uses it.
    type.inherit(&Renderer::bind)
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
}

}  // namespace engine
