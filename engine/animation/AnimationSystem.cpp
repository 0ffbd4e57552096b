/*
 * Keeps one list of animators and one of legacy players, and once per update moves both on by the
 * same time step, animators first. Refs whose target is gone are dropped before each pass. Adding
 * twice has no effect, so nothing advances twice in a frame.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

namespace {

template <class T> void addOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end()) list.emplace_back(&item);
}

template <class T> void advanceAll(std::vector<Ref<T>>& list, float dt) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    // By index and from a copy: animation events may add or remove players.
    const std::vector<Ref<T>> now = list;
    // An entry destroyed or disabled earlier in this pass is still in the copy, hence both tests.
    for (const Ref<T>& r : now)
        if (T* item = r.get(); item && item->isActiveAndEnabled()) item->advance(dt);
}

}  // namespace

void AnimationSystem::add(Animator& a) { addOnce(animators_, a); }
void AnimationSystem::remove(Animator& a) { std::erase(animators_, Ref<Animator>(&a)); }
void AnimationSystem::add(Animation& p) { addOnce(players_, p); }
void AnimationSystem::remove(Animation& p) { std::erase(players_, Ref<Animation>(&p)); }

void AnimationSystem::update() {
    const float dt = static_cast<float>(engine().time().deltaTime);
    advanceAll(animators_, dt);
    advanceAll(players_, dt);
}

}  // namespace engine
