/*
 * Builds tweens for transforms, colours and plain values, and advances the running ones once per
 * update call. Each Maker function pairs a capture step that reads the start value with an apply
 * step that writes the blend, then passes the tween through finish. There the tween is tied to its
 * target and, depending on start_, added to the running set or handed back idle. The two steps
 * share their start value through a shared_ptr, because they are separate closures that outlive
 * the call.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// u is not clamped, so back and elastic curves can carry the result past either end.
Vector3 lerp(Vector3 a, Vector3 b, float u) { return a + (b - a) * u; }
Color lerp(Color a, Color b, float u) {
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

// The three readable and writable placements of a transform.
enum Property { kPosition, kLocalPosition, kScale, kRotation };

// Must stay in step with write: a tween captures through one and applies through the other. Any
// value not named here means rotation.
Vector3 read(const Transform& t, int p) {
    switch (p) {
        case kPosition:
            return t.position();
        case kLocalPosition:
            return t.localPosition();
        case kScale:
            return t.localScale();
        default:
            return t.localEulerAngles();
    }
}

void write(Transform& t, int p, Vector3 v) {
    switch (p) {
        case kPosition:
            t.setPosition(v);
            break;
        case kLocalPosition:
            t.setLocalPosition(v);
            break;
        case kScale:
            t.setLocalScale(v);
            break;
        default:
            t.setLocalEulerAngles(v);
            break;
    }
}

// Euler target reached the short way from the start angles.
Vector3 nearestAngles(Vector3 from, Vector3 to) {
    // From 350 to 10 the difference is -340, which becomes 20, so the goal is 370 and the turn is
    // 20 degrees forward. From 10 to 350 it is -20, with goal -10.
    auto near = [](float a, float b) {
        float d = std::fmod(b - a, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return a + d;
    };
    return {near(from.x, to.x), near(from.y, to.y), near(from.z, to.z)};
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : EngineService(engine) {}

// The slot fills the high 32 bits and the generation the low ones, so slot 3 with generation 2
// gives 0x300000002. An object with another generation in the same slot gets a different key.
std::uint64_t TweenSystem::keyOf(const Object& target) {
    return (static_cast<std::uint64_t>(target.slotIndex()) << 32) | target.generation();
}

void TweenSystem::update() {
    const FrameTime& time = engine().time();
    // Both times are passed because a tween may be set to run on unscaled seconds.
    tweens_.update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
}

int TweenSystem::killTweens(const Object& target, bool complete) { return tweens_.killTarget(keyOf(target), complete); }
bool TweenSystem::isTweening(const Object& target) const { return tweens_.isTweening(keyOf(target)); }

// The key lets killTweens and isTweening find the tween, and the alive test ends it once the
// target is gone. The lambda holds a Ref rather than the raw pointer, so it can be asked after the
// object's death.
std::shared_ptr<Tween> TweenSystem::Maker::finish(std::shared_ptr<Tween> t, Object* target) {
    if (target) {
        Ref<Object> alive(target);
        t->setTarget(keyOf(*target), [alive] { return static_cast<bool>(alive); });
    }
    return start_ ? system_.tweens_.add(std::move(t)) : t;
}

namespace {

// Common base of the move, scale and rotate tweens. The start value is read when the tween starts,
// not when it is made, so a delayed tween sets out from wherever the transform is by then.
std::shared_ptr<Tween> placement(Transform& t, int property, Vector3 to, float duration) {
    Ref<Transform> target(&t);
    auto from = std::make_shared<Vector3>();
    auto goal = std::make_shared<Vector3>(to);
    return std::make_shared<Tween>(
        duration,
        [target, from, goal, property] {
            if (!target) return;
            *from = read(*target, property);
            // The goal depends on the start angles, so it can be settled only here; that is why it
            // is shared and not a plain copy.
            if (property == kRotation) *goal = nearestAngles(*from, *goal);
        },
        [target, from, goal, property](float u) {
            if (target) write(*target, property, lerp(*from, *goal, u));
        });
}

}  // namespace

std::shared_ptr<Tween> TweenSystem::Maker::move(Transform& t, Vector3 to, float duration) {
    return finish(placement(t, kPosition, to, duration), &t);
}
std::shared_ptr<Tween> TweenSystem::Maker::moveLocal(Transform& t, Vector3 to, float duration) {
    return finish(placement(t, kLocalPosition, to, duration), &t);
}
// Built separately from placement because the anchored position is a Vector2 on a RectTransform.
std::shared_ptr<Tween> TweenSystem::Maker::moveAnchored(RectTransform& t, Vector2 to, float duration) {
    Ref<RectTransform> target(&t);
    auto from = std::make_shared<Vector2>();
    return finish(std::make_shared<Tween>(
                      duration,
                      [target, from] {
                          if (target) *from = target->anchoredPosition();
                      },
                      [target, from, to](float u) {
                          if (target) target->setAnchoredPosition(*from + (to - *from) * u);
                      }),
                  &t);
}

std::shared_ptr<Tween> TweenSystem::Maker::scale(Transform& t, Vector3 to, float duration) {
    return finish(placement(t, kScale, to, duration), &t);
}
std::shared_ptr<Tween> TweenSystem::Maker::rotate(Transform& t, Vector3 to, float duration) {
    return finish(placement(t, kRotation, to, duration), &t);
}

// Moves through the waypoints by distance travelled, so long and short segments pass at the same
// speed under a linear ease.
std::shared_ptr<Tween> TweenSystem::Maker::path(Transform& t, std::vector<Vector3> waypoints, float duration) {
    Ref<Transform> target(&t);
    auto points = std::make_shared<std::vector<Vector3>>();
    auto lengths = std::make_shared<std::vector<float>>();  // distance from the start to each point
    auto tween = std::make_shared<Tween>(
        duration,
        [target, points, lengths, waypoints] {
            if (!target) return;
            // The first point is where the transform stands at the start. Points at x = 0, 3 and 7
            // give lengths 0, 3 and 7.
            points->assign(1, target->position());
            points->insert(points->end(), waypoints.begin(), waypoints.end());
            lengths->assign(1, 0.0f);
            for (std::size_t i = 1; i < points->size(); ++i)
                lengths->push_back(lengths->back() + Vector3::distance((*points)[i - 1], (*points)[i]));
        },
        [target, points, lengths](float u) {
            // Without waypoints there is just the start point and no segment to follow.
            if (!target || points->size() < 2) return;
            const float total = lengths->back();
            // All points coincide, so there is no distance to divide up.
            if (total <= 0.0f) return target->setPosition(points->back());
            const float at = u * total;
            // seg is the index of a segment's end point, so it starts at 1. With lengths 0, 3, 7
            // and u = 0.5, at is 3.5, seg becomes 2 and f is 0.5 / 4 = 0.125. The search stops at
            // the last segment, which is extended when u passes 1.
            std::size_t seg = 1;
            while (seg + 1 < points->size() && (*lengths)[seg] < at) ++seg;
            const float a = (*lengths)[seg - 1], b = (*lengths)[seg];
            // Two equal neighbouring points make a segment of zero length; 1 avoids dividing by
            // zero.
            const float f = b > a ? (at - a) / (b - a) : 1.0f;
            target->setPosition(lerp((*points)[seg - 1], (*points)[seg], f));
        });
    // Replaces the default OutQuad to keep the speed even; callers can still set another ease on
    // the result.
    tween->setEase(Ease::Linear);
    return finish(tween, &t);
}

std::shared_ptr<Tween> TweenSystem::Maker::shake(Transform& t, float duration, Vector3 strength, int vibrato,
                                                 float randomness, int property) {
    // The offsets are drawn when the tween is made, from the engine's generator.
    Random& random = system_.engine().random();
    // vibrato is offsets per second: 0.5 seconds at 10 gives 5. At least one is made even for a
    // zero duration.
    const int count = std::max(1, static_cast<int>(std::lround(duration * static_cast<float>(std::max(1, vibrato)))));
    auto offsets = std::make_shared<std::vector<Vector3>>();
    float angle = random.range(0.0f, 360.0f);
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    for (int i = 0; i < count; ++i) {
        // With 5 offsets the strength runs 1, 0.8, 0.6, 0.4, 0.2.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        offsets->push_back(
            Vector3{std::cos(rad) * strength.x, std::sin(rad) * strength.y, random.range(-1.0f, 1.0f) * strength.z} *
            fade);
        // Each offset points roughly opposite to the one before. Randomness 0 swings along one
        // line, while 180 allows any direction.
        angle += 180.0f + random.range(-spread, spread);
    }
    // The closing zero offset brings the transform back to its captured value.
    offsets->push_back({});
    Ref<Transform> target(&t);
    auto from = std::make_shared<Vector3>();
    auto tween = std::make_shared<Tween>(
        duration,
        [target, from, property] {
            if (target) *from = read(*target, property);
        },
        [target, from, offsets, property](float u) {
            if (!target) return;
            // The clamp is needed because the list is indexed from u, and an overshooting ease
            // would leave its range.
            const float at = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(offsets->size() - 1);
            // Keeps i + 1 valid at u = 1: with 6 entries at is 5, i is held at 4 and f becomes 1,
            // which lands on the last entry.
            const std::size_t i = std::min(static_cast<std::size_t>(at), offsets->size() - 2);
            const float f = at - static_cast<float>(i);
            // Offsets are added to the captured value, not the current one, so they do not pile up
            // from step to step.
            write(*target, property, *from + lerp((*offsets)[i], (*offsets)[i + 1], f));
        });
    tween->setEase(Ease::Linear);
    return finish(tween, &t);
}

std::shared_ptr<Tween> TweenSystem::Maker::shakePosition(Transform& t, float duration, Vector3 strength, int vibrato,
                                                         float randomness) {
    return shake(t, duration, strength, vibrato, randomness, kLocalPosition);
}
std::shared_ptr<Tween> TweenSystem::Maker::shakeRotation(Transform& t, float duration, Vector3 strength, int vibrato,
                                                         float randomness) {
    // The strength is in degrees here, as it is added to Euler angles.
    return shake(t, duration, strength, vibrato, randomness, kRotation);
}
std::shared_ptr<Tween> TweenSystem::Maker::shakeScale(Transform& t, float duration, Vector3 strength, int vibrato,
                                                      float randomness) {
    return shake(t, duration, strength, vibrato, randomness, kScale);
}

// get and set are called without a check on target; the alive test added by finish makes
// Tween::seek stop before reaching them. Both must be non-empty, since calling an empty
// std::function throws.
std::shared_ptr<Tween> TweenSystem::Maker::value(Object& target, std::function<float()> get,
                                                 std::function<void(float)> set, float to, float duration) {
    auto from = std::make_shared<float>();
    return finish(
        std::make_shared<Tween>(
            duration, [get, from] { *from = get(); }, [set, from, to](float u) { set(*from + (to - *from) * u); }),
        &target);
}

std::shared_ptr<Tween> TweenSystem::Maker::vector(Object& target, std::function<Vector3()> get,
                                                  std::function<void(Vector3)> set, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return finish(std::make_shared<Tween>(
                      duration, [get, from] { *from = get(); }, [set, from, to](float u) { set(lerp(*from, to, u)); }),
                  &target);
}

std::shared_ptr<Tween> TweenSystem::Maker::color(Object& target, std::function<Color()> get,
                                                 std::function<void(Color)> set, Color to, float duration) {
    auto from = std::make_shared<Color>();
    return finish(std::make_shared<Tween>(
                      duration, [get, from] { *from = get(); }, [set, from, to](float u) { set(lerp(*from, to, u)); }),
                  &target);
}

// Reads the colour anew at each step, so changes made to red, green and blue meanwhile survive.
// Fading from alpha 1 to 0 gives 0.75 at u = 0.25.
std::shared_ptr<Tween> TweenSystem::Maker::fade(Object& target, std::function<Color()> get,
                                                std::function<void(Color)> set, float alpha, float duration) {
    auto from = std::make_shared<Color>();
    return finish(std::make_shared<Tween>(
                      duration, [get, from] { *from = get(); },
                      [get, set, from, alpha](float u) {
                          Color c = get();  // only the alpha is the tween's
                          c.a = from->a + (alpha - from->a) * u;
                          set(c);
                      }),
                  &target);
}

std::shared_ptr<Tween> TweenSystem::Maker::fraction(float duration, std::function<void(float)> apply) {
    // There is no start value to capture and no object to watch, so the key stays 0 and killTweens
    // cannot reach this tween through an object unless the caller sets a target.
    return finish(std::make_shared<Tween>(duration, nullptr, std::move(apply)), nullptr);
}

}  // namespace engine
