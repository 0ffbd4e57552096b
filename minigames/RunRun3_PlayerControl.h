#pragma once
// RunRun3.PlayerControl: the runner's player on the avatar template "PlayerBody/<code>". It
// runs right by itself, jumps twice before landing and stomps what it lands on, attacks with
// its companion "ElfMove", blocks, is pushed back and loses a heart when a monster's attack,
// a trap or a falling rock reaches it, and dies at no hearts; it carries the power-ups and
// starts the death sequence. In the village the same template becomes a village avatar.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "engine/physics/ContactListener2D.h"
#include "minigames/RunnerPlayer.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Rigidbody2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class PlayerControl : public engine::Component, public engine::ContactListener2D, public RunnerPlayer {
public:
    static void bind(engine::TypeBuilder<PlayerControl>& type);

    enum class PlayerStatus { idle = 0, Run = 1, GetHit = 2, Def = 3 };

    engine::Ref<engine::Rigidbody2D> rig;
    engine::Ref<engine::Animator> animator;
    float UpForce = 0;
    float WalkSpeed = 3;
    float MaxSpeed = 0;
    float AddSpeed = 0;
    engine::Vector2 HitForce;
    engine::Vector2 UPHitForce;
    float NowSpeed = 0;
    engine::Ref<engine::GameObject> HitEffect;
    engine::Ref<engine::GameObject> GetHitEffect;
    float HitSpeed = 0;
    float HitBackSpeed = 0;
    PlayerStatus GetStatus = PlayerStatus::idle;
    int NowHP = 6;
    bool Dead = false;
    engine::Color GetHitColor = engine::Color::red();
    engine::Ref<engine::GameObject> Nuru;
    engine::Vector3 NuruEulaAngel;
    engine::Vector3 NuruPos;
    engine::Vector3 o_playerPos;
    float GetHitColdTime = 0.5f;
    int JumpCount = 0;
    int FruitBull = 0;
    bool FruitDefTime = false;
    bool BananaFireTime = false;
    float BananaInsTime = 0;
    std::array<engine::Ref<engine::GameObject>, 4> FruitDefObj;
    float GizX = 0.37f;
    float GizDis = 1.31f;
    float GizDisRe = 0.23f;
    bool OnGround = false;
    int KillMonster = 0;
    engine::Ref<engine::AudioSource> RunSound;
    bool m_atk = false;
    bool m_jump = false;
    engine::Color oldColor{0.5f, 0.5f, 0.5f, 1};
    bool PlayOver = true;

    // A touch press: 1 attack, 0 jump.
    void ConTrol(int i);
    // The keyboard controls of development: Z jump, X attack, C held block.
    void ConTrol();
    // The touch block (both controls held), evaluated once per frame on the phones.
    void DefCheck();
    // A monster's attack reaches the player; every hit costs one heart.
    void GetAtk(int Dmg) override;
    bool isDead() const override { return Dead; }
    bool isBlocking() const override { return blocking(); }
    int killCount() const override { return KillMonster; }
    void addKill() override { KillMonster += 1; }
    // The companion's attack lands: the monsters right ahead are struck.
    void HitCheck();
    void GetHitChangeColor();
    void AtkDown() { m_atk = true; }
    void ATkUp() { m_atk = false; }
    void JumpDown() { m_jump = true; }
    void JumpUP() { m_jump = false; }

    // Power-ups.
    void DeadReSetting();
    void FruitDefPro();
    void BananaFire();
    // The death sequence, from the player's death state.
    void PlayNuruAni();

    void onCollisionEnter2D(const engine::Collision2D& c) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void groundProbe();
    void moveForward();
    void recover();
    void block(bool blocking);
    void jump(bool consultAttack);
    void attack();
    bool blocking() const { return GetStatus == PlayerStatus::Def; }
    // A monster's attack or a trap: the push back and, when a heart is left, its loss.
    bool hurt(float grace, bool useGrace);
    void die();
    void strike(engine::GameObject& monster);
    void collect(engine::GameObject& pickup);
    void bindTouch();
    engine::Routine tint();
    engine::Routine powerTimer(bool PlayerControl::*flag);
    engine::Routine deathSequence();

    engine::RoutineHandle defTimer_;
    engine::RoutineHandle fireTimer_;
};

}  // namespace RunRun3
