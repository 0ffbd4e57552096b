#pragma once
// Egg10: the winter event's mummy. It slides in from the screen edge under "main_canvas", stays
// a while and slides out; a tap may pay 10 beans from the mummy budget (every tap tries again
// while it is on screen). It is removed 8 s after it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
template <class T> class TypeBuilder;
}  // namespace engine

class Egg10 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Egg10>& type);

    static constexpr float kLifeSeconds = 8;
    static constexpr std::int32_t kBeans = 10;

    engine::Vector3 HidePos;
    engine::Vector3 ShowPos;
    engine::Vector3 o_pos;
    engine::Vector3 o_ShowPos;
    float X_add = 0;
    bool Hide = false;
    float HideSpeed = 3;
    float ShowSpeed = 3;
    float NextShowTime = 0;
    float stayTime = 0;
    float AddStayTime = 3;
    engine::Ref<engine::GameObject> InsCoin;
    engine::Ref<engine::ParticleSystem> Particle;

    void OnClick();
    void PosAndSizeCheck();
    void StayTime();
    void Egg10ShowPro();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine AudioPlay();
};
