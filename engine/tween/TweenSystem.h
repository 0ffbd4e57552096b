#pragma once
// TweenSystem: the engine's one tween facility. It advances every tween once per frame
// (after the components' updates and routines) by scaled seconds, or by unscaled ones for
// tweens marked so, and offers the usual tweens of objects:
//
//   auto& tweens = TweenSystem::of(engine);             // or TweenSystem::current()
//   tweens.move(*coin->transform(), target, 0.3f)->setEase(Ease::OutSine).onComplete([...] { ... });
//   auto seq = tweens.sequence();
//   seq->append(tweens.make().moveLocal(*t, up, 0.2f)).append(tweens.make().scale(*t, {0, 0, 0}, 0.3f));
//
// A tween of an object stops by itself once the object is destroyed; killTweens(object)
// stops them at once. Tweens made through make() are not started: they are for sequences.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

class RectTransform;
class Transform;

class TweenSystem : public EngineService<TweenSystem> {
public:
    explicit TweenSystem(Engine& engine);

    // Builds tweens of objects; started ones belong to the system, others to a sequence.
    class Maker {
    public:
        Maker(TweenSystem& system, bool start) : system_(system), start_(start) {}

        std::shared_ptr<Tween> move(Transform& t, Vector3 to, float duration);              // world position
        std::shared_ptr<Tween> moveLocal(Transform& t, Vector3 to, float duration);         // local position
        std::shared_ptr<Tween> moveAnchored(RectTransform& t, Vector2 to, float duration);  // anchored position
        std::shared_ptr<Tween> scale(Transform& t, Vector3 to, float duration);             // local scale
        std::shared_ptr<Tween> rotate(Transform& t, Vector3 toEuler, float duration);       // local Euler degrees
        // Through the waypoints in order at an even speed, starting from where it is.
        std::shared_ptr<Tween> path(Transform& t, std::vector<Vector3> waypoints, float duration);
        // Random offsets from the starting position that die down to nothing; `vibrato` shakes
        // per second, `randomness` (0..180 degrees) how far each direction strays from the last.
        std::shared_ptr<Tween> shakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                             float randomness = 90.0f);
        std::shared_ptr<Tween> shakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                             float randomness = 90.0f);
        std::shared_ptr<Tween> shakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                          float randomness = 90.0f);
        // Values of any component: read with `get`, written with `set`.
        std::shared_ptr<Tween> value(Object& target, std::function<float()> get, std::function<void(float)> set,
                                     float to, float duration);
        std::shared_ptr<Tween> vector(Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                                      Vector3 to, float duration);
        std::shared_ptr<Tween> color(Object& target, std::function<Color()> get, std::function<void(Color)> set,
                                     Color to, float duration);
        std::shared_ptr<Tween> fade(Object& target, std::function<Color()> get, std::function<void(Color)> set,
                                    float alpha, float duration);
        // A bare tween on no object: `apply` gets the eased fraction.
        std::shared_ptr<Tween> fraction(float duration, std::function<void(float)> apply);

    private:
        std::shared_ptr<Tween> finish(std::shared_ptr<Tween> t, Object* target);
        std::shared_ptr<Tween> shake(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                     int property);
        TweenSystem& system_;
        bool start_;
    };

    Maker make() { return Maker(*this, false); }
    Maker started() { return Maker(*this, true); }

    // Shortcuts for started tweens.
    std::shared_ptr<Tween> move(Transform& t, Vector3 to, float duration) { return started().move(t, to, duration); }
    std::shared_ptr<Tween> moveLocal(Transform& t, Vector3 to, float duration) {
        return started().moveLocal(t, to, duration);
    }
    std::shared_ptr<Tween> moveAnchored(RectTransform& t, Vector2 to, float duration) {
        return started().moveAnchored(t, to, duration);
    }
    std::shared_ptr<Tween> scale(Transform& t, Vector3 to, float duration) { return started().scale(t, to, duration); }
    std::shared_ptr<Tween> rotate(Transform& t, Vector3 to, float duration) {
        return started().rotate(t, to, duration);
    }
    std::shared_ptr<Sequence> sequence() { return tweens_.sequence(); }

    int killTweens(const Object& target, bool complete = false);
    bool isTweening(const Object& target) const;
    Tweens& tweens() { return tweens_; }

    static std::uint64_t keyOf(const Object& target);

    void update() override;

private:
    Tweens tweens_;
};

}  // namespace engine
