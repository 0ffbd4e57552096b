#pragma once
// AnimationSystem: advances the enabled animators and legacy clip players of an engine
// once per frame, by scaled time, after the components' updates and routines.
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public EngineService<AnimationSystem> {
public:
    explicit AnimationSystem(Engine& engine) : EngineService(engine) {}

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(Animation& player);
    void remove(Animation& player);

    void update() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> players_;
};

}  // namespace engine
