#pragma once
// mumu_1: the fertiliser tool's creature. It wanders over a 4 × 4 grid of points (the children
// of "MovePos", numbered 1..16 in rows of 4), speeds up, slows down and rests, draws in front of
// the rows below it, and labels the reservoir left.
#include <vector>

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

class MumuBugFix;

class mumu_1 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<mumu_1>& type);

    std::vector<engine::Ref<engine::GameObject>> Pos;
    engine::Ref<engine::GameObject> NowPos;
    engine::Ref<engine::GameObject> NextTrans;
    // The point walked to; the zero vector means none.
    engine::Vector3 Next_Pos;
    float speed = 0;
    bool isResting = false;
    float RestTime = 0;
    bool posMove = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> MuckEffect;
    engine::Ref<engine::Text> LastMuck;
    engine::Ref<engine::Camera> GetCamera;
    engine::Ref<MumuBugFix> GetMumuBugFix;

    void ShowInfoUI();
    void MuckEffectPlay();

    // The grid index reached by `step` from `index`, or -1 when that step is not allowed.
    static int stepTarget(int index, int step);
    // The sprite order at grid point n (1..16): 71 + 10 × (row − column).
    static int orderAt(int pointNumber);

protected:
    void start() override;
    void update() override;

private:
    engine::Transform* walker() const;
    int indexOf(const engine::GameObject* point) const;
    void walk();
    void rest();
    void drawingOrder();
    void label();
};
