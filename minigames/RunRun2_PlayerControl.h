#pragma once
// RunRun2.PlayerControl: the second runner's player. It walks right on its own, sprints,
// jumps, blocks and punches; three timed weapons (big fists, a big knife, a lightning gun)
// strike every enemy in a box in front of it. Enemy projectiles and sound waves take its
// 100 hit points with a knock-back and a rising damage number; at 0 it falls and stays
// down, while later hits still count.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class PlayerControl : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<PlayerControl>& type);

    enum class PlayerStatus { idle = 0, Run = 1, GetHit = 2, Def = 3 };
    enum class PlayerAtkMode { None = 0, BigPunch = 1, BigKnife = 2, Gun = 3 };

    float UpForce = 0;
    float WalkSpeed = 3;
    float MaxSpeed = 0;
    float AddSpeed = 0;
    float NowSpeed = 0;
    float HitForce = 0;
    float HitForce_BIGKingh = 0;
    engine::Ref<engine::GameObject> HitEffect;
    engine::Ref<engine::GameObject> ThunderEffect;
    float HitSpeed = 0;
    float HitBackSpeed = 0;
    int PunchLR = 0;
    PlayerStatus GetStatus = PlayerStatus::idle;
    PlayerAtkMode AtkMode = PlayerAtkMode::None;
    float ChangeATKModeTime = 0;
    engine::Ref<engine::GameObject> BigPunchL;
    engine::Ref<engine::GameObject> BigPunchR;
    engine::Ref<engine::GameObject> BigKnife;
    engine::Ref<engine::GameObject> Gun;
    int NowHP = 100;
    bool Dead = false;
    engine::Ref<engine::GameObject> DMG_UI;
    int JumpCount = 0;
    engine::Ref<engine::GameObject> Nuru;
    engine::Vector3 NuruEulaAngel;

    // Strike frames of the attack animations.
    void BigPunchSet_Big(const std::string& RL);
    void BigPunchSet_Small();
    void BigknightSet_Big();
    void BigknightSet_Small();
    void InsThunderEffect();
    // A sound wave's hit.
    void GetSoundAtk(int Dmg);
    // Drops every weapon.
    void StatusReSet();

protected:
    void awake() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(const engine::Collision2D& c) override;

private:
    void ForwordJudge();
    void ConTrol();
    void GetHit();
    void AtkModeJudge();
    void punchTrigger();
    void hurt(int damage);
    // Damage and force on every enemy in a box placed from the player's position.
    void strike(engine::Vector2 centre, engine::Vector2 size, float force, int damage);
    void pickUp(engine::GameObject& pickup);
    engine::Rigidbody2D* body() const;
    engine::Animator* animator() const;
};

}  // namespace RunRun2
