/*
 * Plays one clip at a time on the component's object. Clips are loaded on awake; play() shows the
 * first frame at once, and each advance() moves the time on, applies the curves and then sends the
 * events that were passed. The component adds itself to the engine's AnimationSystem while
 * enabled. An event may start or stop a clip in the middle of advance(), so playing_ is tested
 * again after each one.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"

namespace engine {

void Animation::awake() {
    auto load = [this](const std::string& path) -> std::shared_ptr<const AnimationClip> {
        auto c = Resources::load<AnimationClip>(path);
        if (!c) Log::error("animation of \"", name(), "\": no clip \"", path, "\"");
        return c;
    };
    for (const std::string& path : clips)
        if (auto c = load(path)) addClip(c);
    if (!clip.empty()) {
        default_ = load(clip);
        // A default clip that is also listed in `clips` is found by name and not added twice.
        if (default_ && !find(default_->name)) addClip(default_);
    }
}

void Animation::start() {
    if (playAutomatically && (default_ || !loaded_.empty())) play();
}

void Animation::onEnable() {
    if (gameObject() && gameObject()->engine()) AnimationSystem::of(*gameObject()->engine()).add(*this);
}

void Animation::onDisable() {
    if (gameObject() && gameObject()->engine())
        if (AnimationSystem* s = AnimationSystem::find(*gameObject()->engine())) s->remove(*this);
}

// The first clip added becomes the default if there is none yet.
void Animation::addClip(std::shared_ptr<const AnimationClip> c) {
    if (!c) return;
    if (!default_) default_ = c;
    loaded_.push_back(std::move(c));
}

// When two clips share a name, the one added first wins.
const AnimationClip* Animation::find(const std::string& n) const {
    for (const auto& c : loaded_)
        if (c->name == n) return c.get();
    return nullptr;
}

bool Animation::play(const std::string& n) {
    const AnimationClip* c = n.empty() ? default_.get() : find(n);
    if (!c) {
        Log::warning("animation of \"", name(), "\" has no clip \"", n, "\"");
        return false;
    }
    // A plain pointer: loaded_ or default_ keeps the clip alive.
    playing_ = c;
    time_ = 0;
    // Lets the next advance() include events at time 0, which its "later than before" test would
    // otherwise skip.
    fresh_ = true;
    if (gameObject()) ClipBinding::apply(*gameObject(), *c, 0);
    return true;
}

void Animation::stop() { playing_ = nullptr; }

void Animation::advance(float dt) {
    if (!playing_ || !gameObject()) return;
    const AnimationClip& c = *playing_;
    const float before = time_;
    time_ += dt;
    const bool ended = !c.loop && time_ >= c.length;
    // Looping time wraps, other clips hold their end: with length 2, time 4.5 shows 0.5 or 2.
    const float shown = c.loop && c.length > 0 ? std::fmod(time_, c.length) : std::min(time_, c.length);
    ClipBinding::apply(*gameObject(), c, shown);
    const bool fromStart = fresh_;
    fresh_ = false;
    // Events passed in this step, over as many loops as it covered.
    const float length = c.length > 0 ? c.length : 1.0f;
    const int first = c.loop ? static_cast<int>(std::floor(before / length)) : 0;
    const int last = c.loop ? static_cast<int>(std::floor(time_ / length)) : 0;
    // Each k is one pass through the clip. With length 2 and a step from 1.5 to 4.5, k runs from 0
    // to 2, and an event at 0.5 fires twice, for 2.5 and 4.5.
    for (int k = first; k <= last && playing_ == &c; ++k) {
        for (const AnimationEvent& e : c.events) {
            const float at = static_cast<float>(k) * length + std::min(e.time, length);
            if ((at > before || (fromStart && at >= before)) && at <= time_) ClipBinding::send(*gameObject(), e);
            if (playing_ != &c) break;  // an event played another clip
        }
    }
    if (ended && playing_ == &c) playing_ = nullptr;
}

void Animation::bind(TypeBuilder<Animation>& type) {
    type.field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically)
        .method("stop", &Animation::stop);
}

}  // namespace engine
