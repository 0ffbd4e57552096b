#pragma once
// RainrainPro: a water tool's creature. Its child floats left and right above the field, rests
// now and then, plays its rain, water and cloud effects and labels the reservoir left.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class RainrainPro : public engine::Component {
public:
    static void bind(engine::TypeBuilder<RainrainPro>& type);

    engine::Ref<engine::GameObject> rainrain;
    engine::Ref<engine::SpriteRenderer> Rainrain_sprr;
    // Local target of the child; zero means none.
    engine::Vector3 NextPos;
    bool isMoving = false;
    float RestTime = 0;
    float speed = 0;
    float Hight = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> RainEffect;
    engine::Ref<engine::ParticleSystem> WaterEffect;
    engine::Ref<engine::ParticleSystem> CloudEffect;
    engine::Ref<engine::Text> LastWater;
    engine::Ref<engine::Camera> GetCamera;

    void ShowInfoUI();
    void PlayEffect();
    void playWaterEffect();
    void PlayCloudEffect();

protected:
    void start() override;
    void update() override;

private:
    void newTarget();
};
