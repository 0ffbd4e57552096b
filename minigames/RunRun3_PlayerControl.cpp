/*
 * Drives the runner: input, speed, jumps, blows, damage, pickups and the sequence that brings a
 * dead player back. Each update probes the ground, then moves the player according to GetStatus,
 * which switches between running, blocking and being knocked back. Keyboard and touch lead to the
 * same jump, attack and block code, and NowSpeed is the horizontal speed they share. Collisions
 * lower NowHP through hurt and end in die, after which Dead holds the player still until
 * deathSequence clears it. Pickups set flags that timers take back, and update reads those flags
 * to make orbiting fruit and falling bananas.
 */
#include "minigames/RunRun3_PlayerControl.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/tween/TweenWait.h"
#include "minigames/RunRun3_AssetsSave.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "minigames/FruitDef.h"
#include "platform/services/Services.h"
#include "social/InsYourPlayer.h"
#include "ui/SoundManager.h"

namespace RunRun3 {

namespace {

engine::Random& rng() { return engine::Engine::current()->random(); }

// Silent when the scene has no sound manager.
void sound(int clip) {
    if (SoundManager* s = SoundManager::m_soundmanager.get()) s->PlaySoundEffect(clip);
}
void soundBetween(int first, int last) {
    if (SoundManager* s = SoundManager::m_soundmanager.get()) s->PlaySoundEffectRandom(first, last);
}

// A copy of a registry template at `at`, removed after `seconds`; nullptr when the scene has no
// registry or the registry no such template. Templates are kept inactive; copies are shown.
engine::GameObject* effect(const std::string& name, engine::Vector3 at, double seconds) {
    AssetsSave* registry = AssetsSave::m_AssetsSave.get();
    engine::GameObject* copy = registry ? registry->InsObj(name) : nullptr;
    if (!copy) return nullptr;
    copy->transform()->setPosition(at);
    copy->setActive(true);
    engine::destroy(copy, seconds);
    return copy;
}

// The object that moves under physics for a collider: its body's, else its own.
engine::GameObject* bodyObject(engine::Collider2D& c) {
    engine::Rigidbody2D* body = c.attachedRigidbody();
    return body ? body->gameObject() : c.gameObject();
}

// Runs `method` of the components of the scene object `name` that have it (the scene's
// services are found by their object names).
void tell(const char* name, const char* method) {
    if (engine::GameObject* g = engine::GameObject::find(name)) engine::sendMessage(*g, method);
}

bool onPhone() {
    const platform::PlatformKind kind = platform::Services::current().device.platformKind();
    return kind == platform::PlatformKind::Android || kind == platform::PlatformKind::IPhone;
}

// Asked by the touch path, ConTrol(int), so button presses during a pause neither jump nor attack.
bool timeStopped() { return engine::Time::timeScale() == 0; }

}  // namespace

void PlayerControl::onEnable() {
    engine::Engine* e = engine::Engine::current();
    if (!e || e->scenes().activeSceneName() != "NuTribe") return;
    // In the village the template is an avatar: the village's own component takes over.
    InsYourPlayer::makeAvatar(*gameObject());
}

// Caches what the later frames need and records the elf's angles and local position and the
// player's starting point, which deathSequence returns them to. In the village it leaves
// everything unset.
void PlayerControl::start() {
    if (engine::Engine* e = engine::Engine::current(); e && e->scenes().activeSceneName() == "NuTribe") return;
    rig = getComponent<engine::Rigidbody2D>();
    animator = getComponent<engine::Animator>();
    if (engine::Transform* elf = transform()->find("ElfMove")) {
        Nuru = elf->gameObject();
        NuruEulaAngel = elf->eulerAngles();
        NuruPos = elf->localPosition();
    }
    o_playerPos = transform()->position();
    if (engine::GameObject* s = engine::GameObject::find("RunSoundEffect"))
        RunSound = s->getComponent<engine::AudioSource>();
    bindTouch();
}

// Attaches press and release handlers to the two on-screen buttons. A missing canvas, button or
// event trigger just leaves that control without handlers.
void PlayerControl::bindTouch() {
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    if (!canvas) return;
    auto hook = [](engine::Transform* control, std::function<void()> down, std::function<void()> up) {
        engine::EventTrigger* t = control ? control->gameObject()->getComponent<engine::EventTrigger>() : nullptr;
        if (!t) return;
        t->add(engine::EventTriggerType::PointerDown, [down](engine::PointerEventData&) { down(); });
        t->add(engine::EventTriggerType::PointerUp, [up](engine::PointerEventData&) { up(); });
    };
    // The handlers hold this reference rather than a bare pointer and look the player up on each
    // call, so a press after the player is gone does nothing.
    engine::Ref<PlayerControl> self(this);
    hook(
        canvas->transform()->find("RunningUI/Control/ATKIMG"),
        [self] {
            // The held flag is set before the action and regardless of a pause, because DefCheck
            // reads both flags as the block gesture and jump reads m_atk.
            if (PlayerControl* p = self.get()) p->m_atk = true, p->ConTrol(1);
        },
        [self] {
            if (PlayerControl* p = self.get()) p->m_atk = false;
        });
    hook(
        canvas->transform()->find("RunningUI/Control/JUMPIMG"),
        [self] {
            if (PlayerControl* p = self.get()) p->m_jump = true, p->ConTrol(0);
        },
        [self] {
            if (PlayerControl* p = self.get()) p->m_jump = false;
        });
}

// The order matters: the meteor shower, the elf's angle and the ground probe run even for a dead
// or idle player, while movement, input, knockback and fruit come after the test that leaves
// early.
void PlayerControl::update() {
    BananaFire();
    // Rewritten each frame so the elf doesn't turn with the player; whoever wants another angle
    // must change NuruEulaAngel, as deathSequence does.
    if (engine::GameObject* elf = Nuru.get()) elf->transform()->setEulerAngles(NuruEulaAngel);
    groundProbe();
    engine::Animator* anim = animator.get();
    if (Dead || GetStatus == PlayerStatus::idle) {
        // Speed is cleared each frame here, so whatever a hit added while dead doesn't carry over
        // into the next run.
        NowSpeed = 0;
        if (anim) anim->setFloat("NowSpeed", 0);
        return;
    }
    moveForward();
    ConTrol();
    if (anim) anim->setFloat("NowSpeed", NowSpeed);
    recover();
    FruitDefPro();
    if (onPhone()) DefCheck();
}

// Casts three rays down from the player's collider centre, at -GizX, 0 and GizX, and treats one
// valid hit as standing. The outer two are shorter by GizDisRe. From the result it refills the
// jumps, shows the landing effect and sets the running sound's volume.
void PlayerControl::groundProbe() {
    auto* physics = engine::PhysicsSystem2D::current();
    if (!physics) return;
    engine::Collider2D* own = getComponentInChildren<engine::Collider2D>();
    const engine::Vector2 centre =
        own ? own->boundsCenter() : engine::Vector2{transform()->position().x, transform()->position().y};
    bool grounded = false;
    const float offsets[3] = {-GizX, 0, GizX};
    for (float dx : offsets) {
        const float length = dx == 0 ? GizDis : GizDis - GizDisRe;
        for (const auto& hit : physics->raycastAll({centre.x + dx, centre.y}, {0, -1}, length)) {
            // The rays start inside the player's own colliders, which hit at once.
            if (hit.collider->attachedRigidbody() == rig.get()) continue;
            // Parts named like the player and the falling bananas aren't ground, so standing on a
            // meteor gives no new jumps.
            const std::string& n = hit.collider->name();
            if (n != "Player" && n != "BananaMeteor") grounded = true;
        }
    }
    // Two jumps per landing: one from the ground and one in the air.
    if (grounded) JumpCount = 2;
    // OnGround still holds the last probe's result, so the effect shows on the frame of landing
    // and not while standing.
    if (grounded && !OnGround) {
        const engine::Vector3 at = transform()->position();
        effect("JumpDownEffect", {at.x, at.y - GizDis, 0}, 3);
    }
    // Volume follows speed up to 0.3: at speed 5 with MaxSpeed 10 it is 0.15. Testing MaxSpeed
    // first avoids a division by zero.
    if (engine::AudioSource* run = RunSound.get())
        run->volume = grounded && NowSpeed > 0 && MaxSpeed > 0 ? NowSpeed / MaxSpeed * 0.3f : 0.0f;
    OnGround = grounded;
}

// Speeds up to WalkSpeed, slows down above MaxSpeed and leaves speeds between them alone, so a
// gain from attack lasts. With WalkSpeed 5 and MaxSpeed 10, a speed of 7 stays 7.
void PlayerControl::moveForward() {
    if (GetStatus != PlayerStatus::Run) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    auto* physics = engine::PhysicsSystem2D::current();
    const engine::Vector3 at = transform()->position();
    const auto ahead =
        physics ? physics->raycast({at.x, at.y}, {1, 0}, 1, physics->layerMask({"Enemy"})) : engine::RaycastHit2DInfo{};
    // An enemy within 1 unit ahead brakes the player and is pushed along by the same step, so the
    // gap between them stays the same while the player slows to 0.
    if (ahead) {
        if (NowSpeed > 0) NowSpeed = std::max(0.0f, NowSpeed - AddSpeed * dt);
        engine::Transform* monster = bodyObject(*ahead.collider)->transform();
        monster->setPosition(monster->position() + engine::Vector3{NowSpeed * dt, 0, 0});
    } else {
        if (NowSpeed < WalkSpeed) NowSpeed += AddSpeed * dt;
        if (NowSpeed > MaxSpeed) NowSpeed -= AddSpeed * dt;
    }
    transform()->setPosition(transform()->position() + engine::Vector3{NowSpeed * dt, 0, 0});
}

// Knockback: the player slides at a negative NowSpeed that HitBackSpeed raises until it passes 0,
// which hands control back to running. From -3 at 6 per second this takes about half a second.
void PlayerControl::recover() {
    if (GetStatus != PlayerStatus::GetHit) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    transform()->setPosition(transform()->position() + engine::Vector3{NowSpeed * dt, 0, 0});
    NowSpeed += HitBackSpeed * dt;
    if (NowSpeed > 0) GetStatus = PlayerStatus::Run;
}

// Sets or ends the blocking stance; it is called each frame with the current state of the keys.
// The animator flag is cleared first, so the early returns leave it off.
void PlayerControl::block(bool holding) {
    if (engine::Animator* anim = animator.get()) anim->setBool("DEF", false);
    // Knockback has priority: neither holding nor releasing block may end it, since only recover
    // returns the player to running.
    if (GetStatus == PlayerStatus::GetHit) return;
    if (!holding) {
        GetStatus = PlayerStatus::Run;
        return;
    }
    GetStatus = PlayerStatus::Def;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const float step = 2 * AddSpeed * dt;
    // Brakes toward 0 from either side at twice the usual rate, and the clamp keeps it from
    // crossing: a speed of 0.1 with a step of 0.2 becomes 0, not -0.1.
    NowSpeed = NowSpeed > 0 ? std::max(0.0f, NowSpeed - step) : std::min(0.0f, NowSpeed + step);
    transform()->setPosition(transform()->position() + engine::Vector3{NowSpeed * dt, 0, 0});
    if (engine::Animator* anim = animator.get()) anim->setBool("DEF", true);
}

// On phones, holding both buttons together is the block.
void PlayerControl::DefCheck() { block(m_jump && m_atk); }

// The keyboard half, polled from update; without a keyboard it must not reach block, which would
// take the missing key for a release.
void PlayerControl::ConTrol() {
    if (!engine::Input::hasKeyboard()) return;
    if (engine::Input::getKeyDown(engine::KeyCode::Z)) jump(false);
    if (engine::Input::getKeyDown(engine::KeyCode::X)) attack();
    block(engine::Input::getKey(engine::KeyCode::C));
}

void PlayerControl::ConTrol(int i) {
    if (timeStopped()) return;
    if (i == 1) attack();
    if (i == 0) jump(true);
}

// Plays one of three elf attacks at random and adds a burst of speed, capped at MaxSpeed. With
// AddSpeed 2 and a frame of 0.02 s the gain is 0.2. Damage isn't dealt here but in HitCheck.
void PlayerControl::attack() {
    if (engine::GameObject* elf = Nuru.get())
        if (auto* anim = elf->getComponent<engine::Animator>()) anim->setInteger("Atk", rng().rangeInclusive(1, 3));
    NowSpeed = std::min(MaxSpeed, NowSpeed + 5 * AddSpeed * static_cast<float>(engine::Time::deltaTime()));
}

// Uses up one jump, pushes the player up and strikes the bodies around it. The touch path passes
// true, so a jump press while attack is held is ignored and left to mean block.
void PlayerControl::jump(bool consultAttack) {
    if (JumpCount <= 0 || (consultAttack && m_atk)) return;
    JumpCount -= 1;
    engine::Rigidbody2D* body = rig.get();
    if (body) {
        const engine::Vector2 v = body->velocity();
        // The keyboard jump keeps a rising speed; the touch jump always starts from rest.
        if (consultAttack || v.y < 0) body->setVelocity({v.x, 0});
        body->addForce({0, UpForce});
    }
    bool struck = false;
    if (auto* physics = engine::PhysicsSystem2D::current()) {
        const engine::Vector3 at = transform()->position();
        std::vector<engine::GameObject*> done;
        // Colliders are kept only if their own object carries a body, which leaves out the
        // player's body and its orbiting fruit.
        for (engine::Collider2D* c : physics->overlapBoxAll({at.x, at.y + 0.43f}, {4, 4.7f})) {
            engine::Rigidbody2D* other = c->gameObject()->getComponent<engine::Rigidbody2D>();
            if (!other || other == body || c->name() == "FruitDef") continue;
            engine::GameObject* target = c->gameObject();
            // An object with several colliders turns up several times in the sweep; the list makes
            // sure it loses one health and is pushed once per jump.
            if (std::find(done.begin(), done.end(), target) != done.end()) continue;
            done.push_back(target);
            if (EnemyHp* hp = target->getComponent<EnemyHp>()) {
                hp->hp -= 1;
                // The blow that empties its health throws the enemy three times as hard, lets it
                // spin and removes it after 3 s. Bodies without EnemyHp are just pushed.
                if (hp->hp <= 0) {
                    other->addForce(UPHitForce * 3);
                    other->setConstraints(static_cast<unsigned>(other->constraints) & ~engine::kFreezeRotation);
                    other->setAngularVelocity(static_cast<float>(rng().rangeInclusive(100, 599)));
                    engine::destroy(target, 3);
                } else {
                    other->addForce(UPHitForce);
                }
            } else {
                other->addForce(UPHitForce);
            }
            if (engine::GameObject* spark = HitEffect.get()) {
                engine::GameObject* copy =
                    engine::instantiate(*spark, target->transform()->position(), engine::Quaternion::identity());
                if (copy) copy->setActive(true), engine::destroy(copy, 3);
            }
            struck = true;
        }
    }
    if (engine::GameObject* elf = Nuru.get())
        if (auto* anim = elf->getComponent<engine::Animator>()) anim->setTrigger("Jump");
    // One sound per jump, however many targets were struck.
    if (struck) soundBetween(0, 2);
}

// A forward blow: takes one health if the monster has any to count, pushes it, shows the spark and
// asks for slow motion.
void PlayerControl::strike(engine::GameObject& monster) {
    EnemyHp* hp = monster.getComponent<EnemyHp>();
    if (hp) hp->hp -= 1;
    if (auto* body = monster.getComponent<engine::Rigidbody2D>()) {
        body->addForce(HitForce);
        if (hp && hp->hp <= 0) {
            // This comes on top of the push above, so a killing blow adds up to four times
            // HitForce. Freeing the rotation is what lets the spin take effect.
            body->addForce(HitForce * 3);
            body->setConstraints(static_cast<unsigned>(body->constraints) & ~engine::kFreezeRotation);
            body->setAngularVelocity(600);
        }
    }
    if (engine::GameObject* spark = HitEffect.get()) {
        engine::GameObject* copy =
            engine::instantiate(*spark, monster.transform()->position(), engine::Quaternion::identity());
        if (copy) copy->setActive(true), engine::destroy(copy, 3);
    }
    tell("TimeScale", "Slowmotion");
    soundBetween(0, 2);
}

// Lands the attack: strikes what is within 2.5 units ahead, then fires a fruit if any are left. It
// is registered by name in bind.
void PlayerControl::HitCheck() {
    if (auto* physics = engine::PhysicsSystem2D::current()) {
        const engine::Vector3 at = transform()->position();
        if (auto hit = physics->raycast({at.x, at.y}, {1, 0}, 2.5f, physics->layerMask({"Enemy"})))
            strike(*bodyObject(*hit.collider));
        // A second ray for the other layer, so one check can strike one target on each. These
        // monsters are also told of the hit, after their health was lowered.
        if (auto hit = physics->raycast({at.x, at.y}, {1, 0}, 2.5f, physics->layerMask({"EnemyMove"}))) {
            engine::GameObject& monster = *bodyObject(*hit.collider);
            strike(monster);
            engine::sendMessage(monster, "HitOnMove");
        }
    }
    // Without ammunition the blows above still count; just the shot is skipped.
    if (FruitBull <= 0) return;
    FruitBull -= 1;
    // Shots start at the elf, or at the player when there is no elf.
    const engine::Vector3 from = Nuru ? Nuru->transform()->position() : transform()->position();
    if (engine::GameObject* shot = effect("FruitAtk", from, 7)) {
        if (auto* body = shot->getComponent<engine::Rigidbody2D>()) {
            const float h = static_cast<float>(rng().rangeInclusive(1000, 1699));
            const float v = static_cast<float>(rng().rangeInclusive(500, 799));
            body->addForce({h, v});
            body->setAngularVelocity(static_cast<float>(rng().rangeInclusive(600, 999)));
        }
        engine::sendMessage(*shot, "IsLittleGiz");
    }
    if (AssetsSave* registry = AssetsSave::m_AssetsSave.get())
        if (engine::GameObject* flash = registry->InsObj("BananaEffect", transform())) {
            flash->transform()->setPosition(from);
            flash->transform()->setLocalScale({1, 1, 1});
            flash->setActive(true);
            engine::destroy(flash, 1);
        }
}

// An attack that reports itself by call instead of by contact. It doesn't look at GetHitColdTime,
// so a caller that wants a grace period must check and set it, as the rock branch of
// onCollisionEnter2D does.
void PlayerControl::GetAtk(int) {
    if (blocking()) {
        // A block costs half of HitSpeed and no health: with HitSpeed -4 a speed of 3 becomes 1.
        NowSpeed += HitSpeed * 0.5f;
        effect("BlockEffect", transform()->position(), 3);
        sound(7);
        return;
    }
    soundBetween(8, 9);
    hurt(0, false);
}

// Knocks the player back and takes one health, calling die when it runs out. Returns true if
// health was lost and false if there was none left to lose.
bool PlayerControl::hurt(float grace, bool useGrace) {
    // Forward speed is replaced, but backward speed adds up: with HitSpeed -4, a speed of 5
    // becomes -4 and -1 becomes -5.
    NowSpeed = NowSpeed > 0 ? HitSpeed : NowSpeed + HitSpeed;
    GetStatus = PlayerStatus::GetHit;
    if (NowHP > 0) {
        if (engine::Animator* anim = animator.get()) anim->setTrigger("GetHit");
        if (useGrace) GetHitColdTime = static_cast<float>(engine::Time::time()) + grace;
        NowHP -= 1;
        if (engine::GameObject* hurtEffect = GetHitEffect.get()) {
            engine::GameObject* copy =
                engine::instantiate(*hurtEffect, transform()->position(), engine::Quaternion::identity());
            if (copy) copy->setActive(true), engine::destroy(copy, 3);
        }
        GetHitChangeColor();
        if (NowHP <= 0 && !Dead) die();
        return true;
    }
    if (!Dead) die();
    return false;
}

// Callers test Dead first so the trigger fires once. Freeing the constraints lets the body topple;
// deathSequence freezes it again.
void PlayerControl::die() {
    Dead = true;
    if (engine::Animator* anim = animator.get()) anim->setTrigger("Dead");
    if (engine::Rigidbody2D* body = rig.get()) body->setConstraints(engine::kFreezeNone);
}

void PlayerControl::onCollisionEnter2D(const engine::Collision2D& c) {
    // During the grace period contacts of each kind below are ignored, so an attack that touches
    // the player then isn't used up either.
    if (engine::Time::time() < GetHitColdTime || !c.other) return;
    engine::GameObject* other = c.other->gameObject();
    if (other->compareTag("EnemyAtk")) {
        if (blocking()) {
            NowSpeed += HitSpeed * 0.5f;
            effect("BlockEffect", transform()->position(), 3);
            sound(7);
            // A blocked attack object stays in the scene, while an unblocked one is destroyed
            // below.
            return;
        }
        if (hurt(0.5f, true)) soundBetween(8, 9);
        engine::destroy(other);
        return;
    }
    if (bodyObject(*c.other)->name() == "3RockMonster") {
        engine::Vector3 d = transform()->position() - bodyObject(*c.other)->transform()->position();
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // The rock must be well above the player and closing fast. If it is 1 to the right and 2
        // above, d is (-1, -2), its length about 2.24 and the ratio about -0.89, which passes.
        // Testing length first avoids dividing by zero.
        if (length > 0 && d.y / length < -0.7f && c.relativeVelocity.y < -5) {
            GetAtk(1);
            GetHitColdTime = static_cast<float>(engine::Time::time()) + 0.5f;
            if (engine::Rigidbody2D* rock = c.otherBody)
                rock->addForce({static_cast<float>(rng().rangeInclusive(100, 399)), 1000});
        }
        return;
    }
    if (other->compareTag("Trap")) {
        // Blocking doesn't help against traps, but the grace afterwards is 2 s instead of 0.5 s.
        hurt(2, true);
        sound(8);
    }
}

void PlayerControl::onTriggerEnter2D(engine::Collider2D& other) { collect(*other.gameObject()); }

void PlayerControl::GetHitChangeColor() { startRoutine(tint()); }

// Paints the sprites under the body root for a tenth of a second, then sets oldColor, not the
// colour they had before, so overlapping hits can't leave the hit colour behind.
engine::Routine PlayerControl::tint() {
    auto paint = [this](engine::Color colour) {
        engine::Transform* root = transform()->find("Root Unit 0");
        if (!root) return;
        for (auto* r : root->gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true)) r->color = colour;
    };
    paint(GetHitColor);
    co_await engine::waitSeconds(0.1);
    paint(oldColor);
}

// Takes items by exact name and leaves anything else in place. A heart is consumed even when
// health is too high to gain from it.
void PlayerControl::collect(engine::GameObject& pickup) {
    const std::string& n = pickup.name();
    if (n != "Banana" && n != "BananaDef" && n != "BananaFire" && n != "Heart") return;
    engine::destroy(&pickup);
    sound(10);
    if (n == "Banana") {
        // Sets the count instead of adding to it: with 12 left, a banana gives 30, not 42.
        FruitBull = 30;
    } else if (n == "BananaDef") {
        // One timer per power-up: a new pickup gives the full 30 s again.
        FruitDefTime = true;
        // Pickups at 0 s and 20 s must end at 50 s; the first timer, if left running, would clear
        // the flag at 30 s.
        stopRoutine(defTimer_);
        defTimer_ = startRoutine(powerTimer(&PlayerControl::FruitDefTime));
    } else if (n == "BananaFire") {
        BananaFireTime = true;
        stopRoutine(fireTimer_);
        fireTimer_ = startRoutine(powerTimer(&PlayerControl::BananaFireTime));
    } else if (NowHP <= 5) {
        NowHP += 1;
    }
}

// The pointer to member lets one routine serve both power-up flags.
engine::Routine PlayerControl::powerTimer(bool PlayerControl::*flag) {
    co_await engine::waitSeconds(30);
    this->*flag = false;
}

// Refills empty fruit slots while the power-up lasts. When it ends the refilling stops, but fruit
// already out stays.
void PlayerControl::FruitDefPro() {
    if (!FruitDefTime) return;
    for (auto& slot : FruitDefObj) {
        // An object marked for destruction counts as an empty slot, so its replacement needn't
        // wait until it is gone.
        if (slot.get() && !slot->isBeingDestroyed()) continue;
        AssetsSave* registry = AssetsSave::m_AssetsSave.get();
        engine::GameObject* fruit = registry ? registry->InsObj("FruitDef") : nullptr;
        if (!fruit) return;
        // jump and the pickups go by object names; this one keeps the player's own jump from
        // striking the fruit.
        fruit->setName("FruitDef");
        fruit->setActive(true);
        if (auto* orbit = fruit->getComponent<FruitDef>()) orbit->w = static_cast<float>(rng().rangeInclusive(0, 5));
        slot = fruit;
    }
}

// While the power-up lasts, drops a meteor from above and behind the player, then waits a random
// time of up to a second before the next.
void PlayerControl::BananaFire() {
    if (!BananaFireTime || engine::Time::time() <= BananaInsTime) return;
    BananaInsTime = static_cast<float>(engine::Time::time()) + rng().range(0.0f, 1.0f);
    const engine::Vector3 at = transform()->position();
    if (engine::GameObject* meteor =
            effect("BananaMeteor", at + engine::Vector3{rng().range(-7.0f, -5.0f), rng().range(10.0f, 50.0f), 0}, 20))
        meteor->setName("BananaMeteor");
}

void PlayerControl::DeadReSetting() {
    FruitDefTime = false;
    for (auto& slot : FruitDefObj)
        if (engine::GameObject* fruit = slot.get()) engine::destroy(fruit);
    BananaFireTime = false;
    FruitBull = 0;
    // The run's power-up timers end with it, so none switches off a pickup of the next run.
    stopRoutine(defTimer_);
    stopRoutine(fireTimer_);
}

// PlayOver keeps a second call from starting the sequence while one is running; deathSequence sets
// it again as its last step.
void PlayerControl::PlayNuruAni() {
    if (!PlayOver || !Nuru) return;
    PlayOver = false;
    startRoutine(deathSequence());
}

// Brings the player back in timed steps: the elf flies over, the player is lifted, the world is
// reset while it is up, and it comes down at its starting point.
engine::Routine PlayerControl::deathSequence() {
    auto& tweens = engine::TweenSystem::of(*engine::Engine::current());
    engine::Transform* elf = Nuru->transform();
    engine::Transform* self = transform();
    co_await engine::tweenDone(tweens.move(*elf, self->position() + engine::Vector3{1, 2, 0}, 0.5f));

    // die left the body free to topple; it is frozen here so physics doesn't work against the
    // tweens that follow.
    if (engine::Rigidbody2D* body = rig.get()) body->setConstraints(engine::kFreezeAll);
    elf->setLocalScale({-1, 1, 0});
    const engine::Vector3 e = elf->eulerAngles();
    elf->setEulerAngles({-e.x, -e.y, -e.z});
    // update writes this angle to the elf each frame, so the stored value has to be mirrored too
    // or the turn would be undone at once.
    NuruEulaAngel = {-NuruEulaAngel.x, -NuruEulaAngel.y, -NuruEulaAngel.z};
    engine::Ref<engine::GameObject> nani(effect("NaNi!", elf->position() + engine::Vector3{0, 2, 0}, 1));
    // Waits for the effect to end, about 1 s. If none could be made the reference is empty and the
    // wait ends at once.
    co_await engine::waitUntil([nani] { return !nani.get() || nani->isBeingDestroyed(); });

    co_await engine::tweenDone(tweens.moveLocal(*elf, {3.92f, -0.45f, 0}, 0.3f));

    // The turn upright runs alongside the lift and takes as long, so waiting for the lift is
    // enough.
    tweens.rotate(*self, {0, 0, 0}, 1.5f);
    co_await engine::tweenDone(tweens.move(*self, self->position() + engine::Vector3{0, 20, 0}, 1.5f));

    tell("MapCreater", "ReStart");
    tell("BackGroundCreater", "ReStartBackGround");
    const engine::Vector3 lift{0, 20, 0};
    // Must be taken before the player is moved. With a start of (0, 0) and the player at (150, 25)
    // it is (-150, -5), and shifting the camera by the same amount keeps the player at the same
    // place in view.
    const engine::Vector3 moved = o_playerPos + lift - self->position();
    self->setPosition(o_playerPos + lift);
    if (engine::GameObject* camera = engine::GameObject::find("MainCamera"))
        camera->transform()->setPosition(camera->transform()->position() + moved);
    if (engine::Rigidbody2D* body = rig.get()) body->setConstraints(engine::kFreezeRotation);
    tell("EnemyCreater", "StopInsEnemy");
    KillMonster = 0;
    co_await engine::tweenDone(tweens.move(*self, o_playerPos, 2));

    // Cleared after the descent, so update holds the speed at 0 and takes no input until the
    // player is back at its start.
    Dead = false;
    tweens.moveLocal(*elf, NuruPos, 2);
    // The second negation restores the angle that start recorded.
    NuruEulaAngel = {-NuruEulaAngel.x, -NuruEulaAngel.y, -NuruEulaAngel.z};
    elf->setLocalScale({1, 1, 1});
    if (engine::Animator* anim = animator.get()) anim->setTrigger("Back");
    tell("Canvas", "UIChange");
    PlayOver = true;
}

// Publishes the tuning fields and the methods that can be called by name, so the strings must stay
// as they are. ConTrol is overloaded, and the cast picks the version that takes the button number.
void PlayerControl::bind(engine::TypeBuilder<PlayerControl>& type) {
    type.field("UpForce", &PlayerControl::UpForce)
        .field("WalkSpeed", &PlayerControl::WalkSpeed)
        .field("MaxSpeed", &PlayerControl::MaxSpeed)
        .field("AddSpeed", &PlayerControl::AddSpeed)
        .field("HitForce", &PlayerControl::HitForce)
        .field("UPHitForce", &PlayerControl::UPHitForce)
        .field("HitEffect", &PlayerControl::HitEffect)
        .field("GetHitEffect", &PlayerControl::GetHitEffect)
        .field("HitSpeed", &PlayerControl::HitSpeed)
        .field("HitBackSpeed", &PlayerControl::HitBackSpeed)
        .field("NowHP", &PlayerControl::NowHP)
        .field("GetHitColor", &PlayerControl::GetHitColor)
        .field("GetHitColdTime", &PlayerControl::GetHitColdTime)
        .field("GizX", &PlayerControl::GizX)
        .field("GizDis", &PlayerControl::GizDis)
        .field("GizDisRe", &PlayerControl::GizDisRe)
        .field("oldColor", &PlayerControl::oldColor)
        .method("ConTrol", static_cast<void (PlayerControl::*)(int)>(&PlayerControl::ConTrol))
        .method("HitCheck", &PlayerControl::HitCheck)
        .method("AtkDown", &PlayerControl::AtkDown)
        .method("ATkUp", &PlayerControl::ATkUp)
        .method("JumpDown", &PlayerControl::JumpDown)
        .method("JumpUP", &PlayerControl::JumpUP)
        .method("DeadReSetting", &PlayerControl::DeadReSetting)
        .method("PlayNuruAni", &PlayerControl::PlayNuruAni);
}

}  // namespace RunRun3
