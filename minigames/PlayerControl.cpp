/*
 * Drives the runner with forces, rays and trigger contacts. Each frame AddSpeed pushes the player
 * back toward its start x and Jump handles ground, trees, slide and jump keys, while each physics
 * step runs RayCheck against walls. Dead and OnSuperRunTime gate these steps. Both deaths end in
 * restartSequence, which rebuilds the road, brings the player back to O_pos and lets BreakFreeze
 * clear the state. A rock contact starts SuperTimeEnd, which keeps the super run on until the road
 * has counted enough pieces.
 */
#include "minigames/PlayerControl.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/FrameRate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenWait.h"
#include "minigames/RunRun_Item.h"
#include "minigames/RunRun_MapCreater.h"
#include "minigames/RunRun_RunRunManager.h"

namespace {

// An effect copied from its template at a world point, removed after `seconds`.
void show(engine::GameObject* templ, engine::Vector3 at, double seconds, engine::Transform* parent = nullptr) {
    if (!templ) return;
    engine::GameObject* shown = engine::instantiate(*templ, at, engine::Quaternion::identity(), parent);
    if (!shown) return;
    shown->setActive(true);
    // With `seconds` at 0 no removal is scheduled; the falling leaves in Jump are shown that way.
    if (seconds > 0) engine::destroy(shown, seconds);
}

std::uint32_t layer(const char* name) { return engine::PhysicsSystem2D::current()->layerMask({name}); }

engine::RaycastHit2DInfo ray(engine::Vector3 from, engine::Vector2 direction, float length, const char* on) {
    return engine::PhysicsSystem2D::current()->raycast({from.x, from.y}, direction, length, layer(on));
}

// Local position of ElfMove while the player slides.
constexpr engine::Vector3 kSlidePose{4.35f, -0.91f, 0};

}  // namespace

void PlayerControl::awake() {
    // The start pose is used again later: O_pos as the limit of the catch-up push and the goal of
    // a restart, o_Size as the scale restored after a shake.
    O_pos = transform()->position();
    o_Size = transform()->localScale();
    engine::FrameRate::setTarget(60);
    if (engine::GameObject* road = engine::GameObject::find("MapCreater"))
        GetCreater = road->getComponent<RunRun::MapCreater>();
}

engine::Rigidbody2D* PlayerControl::body() const { return getComponent<engine::Rigidbody2D>(); }
engine::Animator* PlayerControl::animator() const { return getComponent<engine::Animator>(); }

void PlayerControl::update() {
    AddSpeed();
    Jump();
}

void PlayerControl::AddSpeed() {
    // The push applies only left of the start x, so it makes up ground lost to walls without
    // driving the player beyond that point.
    if (Dead || transform()->position().x >= O_pos.x) return;
    if (engine::Rigidbody2D* rb = body()) rb->addForce({Speed * static_cast<float>(engine::Time::deltaTime()), 0});
}

void PlayerControl::Jump() {
    if (Dead) return;
    if (engine::Animator* a = animator()) a->setBool("Runing", Runing);
    if (!Runing) return;
    if (OnSuperRunTime) {
        superRunStep();
    } else {
        // Set again on each normal running frame, which brings the road back from the 0 of a death
        // or the 20 of a super run. The constraints below likewise undo the full freeze of
        // superRunStep.
        if (RunRun::MapCreater* road = GetCreater.get()) road->MoveSpeed = 10;
        if (engine::Rigidbody2D* rb = body()) rb->setConstraints(engine::kFreezeRotation);
    }
    const engine::Vector3 p = transform()->position();
    const engine::RaycastHit2DInfo ground = ray(p, {0, -1}, Floordis, "PostProcessing");
    const bool onTree = ground && ground.collider->gameObject()->name() == "Tree";
    // OntheFloor still holds the last frame's result here, so the landing effect shows only on the
    // frame that regains the floor. Updating the flag first would suppress it.
    if (ground && !OntheFloor && !onTree) show(JumpDownEffect.get(), {ground.point.x + 1, ground.point.y, 0}, 5);
    OntheFloor = static_cast<bool>(ground);
    if (onTree) {
        // A tree does not count as floor, so the slide branch is skipped and the standing shape
        // comes back below.
        OntheFloor = false;
        // The ray can hit the same tree for several frames, so bounces are kept 0.1 seconds apart:
        // one at 12.0 blocks the next until after 12.1.
        if (engine::Time::time() > TreeJumpColdTime) {
            TreeJumpColdTime = static_cast<float>(engine::Time::time()) + 0.1f;
            jumpUp();
            // The bounce itself costs no jump and leaves one for the air.
            JumpCount = 1;
            engine::Transform* tree = ground.collider->transform();
            if (engine::Transform* leaf = tree->find("Leaf"))
                if (engine::Animation* animation = leaf->gameObject()->getComponent<engine::Animation>())
                    animation->play("");
            if (engine::Transform* parent = tree->parent())
                if (engine::Transform* leaves = parent->find("Falling Leaves Effect"))
                    show(leaves->gameObject(), {ground.point.x + 0.5f, ground.point.y - 1.5f, 0}, 0, parent);
        }
    }
    if (OntheFloor) {
        JumpCount = 1;
        if (engine::Input::getKey(engine::KeyCode::X) || mobileSlideBut) {
            moveElf(kSlidePose, 0.5f);
            if (engine::Animator* a = animator()) a->setBool("Slide", true);
            // The player stands up only when the upward ray is clear. Under an overhang it keeps
            // the slide pose even after the key is released.
            standShape(true);
        } else if (!ray(p, {0, 1}, Floordis, "PostProcessing")) {
            moveElf(O_elfPos, 2);
            if (engine::GameObject* elf = ElfMove.get())
                engine::TweenSystem::current()->rotate(*elf->transform(), {0, 0, 20}, 1);
            if (engine::Animator* a = animator()) a->setBool("Slide", false);
            standShape(false);
        }
    }
    // The order of the conditions matters: jumpKey runs for ground and air jumps alike, but only a
    // successful ground jump returns early. An air jump goes on to the block below, which resets
    // the slide.
    if (engine::Input::getKeyDown(engine::KeyCode::Z) && jumpKey(OntheFloor) && OntheFloor) return;
    if (!OntheFloor) {
        moveElf(O_elfPos, 2);
        if (engine::Animator* a = animator()) a->setBool("Slide", false);
        standShape(false);
    }
}

// Spends one jump if any is left. The puff under the feet belongs to air jumps only.
bool PlayerControl::jumpKey(bool onFloor) {
    if (JumpCount <= 0) return false;
    --JumpCount;
    jumpUp();
    if (!onFloor) show(JumpEffect.get(), transform()->position() - engine::Vector3{0, 1, 0}, 1);
    return true;
}

void PlayerControl::mobile_JumpDown() { jumpKey(OntheFloor); }

void PlayerControl::jumpUp() {
    engine::Rigidbody2D* rb = body();
    if (!rb) return;
    // Clearing the vertical speed first gives the same lift whether the player was falling or
    // rising; the horizontal speed is kept.
    rb->setVelocity({rb->velocity().x, 0});
    rb->addForce({0, JumpForce});
}

// One frame of the super run, called from Jump in place of the normal speed and constraint
// settings. It moves the player by setting its position, not by forces.
void PlayerControl::superRunStep() {
    if (RunRun::MapCreater* road = GetCreater.get()) road->MoveSpeed = 20;
    engine::PhysicsSystem2D& physics = *engine::PhysicsSystem2D::current();
    engine::Vector3 p = transform()->position();
    for (engine::Collider2D* c : physics.overlapCircleAll({p.x, p.y}, 10, layer("Default")))
        if (c->gameObject()->name() == "Item")
            if (RunRun::Item* item = c->gameObject()->getComponent<RunRun::Item>()) item->Move = true;
    if (engine::RaycastHit2DInfo below = ray(p + engine::Vector3{5, 0, 0}, {0, -1}, 30, "PostProcessing");
        below && !below.collider->gameObject()->compareTag("CanBreak")) {
        // Closes a tenth of the gap to 5 units above the ground found 5 units ahead. With ground
        // at -3 and the player at 0, the goal is 2 and this frame moves it to 0.2. Breakable
        // ground is ignored, so rocks do not lift the player.
        p.y += (below.point.y + 5 - p.y) * 0.1f;
        p.z = 0;
        transform()->setPosition(p);
    }
    // Three forward rays at different heights look for rocks. Two may hit the same one, which the
    // check in smash keeps from being broken twice.
    for (float dy : {-1.0f, 2.0f, 0.0f})
        if (engine::RaycastHit2DInfo hit = ray(p + engine::Vector3{0, dy, 0}, {1, 0}, 1.5f, "PostProcessing");
            hit && hit.collider->gameObject()->compareTag("CanBreak"))
            smash(*hit.collider->gameObject());
    // Freezing the body keeps gravity from working against the position set above.
    if (engine::Rigidbody2D* rb = body()) rb->setConstraints(engine::kFreezeAll);
}

void PlayerControl::smash(engine::GameObject& rock) {
    if (rock.isBeingDestroyed()) return;
    show(RockBreak.get(), rock.transform()->position(), 2);
    engine::destroy(&rock);
}

// `sliding` picks the small capsule, otherwise the big one. RayCheck reads the pose back from the
// small collider, so the two must be switched together.
void PlayerControl::standShape(bool sliding) {
    if (engine::CapsuleCollider2D* small = collider2DSmall.get()) small->setEnabled(sliding);
    if (engine::CapsuleCollider2D* big = collider2DBig.get()) big->setEnabled(!sliding);
}

void PlayerControl::moveElf(engine::Vector3 to, float seconds) {
    engine::GameObject* elf = ElfMove.get();
    if (!elf) return;
    // Each step starts the move anew from the current pose.
    engine::TweenSystem& tweens = *engine::TweenSystem::current();
    // Jump calls this on nearly every running frame, so without the kill the moves would pile up.
    tweens.killTweens(*elf->transform());
    tweens.moveLocal(*elf->transform(), to, seconds);
}

void PlayerControl::RayCheck() {
    if (Dead || OnSuperRunTime) return;
    engine::Vector3 p = transform()->position();
    const bool sliding = collider2DSmall && collider2DSmall->enabled();
    // The wall ray starts low while sliding, so it can pass beneath an overhang that stops a
    // standing player.
    const engine::Vector3 from = sliding ? p + engine::Vector3{0.5f, -0.5f, 0} : p + engine::Vector3{0, 1, 0};
    if (engine::RaycastHit2DInfo wall = ray(from, {1, 0}, Ray1Long, "PostProcessing")) {
        // Holds the player Ray1Long short of the wall. With a wall at x 5 and a length of 0.6 it
        // is placed at 4.4, and as the wall moves left it takes the player along.
        p = {wall.point.x - Ray1Long, p.y, 0};
        transform()->setPosition(p);
    }
    // Checks x after the push, so a wall can end the run in the same step.
    if (p.x < kPushedOffX) dieTooLate();
}

void PlayerControl::dieTooLate() {
    // Dead stops RayCheck from starting a second death, and stops Jump from setting the road speed
    // back to 10.
    Dead = true;
    if (engine::Rigidbody2D* rb = body()) rb->setVelocity({0, -1});
    if (RunRun::MapCreater* road = GetCreater.get()) road->MoveSpeed = 0;
    GetDieMode = DieMode::TooLate;
    if (engine::Animator* a = animator()) a->setBool("Dead", true);
    startRoutine(tooLateSequence());
}

// Keeps the vertical speed so the player goes on dropping into the pit. `at` is the position of
// the trigger that was touched, from which the later rise is measured.
void PlayerControl::dieFall(engine::Vector3 at) {
    if (engine::Rigidbody2D* rb = body()) rb->setVelocity({0, rb->velocity().y});
    if (RunRun::MapCreater* road = GetCreater.get()) road->MoveSpeed = 0;
    GetDieMode = DieMode::Fall;
    Dead = true;
    if (engine::Animator* a = animator()) a->setBool("Dead", true);
    startRoutine(fallSequence(at));
}

engine::Routine PlayerControl::tooLateSequence() {
    if (engine::GameObject* elf = ElfMove.get()) {
        engine::TweenSystem::current()->killTweens(*elf->transform());
        co_await engine::tweenDone(engine::TweenSystem::current()->moveLocal(*elf->transform(), Up_ElfPos, 2));
    }
    // The body is frozen only after the elf has arrived, and before the player is tweened, so
    // physics does not disturb the rise.
    if (engine::Rigidbody2D* rb = body()) rb->setConstraints(engine::kFreezeAll);
    co_await engine::tweenDone(
        engine::TweenSystem::current()->move(*transform(), transform()->position() + engine::Vector3{0, 20, 0}, 3));
    co_await startRoutine(restartSequence());
}

engine::Routine PlayerControl::fallSequence(engine::Vector3 at) {
    if (engine::GameObject* elf = ElfMove.get()) {
        engine::TweenSystem::current()->killTweens(*elf->transform());
        co_await engine::tweenDone(engine::TweenSystem::current()->moveLocal(*elf->transform(), Up_ElfPos, 2));
    }
    if (engine::Rigidbody2D* rb = body()) rb->setConstraints(engine::kFreezeAll);
    std::shared_ptr<engine::Tween> up =
        engine::TweenSystem::current()->move(*transform(), at + engine::Vector3{0, 40, 0}, 6);
    // The rise is polled each frame instead of awaited as a whole, because GetDieMode has to
    // change midway, once the player is above its start height.
    while (up && up->isActive()) {
        // From here on the view follows the player up.
        if (transform()->position().y > O_pos.y) GetDieMode = DieMode::TooLate;
        co_await engine::nextFrame();
    }
    co_await startRoutine(restartSequence());
}

// Shared end of both deaths. Dead stays set during the three-second move back, so no run step or
// wall push interferes until BreakFreeze.
engine::Routine PlayerControl::restartSequence() {
    if (RunRun::MapCreater* road = GetCreater.get()) road->ReStart();
    co_await engine::tweenDone(engine::TweenSystem::current()->move(*transform(), O_pos, 3));
    BreakFreeze();
}

void PlayerControl::BreakFreeze() {
    if (engine::Rigidbody2D* rb = body()) rb->setConstraints(engine::kFreezeRotation);
    GetDieMode = DieMode::Alive;
    Dead = false;
    if (engine::Animator* a = animator()) a->setBool("Dead", false);
    // With Runing false, Jump only updates the animator and then returns, so the player waits at
    // the start until the flag is set again.
    Runing = false;
    if (engine::GameObject* manager = engine::GameObject::find("RunRunManager"))
        if (RunRun::RunRunManager* run = manager->getComponent<RunRun::RunRunManager>()) run->SetReStart();
}

void PlayerControl::onTriggerStay2D(engine::Collider2D& other) {
    engine::GameObject* g = other.gameObject();
    // An object already marked for destruction can still report contact, so it is ignored.
    if (!g || g->isBeingDestroyed()) return;
    const std::string& name = g->name();
    if (name == "Item") {
        if (RunRun::Item* item = g->getComponent<RunRun::Item>()) item->Move = true;
        // Contact repeats while the colliders overlap; the shake is limited to one per 0.1
        // seconds.
        if (engine::Time::time() > SizeColdTime) {
            SizeColdTime = static_cast<float>(engine::Time::time()) + 0.1f;
            shake();
        }
    } else if (name == "Dead") {
        engine::Rigidbody2D* rb = body();
        // A player moving upward passes through the pit trigger unharmed, and one already dead
        // does not die again.
        if (Dead || (rb && rb->velocity().y > 0)) return;
        dieFall(g->transform()->position());
    } else if (name == "Rock" && !INRUNTIME.running()) {
        OnSuperRunTime = true;
        engine::destroy(g);
        INRUNTIME = startRoutine(SuperTimeEnd());
    }
}

void PlayerControl::shake() {
    // A killed shake can leave the scale off its normal value, and the next one starts from there.
    // Setting o_Size on completion keeps such leftovers from adding up.
    if (shake_) shake_->kill();
    const float s = ShakeStr;
    shake_ = engine::TweenSystem::current()->started().shakeScale(*transform(), ShakeTime, {s, s, s}, 10, 90);
    shake_->onComplete([this] { transform()->setLocalScale(o_Size); });
}

engine::Routine PlayerControl::SuperTimeEnd() {
    if (RunRun::MapCreater* road = GetCreater.get()) {
        road->SuperRun = true;
        // The count must restart at zero, since the loop below ends the super run when it equals
        // SR_Road.
        road->SR_MapCount = 0;
    }
    for (;;) {
        // The road is looked up again on each pass, so the super run also ends if the road
        // disappears.
        RunRun::MapCreater* road = GetCreater.get();
        if (!road || road->SR_MapCount == road->SR_Road) break;
        co_await engine::nextFrame();
    }
    // From the next running frame Jump takes its normal branch, restoring road speed 10 and
    // unfreezing the body.
    OnSuperRunTime = false;
    if (RunRun::MapCreater* road = GetCreater.get()) road->SuperRun = false;
    const engine::Vector3 p = transform()->position();
    // Breakable rocks within 10 units are cleared, so the player does not meet one just as it
    // loses the power to smash them.
    for (engine::Collider2D* c :
         engine::PhysicsSystem2D::current()->overlapCircleAll({p.x, p.y}, 10, layer("PostProcessing")))
        if (c->gameObject()->compareTag("CanBreak")) smash(*c->gameObject());
    INRUNTIME = {};
}

void PlayerControl::bind(engine::TypeBuilder<PlayerControl>& type) {
    type.field("Speed", &PlayerControl::Speed)
        .field("JumpForce", &PlayerControl::JumpForce)
        .field("collider2DBig", &PlayerControl::collider2DBig)
        .field("collider2DSmall", &PlayerControl::collider2DSmall)
        .field("Floordis", &PlayerControl::Floordis)
        .field("ElfMove", &PlayerControl::ElfMove)
        .field("O_elfPos", &PlayerControl::O_elfPos)
        .field("Up_ElfPos", &PlayerControl::Up_ElfPos)
        .field("JumpEffect", &PlayerControl::JumpEffect)
        .field("JumpDownEffect", &PlayerControl::JumpDownEffect)
        .field("RockBreak", &PlayerControl::RockBreak)
        .field("Ray1Long", &PlayerControl::Ray1Long)
        .field("ShakeTime", &PlayerControl::ShakeTime)
        .field("ShakeStr", &PlayerControl::ShakeStr)
        .method("mobile_JumpDown", &PlayerControl::mobile_JumpDown)
        .method("mobile_SlideDown", &PlayerControl::mobile_SlideDown)
        .method("mobile_SlideUp", &PlayerControl::mobile_SlideUp);
}
