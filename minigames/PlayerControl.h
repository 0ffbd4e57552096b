#pragma once
// PlayerControl: the first runner's player. It stays near its start x while the treadmill
// road slides under it: it runs, jumps (one jump left whenever the ground ray reaches the
// floor), slides under overhangs, bounces off trees and is pushed back by walls. It dies by
// falling into a pit or by being pushed off the left edge; each death rebuilds the road
// and ends the run. A rock starts a super run: double road speed, a float above the road,
// breakable rocks smashed and collectibles pulled in.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class Animator;
class CapsuleCollider2D;
class GameObject;
class Rigidbody2D;
class Tween;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun {
class MapCreater;
}

class PlayerControl : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<PlayerControl>& type);

    enum class DieMode { Alive = 0, Fall = 1, TooLate = 2 };

    // Left of this x the player has been pushed off.
    static constexpr float kPushedOffX = -10.67f;

    float Speed = 0;
    float JumpForce = 0;
    engine::Vector3 O_pos;
    engine::Vector3 o_Size;
    engine::Ref<engine::CapsuleCollider2D> collider2DBig;
    engine::Ref<engine::CapsuleCollider2D> collider2DSmall;
    float Floordis = 0;
    bool OntheFloor = false;
    engine::Ref<engine::GameObject> ElfMove;
    engine::Vector3 O_elfPos{2.61f, 4.65f, 0};
    engine::Vector3 Up_ElfPos{0, 4.7f, 0};
    bool Dead = false;
    bool Runing = false;
    engine::Ref<engine::GameObject> JumpEffect;
    engine::Ref<engine::GameObject> JumpDownEffect;
    engine::Ref<engine::GameObject> RockBreak;
    bool OnSuperRunTime = false;
    engine::RoutineHandle INRUNTIME;
    engine::Ref<RunRun::MapCreater> GetCreater;
    DieMode GetDieMode = DieMode::Alive;
    int JumpCount = 0;
    float TreeJumpColdTime = 0;
    bool mobileSlideBut = false;
    float Ray1Long = 0;
    float ShakeTime = 0;
    float ShakeStr = 0;
    float SizeColdTime = 0;

    // The scene's jump and slide buttons.
    void mobile_JumpDown();
    void mobile_SlideDown() { mobileSlideBut = true; }
    void mobile_SlideUp() { mobileSlideBut = false; }

    // One frame's catch-up push, then its run step.
    void AddSpeed();
    void Jump();
    // One physics step's wall push and push-off check.
    void RayCheck();

protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override { RayCheck(); }
    void onTriggerStay2D(engine::Collider2D& other) override;

private:
    void jumpUp();
    // The jump of the key and of the button: false when no jump was left.
    bool jumpKey(bool onFloor);
    void superRunStep();
    void standShape(bool sliding);
    void moveElf(engine::Vector3 to, float seconds);
    void dieTooLate();
    void dieFall(engine::Vector3 at);
    engine::Routine tooLateSequence();
    engine::Routine fallSequence(engine::Vector3 at);
    engine::Routine restartSequence();
    engine::Routine SuperTimeEnd();
    void BreakFreeze();
    void shake();
    void smash(engine::GameObject& rock);
    engine::Rigidbody2D* body() const;
    engine::Animator* animator() const;

    std::shared_ptr<engine::Tween> shake_;
};
