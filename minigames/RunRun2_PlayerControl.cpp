/*
 * Moves the player and passes damage both ways between it and its enemies. Each frame update runs
 * movement, input, knock-back and weapon expiry in that order, and they cooperate through
 * GetStatus and NowSpeed: one status at a time decides which of them moves the player. Contacts
 * and sound waves go through hurt, which sets the knock-back speed that GetHit then works off.
 * Weapons go the other way: pickUp arms one, ConTrol fires an animation trigger, and the strike
 * methods pose the weapon and hit the enemies in a box.
 */
#include "minigames/RunRun2_PlayerControl.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "minigames/RunRun2_AtkItemMove.h"
#include "minigames/RunRun3_EnemyHp.h"

namespace RunRun2 {

namespace {

// Does nothing without a template. The copy is activated explicitly, so an inactive template still
// shows, and it is scheduled for removal here, so callers keep no pointer to it.
void show(engine::GameObject* templ, engine::Vector3 at, double seconds, engine::Transform* parent = nullptr) {
    if (!templ) return;
    engine::GameObject* shown = engine::instantiate(*templ, at, engine::Quaternion::identity(), parent);
    if (!shown) return;
    shown->setActive(true);
    engine::destroy(shown, seconds);
}

std::uint32_t enemies() { return engine::PhysicsSystem2D::current()->layerMask({"Enemy"}); }

struct Pose {
    engine::Vector3 scale, position;
    float rotation;
};
// Poses are local to the weapon's parent, so a weapon keeps following the player between strike
// frames.
void pose(engine::GameObject* weapon, const Pose& p) {
    if (!weapon) return;
    engine::Transform* t = weapon->transform();
    t->setLocalScale(p.scale);
    t->setLocalPosition(p.position);
    t->setLocalEulerAngles({0, 0, p.rotation});
}

// A negative x scale mirrors the weapon. The angles of the two fists are nearly equal despite
// their signs: 277.02 is the same turn as -82.98, about one degree from -84.085. The big fists are
// about 3.2 times the small ones (150.17 / 46.73).
constexpr Pose kFistBigL{{-150.1668f, 150.1668f, 0}, {-18, 380, 0}, -84.085f};
constexpr Pose kFistBigR{{-150.1668f, 150.1668f, 0}, {-53, 390, 0}, 277.02f};
constexpr Pose kFistSmallL{{-46.73028f, 46.73028f, 0}, {-26, 103, 0}, -78.223f};
constexpr Pose kFistSmallR{{-46.73028f, 46.73028f, 0}, {-14, 111, 0}, 277.02f};
constexpr Pose kKnifeBig{{-217.531f, 217.531f, 217.531f}, {70, 744, 0}, -6.014f};
constexpr Pose kKnifeSmall{{-50.98511f, 50.98511f, 50.98511f}, {116, 110, 0}, -77.107f};

// The enemy's hit points, when it has them.
int* hitPoints(engine::GameObject& enemy) {
    // The pointer reaches into the enemy's component, so use it at once and don't store it. Null
    // means the enemy can be pushed but has no hit points to lose.
    RunRun3::EnemyHp* hp = enemy.getComponent<RunRun3::EnemyHp>();
    return hp ? &hp->hp : nullptr;
}

}  // namespace

void PlayerControl::awake() {
    // The child's world rotation is kept here so that update can put it back each frame.
    if (engine::Transform* elf = transform()->find("ElfMove")) Nuru = elf->gameObject();
    if (Nuru) NuruEulaAngel = Nuru->transform()->eulerAngles();
}

engine::Rigidbody2D* PlayerControl::body() const { return getComponent<engine::Rigidbody2D>(); }
engine::Animator* PlayerControl::animator() const { return getComponent<engine::Animator>(); }

void PlayerControl::update() {
    // Runs before the early return, so the child stays upright even when the dead player's body
    // topples.
    if (Nuru) Nuru->transform()->setEulerAngles(NuruEulaAngel);
    if (Dead || GetStatus == PlayerStatus::idle) {
        NowSpeed = 0;
        if (engine::Animator* a = animator()) a->setFloat("NowSpeed", 0);
        return;
    }
    ForwordJudge();
    ConTrol();
    if (engine::Animator* a = animator()) a->setFloat("NowSpeed", NowSpeed);
    GetHit();
    AtkModeJudge();
}

void PlayerControl::ForwordJudge() {
    // In these two states GetHit and the blocking part of ConTrol move the player themselves;
    // moving it here too would apply NowSpeed twice. The jump refill at the end is skipped as
    // well, so a jump used up just before a block or a hit comes back only after it.
    if (GetStatus == PlayerStatus::GetHit || GetStatus == PlayerStatus::Def) return;
    engine::PhysicsSystem2D& physics = *engine::PhysicsSystem2D::current();
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Vector3 p = transform()->position();
    const bool sprint = engine::Input::getKey(engine::KeyCode::X);
    if (engine::RaycastHit2DInfo touching = physics.raycast({p.x, p.y}, {1, 0}, 1, enemies())) {
        // The player pushes the enemy it runs into and slows down.
        if (NowSpeed > 0) NowSpeed = std::max(NowSpeed - AddSpeed * dt, 0.0f);
        // The enemy moves by the same NowSpeed * dt as the player below, so the gap between them
        // stays the same while pushing.
        engine::Transform* enemy = touching.collider->transform();
        enemy->setPosition(enemy->position() + engine::Vector3{NowSpeed * dt, 0, 0});
    } else if (!sprint) {
        if (NowSpeed < WalkSpeed) NowSpeed += AddSpeed * dt;
        if (NowSpeed > WalkSpeed) NowSpeed -= AddSpeed * dt;
    } else if (NowSpeed < MaxSpeed) {
        // A sprint starts with a jump to speed 7, but not with an enemy within 2.5, the reach of
        // the bare-handed punch. That punch zeroes NowSpeed, and without this test holding X would
        // launch the player straight into the enemy it just hit. The cap comes last, so a MaxSpeed
        // below 7 still wins.
        if (NowSpeed < 7 && !physics.raycast({p.x, p.y}, {1, 0}, 2.5f, enemies())) NowSpeed = 7;
        NowSpeed = std::min(NowSpeed + AddSpeed * dt, MaxSpeed);
    }
    p.x += NowSpeed * dt;
    transform()->setPosition(p);
    // The ray starts at the player's own position and can report its own collider, hence the name
    // test. Anything else within 1.5 below gives back one jump; the count is set, not added, so
    // jumps don't pile up.
    for (const engine::RaycastHit2DInfo& hit : physics.raycastAll({p.x, p.y}, {0, -1}, 1.5f))
        if (hit.collider->gameObject()->name() != "Player") JumpCount = 1;
}

void PlayerControl::ConTrol() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Animator* a = animator();
    if (engine::Input::getKeyDown(engine::KeyCode::Z) && JumpCount > 0) {
        --JumpCount;
        if (engine::Rigidbody2D* rb = body()) {
            // Clearing the vertical speed first makes the jump equally strong whether the player
            // is rising or falling.
            rb->setVelocity({rb->velocity().x, 0});
            rb->addForce({0, UpForce});
        }
    }
    if (engine::Input::getKeyDown(engine::KeyCode::X)) {
        // Bare hands act at the key press: 1 damage to the first enemy within 2.5, and no punch at
        // all if there is none. Armed modes just start the animation, whose strike frame deals the
        // damage later.
        if (AtkMode == PlayerAtkMode::None) {
            const engine::Vector3 p = transform()->position();
            if (engine::RaycastHit2DInfo hit =
                    engine::PhysicsSystem2D::current()->raycast({p.x, p.y}, {1, 0}, 2.5f, enemies())) {
                engine::GameObject* enemy = hit.collider->gameObject();
                if (engine::Rigidbody2D* rb = hit.collider->attachedRigidbody())
                    rb->addForce({HitForce_BIGKingh, HitForce_BIGKingh});
                if (int* hp = hitPoints(*enemy)) *hp -= 1;
                show(HitEffect.get(), enemy->transform()->position(), 3);
                punchTrigger();
                NowSpeed = 0;
            }
        } else if (AtkMode == PlayerAtkMode::Gun) {
            if (a) a->setTrigger("Punch1");
        } else {
            punchTrigger();
        }
    }
    // Cleared before the returns below, so the block pose ends by itself in each frame that
    // doesn't set it again.
    if (a) a->setBool("DEF", false);
    // Block can't cancel a knock-back. Jump and punch are handled above this line and still work
    // during one.
    if (GetStatus == PlayerStatus::GetHit) return;
    if (!engine::Input::getKey(engine::KeyCode::C)) {
        GetStatus = PlayerStatus::Run;
        return;
    }
    GetStatus = PlayerStatus::Def;
    // Blocking brakes towards zero from either direction at twice AddSpeed. With AddSpeed 5, a
    // speed of 3 is gone in about 0.3 s.
    if (NowSpeed > 0) NowSpeed -= 2 * AddSpeed * dt;
    if (NowSpeed < 0) NowSpeed += 2 * AddSpeed * dt;
    transform()->setPosition(transform()->position() + engine::Vector3{NowSpeed * dt, 0, 0});
    if (a) a->setBool("DEF", true);
}

void PlayerControl::punchTrigger() {
    // PunchLR starts at 0, so the triggers go Punch1, Punch2, Punch1 and so on. The flip happens
    // even without an animator.
    if (engine::Animator* a = animator()) a->setTrigger(PunchLR == 1 ? "Punch2" : "Punch1");
    PunchLR = PunchLR == 1 ? 0 : 1;
}

void PlayerControl::GetHit() {
    if (GetStatus != PlayerStatus::GetHit) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    transform()->setPosition(transform()->position() + engine::Vector3{NowSpeed * dt, 0, 0});
    // HitBackSpeed pulls the speed back up until it passes zero. For example, -4 with a
    // HitBackSpeed of 8 takes about half a second, and only then does the player run again.
    NowSpeed += HitBackSpeed * dt;
    if (NowSpeed > 0) GetStatus = PlayerStatus::Run;
}

void PlayerControl::AtkModeJudge() {
    // Once the time has passed this holds on every later frame, so StatusReSet runs repeatedly
    // while unarmed and must stay harmless to repeat.
    if (engine::Time::time() > ChangeATKModeTime) StatusReSet();
}

void PlayerControl::StatusReSet() {
    AtkMode = PlayerAtkMode::None;
    if (engine::Animator* a = animator()) {
        a->setBool("Gun", false);
        a->setBool("BigKnight", false);
    }
    for (engine::GameObject* weapon : {BigPunchL.get(), BigPunchR.get(), BigKnife.get(), Gun.get()})
        if (weapon) weapon->setActive(false);
}

void PlayerControl::pickUp(engine::GameObject& pickup) {
    struct Row {
        const char* name;
        PlayerAtkMode mode;
        float seconds;
    };
    // Names must match exactly; objects with other names are left alone, which matters because
    // every trigger not tagged EnemyAtk ends up here.
    static constexpr std::array<Row, 3> kRows = {{{"BigPunch", PlayerAtkMode::BigPunch, 60},
                                                  {"BigKnife", PlayerAtkMode::BigKnife, 20},
                                                  {"Gun", PlayerAtkMode::Gun, 99999}}};
    for (const Row& row : kRows) {
        if (pickup.name() != row.name) continue;
        // Must come before the new mode is set, since it clears AtkMode and hides every weapon. It
        // also puts away the weapon held so far.
        StatusReSet();
        AtkMode = row.mode;
        // A new pickup replaces the remaining time instead of adding to it: a BigKnife taken at 12
        // s ends at 32 s, whatever was held before.
        ChangeATKModeTime = static_cast<float>(engine::Time::time()) + row.seconds;
        engine::Animator* a = animator();
        if (row.mode == PlayerAtkMode::BigPunch) {
            if (BigPunchL) BigPunchL->setActive(true);
            if (BigPunchR) BigPunchR->setActive(true);
        } else if (row.mode == PlayerAtkMode::BigKnife) {
            if (BigKnife) BigKnife->setActive(true);
            if (a) a->setBool("BigKnight", true);
        } else {
            if (Gun) Gun->setActive(true);
            if (a) a->setBool("Gun", true);
        }
        engine::destroy(&pickup);
        return;
    }
}

void PlayerControl::hurt(int damage) {
    // A block costs no hit points and shows no number, but still pushes the player with half of
    // HitSpeed.
    if (GetStatus == PlayerStatus::Def) {
        NowSpeed += HitSpeed * 0.5f;
        return;
    }
    GetStatus = PlayerStatus::GetHit;
    // Forward speed is dropped, while backward speed adds up. With HitSpeed -4, a hit at speed 5
    // gives -4, and a second one at -3 gives -7.
    NowSpeed = NowSpeed > 0 ? HitSpeed : NowSpeed + HitSpeed;
    NowHP -= damage;
    if (engine::GameObject* templ = DMG_UI.get()) {
        if (engine::GameObject* number = engine::instantiate(*templ)) {
            number->setActive(true);
            if (engine::Text* text = number->getComponentInChildren<engine::Text>(true))
                text->text = "-" + std::to_string(damage);
        }
    }
    engine::Animator* a = animator();
    if (NowHP <= 0) {
        Dead = true;
        if (a) a->setTrigger("Dead");
        // With no constraints left the body is free to rotate and fall over.
        if (engine::Rigidbody2D* rb = body()) rb->setConstraints(engine::kFreezeNone);
    } else if (a) {
        a->setTrigger("GetHit");
    }
}

// Uses the same path as projectiles, so a block stops a sound wave's damage too.
void PlayerControl::GetSoundAtk(int Dmg) { hurt(Dmg); }

void PlayerControl::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* g = other.gameObject();
    // A shot already marked for destruction is ignored, so one that touches the player twice
    // counts once.
    if (!g || g->isBeingDestroyed()) return;
    if (g->compareTag("EnemyAtk")) {
        const AtkItemMove* shot = g->getComponent<AtkItemMove>();
        // A tagged object without AtkItemMove does 0 damage but still knocks the player back.
        hurt(shot ? shot->DMG : 0);
        engine::destroy(g);
        return;
    }
    pickUp(*g);
}

void PlayerControl::onCollisionEnter2D(const engine::Collision2D& c) {
    engine::GameObject* g = c.other ? c.other->gameObject() : nullptr;
    if (!g || g->isBeingDestroyed() || !g->compareTag("EnemyAtk")) return;
    const bool blocking = GetStatus == PlayerStatus::Def;
    const AtkItemMove* shot = g->getComponent<AtkItemMove>();
    hurt(shot ? shot->DMG : 0);
    // A blocked solid shot stays in the scene and can bounce off, whereas a trigger shot is used
    // up even when blocked.
    if (!blocking) engine::destroy(g);
}

void PlayerControl::strike(engine::Vector2 centre, engine::Vector2 size, float force, int damage) {
    const engine::Vector3 p = transform()->position();
    for (engine::Collider2D* c :
         engine::PhysicsSystem2D::current()->overlapBoxAll({p.x + centre.x, p.y + centre.y}, size, 0, enemies())) {
        engine::Rigidbody2D* rb = c->attachedRigidbody();
        // Enemies without a rigid body are passed over entirely, damage included. Those with a
        // body but no hit points are pushed without a hit effect.
        if (!rb) continue;
        rb->addForce({force, force});
        if (int* hp = hitPoints(*c->gameObject())) {
            *hp -= damage;
            show(HitEffect.get(), c->transform()->position(), 3);
        }
    }
}

// RL picks the fist to enlarge. The strike does not depend on it: another value poses neither fist
// but still hits for 3.
void PlayerControl::BigPunchSet_Big(const std::string& RL) {
    if (RL == "L") pose(BigPunchL.get(), kFistBigL);
    if (RL == "R") pose(BigPunchR.get(), kFistBigR);
    strike({3.36f, 0.03f}, {3.19f, 1.88f}, HitForce, 3);
}

void PlayerControl::BigPunchSet_Small() {
    pose(BigPunchL.get(), kFistSmallL);
    pose(BigPunchR.get(), kFistSmallR);
}

void PlayerControl::BigknightSet_Big() {
    pose(BigKnife.get(), kKnifeBig);
    strike({4.58f, -0.41f}, {6.67f, 3.06f}, HitForce_BIGKingh, 4);
}

void PlayerControl::BigknightSet_Small() { pose(BigKnife.get(), kKnifeSmall); }

void PlayerControl::InsThunderEffect() {
    // Parented to the player so the flash moves along with it for its 2 s; the damage below is
    // dealt once, at this moment.
    show(ThunderEffect.get(), transform()->position() + engine::Vector3{6.87f, 0.25f, 0}, 2, transform());
    strike({4.91f, 0.07f}, {12.57f, 2.74f}, HitForce_BIGKingh, 10);
}

// The strike methods are registered by name because nothing in this class calls them. NowSpeed,
// AtkMode and JumpCount are not registered and start from their defaults.
void PlayerControl::bind(engine::TypeBuilder<PlayerControl>& type) {
    type.field("UpForce", &PlayerControl::UpForce)
        .field("WalkSpeed", &PlayerControl::WalkSpeed)
        .field("MaxSpeed", &PlayerControl::MaxSpeed)
        .field("AddSpeed", &PlayerControl::AddSpeed)
        .field("HitForce", &PlayerControl::HitForce)
        .field("HitForce_BIGKingh", &PlayerControl::HitForce_BIGKingh)
        .field("HitEffect", &PlayerControl::HitEffect)
        .field("ThunderEffect", &PlayerControl::ThunderEffect)
        .field("HitSpeed", &PlayerControl::HitSpeed)
        .field("HitBackSpeed", &PlayerControl::HitBackSpeed)
        .field("GetStatus", &PlayerControl::GetStatus)
        .field("BigPunchL", &PlayerControl::BigPunchL)
        .field("BigPunchR", &PlayerControl::BigPunchR)
        .field("BigKnife", &PlayerControl::BigKnife)
        .field("Gun", &PlayerControl::Gun)
        .field("NowHP", &PlayerControl::NowHP)
        .field("DMG_UI", &PlayerControl::DMG_UI)
        .method("BigPunchSet_Big", &PlayerControl::BigPunchSet_Big)
        .method("BigPunchSet_Small", &PlayerControl::BigPunchSet_Small)
        .method("BigknightSet_Big", &PlayerControl::BigknightSet_Big)
        .method("BigknightSet_Small", &PlayerControl::BigknightSet_Small)
        .method("InsThunderEffect", &PlayerControl::InsThunderEffect)
        .method("GetSoundAtk", &PlayerControl::GetSoundAtk);
}

}  // namespace RunRun2
