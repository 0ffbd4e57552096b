// The second runner's player in its scene "RunRunWeapons": walking and sprinting, the three
// weapons and their strikes, being hit (blocks, knock-back, damage numbers, death), the
// sound wave and the lightning line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "minigames/RunRun2_AtkItemMove.h"
#include "minigames/RunRun2_PlayerControl.h"
#include "minigames/RunRun2_SoundAtk.h"
#include "minigames/RunRun2_Thunder.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"

namespace {

using Player = RunRun2::PlayerControl;
using Mode = RunRun2::PlayerControl::PlayerAtkMode;
using Status = RunRun2::PlayerControl::PlayerStatus;

// Loads the real scene into an engine that moves only when a case steps it, so each timing below
// is an exact count of frames at 60 a second. A case calls open() first, which finds the player
// and sets the pointer the helpers measure from, then places enemies, pickups or shots relative to
// that player. Strikes are started either by a key or by calling the player's method directly, and
// results are read back from public fields, animator state and child objects. Raw object pointers
// are good only while the engine keeps the object, so objects expected to vanish are held in a
// Ref.
class WeaponsTest : public testsupport::CleanWorld {
protected:
    WeaponsTest() : eng(testsupport::manualOptions(5, engine::DateTime::fromParts(2024, 5, 1, 9, 0, 0))) {
        app::registerAllComponents(eng.registry());
        engine::Screen::setSize(720, 1280);
    }
    ~WeaponsTest() override {
        // Keys are set through static calls, not through eng, so a case that stops at an ASSERT
        // while holding C or X still lets go of it here.
        for (engine::KeyCode k : {engine::KeyCode::X, engine::KeyCode::Z, engine::KeyCode::C})
            engine::Input::setKey(k, false);
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
    }
    // The scene with everything but the player and the floor taken away, so that each case
    // places its own enemies and shots.
    void open(bool bare = true) {
        // A failed ASSERT leaves only this helper, not the test that called it. That is why each
        // case checks HasFatalFailure() right after open(), before it touches player.
        ASSERT_TRUE(eng.scenes().loadNow("RunRunWeapons"))
            << (eng.scenes().lastError() ? eng.scenes().lastError()->describe() : std::string());
        if (bare)
            for (engine::GameObject* root : eng.rootObjects()) {
                const std::string& n = root->name();
                if (n == "Enemy" || n == "Shot" || n == "SoundAtk" || n == "BigPunch" || n == "BigKnife" || n == "Gun")
                    eng.destroyImmediate(root);
            }
        engine::GameObject* g = engine::GameObject::find("Player");
        ASSERT_NE(g, nullptr);
        player = g->getComponent<Player>();
        ASSERT_NE(player, nullptr);
        // Half a second of running brings the player to its cruising speed, which the walking case
        // checks straight after open().
        eng.step(30);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just under a
    // whole number loses none: 1.6 s is 96 frames.
    void seconds(double s) { eng.step(static_cast<int>(s * 60 + 0.5)); }
    // Publishes the key without stepping the engine, so the case itself decides how many frames
    // run with the key down.
    void hold(engine::KeyCode key) {
        engine::Input::setKey(key, true);
        engine::Input::nextFrame();
    }
    void release(engine::KeyCode key) {
        engine::Input::setKey(key, false);
        engine::Input::nextFrame();
    }
    // One press: down in the next frame, up after it.
    void tap(engine::KeyCode key) {
        hold(key);
        eng.step(1);
        release(key);
    }
    engine::Vector3 at() const { return player->transform()->position(); }
    // Stands dx ahead of the player at the player's own height. With gravity off it stays there,
    // so velocity seen later comes from a strike. Without withHp the hp argument is ignored, and
    // hp() must not be called on the result, since it dereferences the EnemyHp component.
    engine::GameObject* enemyAt(float dx, int hp = 10, bool withHp = true) {
        engine::GameObject* g = engine::GameObject::create("Enemy");
        g->setLayer(8);
        g->transform()->setPosition({at().x + dx, at().y, 0});
        auto* body = g->addComponent<engine::Rigidbody2D>();
        body->gravityScale = 0;
        g->addComponent<engine::BoxCollider2D>()->size = {0.6f, 0.6f};
        if (withHp) g->addComponent<RunRun3::EnemyHp>()->hp = hp;
        return g;
    }
    static int hp(engine::GameObject* enemy) { return enemy->getComponent<RunRun3::EnemyHp>()->hp; }
    // Lies exactly on the player, so the trigger overlaps at once; the name alone tells the player
    // which weapon it is. The object is consumed within a frame or two, so a caller that looks at
    // it afterwards needs a Ref.
    engine::GameObject* pickup(const char* name) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform()->setPosition(at());
        g->addComponent<engine::CircleCollider2D>()->isTrigger = true;
        return g;
    }
    // A shot at the player: a trigger, or a solid body that collides.
    engine::GameObject* shot(int damage, bool trigger = true) {
        engine::GameObject* g = engine::GameObject::create("Shot");
        g->setTag("EnemyAtk");
        // A trigger starts on top of the player, while a solid body starts 0.9 ahead and flies
        // left at 8, so that it meets the player in a real collision.
        g->transform()->setPosition(at() + engine::Vector3{trigger ? 0.0f : 0.9f, 0, 0});
        auto* body = g->addComponent<engine::Rigidbody2D>();
        body->gravityScale = 0;
        auto* c = g->addComponent<engine::CircleCollider2D>();
        c->isTrigger = trigger;
        c->radius = 0.3f;
        g->addComponent<RunRun2::AtkItemMove>()->DMG = damage;
        if (!trigger) body->setVelocity({-8, 0});
        return g;
    }
    // Counts an object as gone both when the Ref has gone empty and when its destruction is merely
    // under way.
    static bool alive(const engine::Ref<engine::GameObject>& g) { return g && !g->isBeingDestroyed(); }
    // The damage numbers hang on the player as clones, so its children are searched; those already
    // being destroyed are left out.
    std::vector<engine::GameObject*> numbers() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : player->transform()->children())
            if (t->gameObject()->name() == "PlayerDMG(Clone)" && !t->gameObject()->isBeingDestroyed())
                out.push_back(t->gameObject());
        return out;
    }

    engine::Engine eng;
    // Belongs to the scene in eng; null until open() has found it.
    Player* player = nullptr;
};

TEST_F(WeaponsTest, WalksAtItsCruisingSpeedSprintsFromSevenToTheTopAndStandsStillWhileIdle) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    // The speed is allowed to be off by one frame's acceleration, AddSpeed / 60, because it may
    // hunt around the target by that much.
    EXPECT_NEAR(player->NowSpeed, player->WalkSpeed, player->AddSpeed / 60 + 1e-3);
    const float x = at().x;
    seconds(1);
    EXPECT_NEAR(at().x - x, player->WalkSpeed, 0.15);
    hold(engine::KeyCode::X);
    eng.step(1);
    EXPECT_NEAR(player->NowSpeed, 7 + player->AddSpeed / 60, 1e-3) << "a sprint starts at 7 with nothing ahead";
    seconds(2);
    // Compared exactly: the speed has to be held at the top, not merely come near it.
    EXPECT_EQ(player->NowSpeed, player->MaxSpeed);
    release(engine::KeyCode::X);
    seconds(3);
    EXPECT_NEAR(player->NowSpeed, player->WalkSpeed, player->AddSpeed / 60 + 1e-3);
    player->GetStatus = Status::idle;
    const float still = at().x;
    seconds(1);
    EXPECT_EQ(player->NowSpeed, 0);
    EXPECT_NEAR(at().x, still, 1e-3);
}

TEST_F(WeaponsTest, EachPickupReplacesTheWeaponForItsTimeAndTheSameOneRestartsIt) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    player->GetStatus = Status::idle;  // stays where the pickups are put
    struct Row {
        const char* name;
        Mode mode;
        float lasts;
        std::vector<const char*> shown;
        const char* flag;
    };
    // A null flag means that neither animator flag may be set. The rows run without a reset
    // between them, so each also proves that the weapon before it was hidden and its flag cleared,
    // as with the knife's when the gun arrives.
    const std::vector<Row> rows = {{"BigPunch", Mode::BigPunch, 60, {"BigPunchL", "BigPunchR"}, nullptr},
                                   {"BigKnife", Mode::BigKnife, 20, {"BigKnife"}, "BigKnight"},
                                   {"Gun", Mode::Gun, 99999, {"Gun"}, "Gun"}};
    engine::Animator* a = player->getComponent<engine::Animator>();
    const std::vector<engine::GameObject*> weapons = {player->BigPunchL.get(), player->BigPunchR.get(),
                                                      player->BigKnife.get(), player->Gun.get()};
    for (const Row& row : rows) {
        // Idle does not run the weapon's time-out, so the table is read right after pickup.
        engine::Ref<engine::GameObject> item = pickup(row.name);
        eng.step(2);
        EXPECT_FALSE(alive(item)) << row.name;
        EXPECT_EQ(player->AtkMode, row.mode) << row.name;
        // Two frames have passed, about 0.03 s, well inside the 0.1 allowed.
        EXPECT_NEAR(player->ChangeATKModeTime, engine::Time::time() + row.lasts, 0.1) << row.name;
        for (engine::GameObject* w : weapons) {
            const bool shown = std::find_if(row.shown.begin(), row.shown.end(),
                                            [&](const char* n) { return w->name() == n; }) != row.shown.end();
            EXPECT_EQ(w->activeSelf(), shown) << row.name << " " << w->name();
        }
        // The null test has to come first, because building a std::string from a null pointer is
        // undefined.
        EXPECT_EQ(a->getBool("BigKnight"), row.flag && std::string(row.flag) == "BigKnight") << row.name;
        EXPECT_EQ(a->getBool("Gun"), row.flag && std::string(row.flag) == "Gun") << row.name;
    }
    // The knife again, 10 s on: its 20 s start over; running, it lapses then.
    pickup("BigKnife");
    eng.step(2);
    player->GetStatus = Status::Run;
    seconds(10);
    pickup("BigKnife");
    eng.step(2);
    // Now 25 s after the first knife but 15 s after the second: the weapon is still held only if
    // the second pickup restarted the 20 s. Six more seconds make 21, past the new end.
    seconds(15);
    EXPECT_EQ(player->AtkMode, Mode::BigKnife);
    seconds(6);
    EXPECT_EQ(player->AtkMode, Mode::None);
    for (engine::GameObject* w : weapons) EXPECT_FALSE(w->activeSelf()) << w->name();
    EXPECT_FALSE(a->getBool("BigKnight"));
}

TEST_F(WeaponsTest, StrikesHitEveryEnemyInTheirBoxAndPushBodiesWithoutHitPointsToo) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    // Standing still keeps the offsets below true while frames pass.
    player->GetStatus = Status::idle;
    // Offsets ahead of the player of an enemy inside the strike's box and of one just past it.
    struct Named {
        const char* name;
        std::function<void(Player&)> call;
        float inside, outside;
        int damage;
    };
    // The strike methods are called directly, with no key, pickup or animation, so only their
    // boxes, damage and push are measured.
    const std::vector<Named> cases = {{"big fists", [](Player& p) { p.BigPunchSet_Big("L"); }, 3.36f, 5.4f, 3},
                                      {"big knife", [](Player& p) { p.BigknightSet_Big(); }, 4.58f, 8.3f, 4},
                                      {"gun", [](Player& p) { p.InsThunderEffect(); }, 10.5f, 11.6f, 10}};
    for (const Named& c : cases) {
        engine::GameObject* in = enemyAt(c.inside);
        engine::GameObject* out = enemyAt(c.outside);
        // Set 0.7 further on than the first enemy, it leaves a gap of 0.1 between their 0.6 wide
        // boxes, so the push it receives is not a shove from its neighbour.
        engine::GameObject* plain = enemyAt(c.inside + 0.7f, 0, false);
        eng.step(1);
        c.call(*player);
        eng.step(1);
        EXPECT_EQ(hp(in), 10 - c.damage) << c.name;
        EXPECT_EQ(hp(out), 10) << c.name;
        EXPECT_GT(plain->getComponent<engine::Rigidbody2D>()->velocity().x, 0) << c.name << ": pushed all the same";
        EXPECT_GT(plain->getComponent<engine::Rigidbody2D>()->velocity().y, 0) << c.name;
        EXPECT_EQ(out->getComponent<engine::Rigidbody2D>()->velocity().x, 0) << c.name;
        // Removed at once, since enemies left over could stand in the next strike's box.
        for (engine::GameObject* g : {in, out, plain}) eng.destroyImmediate(g);
    }
    // The lightning hangs on the player for 2 s.
    engine::Transform* bolt = player->transform()->find("ThunderEffect(Clone)");
    ASSERT_NE(bolt, nullptr);
    seconds(2.1);
    EXPECT_EQ(player->transform()->find("ThunderEffect(Clone)"), nullptr);
    // Fists: a text other than L or R poses nothing and still strikes.
    engine::GameObject* in = enemyAt(3.36f);
    eng.step(1);
    const engine::Vector3 pose = player->BigPunchL->transform()->localPosition();
    player->BigPunchSet_Big("X");
    EXPECT_EQ(player->BigPunchL->transform()->localPosition().y, pose.y);
    // 10 less the fists' 3, read without a step in between: the damage is dealt inside the call
    // itself.
    EXPECT_EQ(hp(in), 7);
    player->BigPunchSet_Big("L");
    EXPECT_EQ(player->BigPunchL->transform()->localPosition().y, 380);
    // Puts both fists back, though only the left one had been raised; each has its own resting
    // height.
    player->BigPunchSet_Small();
    EXPECT_EQ(player->BigPunchL->transform()->localPosition().y, 103);
    EXPECT_EQ(player->BigPunchR->transform()->localPosition().y, 111);
}

TEST_F(WeaponsTest, TheBarePunchHitsOnlyAnEnemyWithinReachAndThenStops) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    const float speed = player->NowSpeed;
    tap(engine::KeyCode::X);
    eng.step(1);
    // Only a lower bound, because the same key also starts a sprint and may raise the speed.
    EXPECT_GT(player->NowSpeed, speed - 0.2f) << "nothing within 2.5: the speed stays";
    EXPECT_EQ(player->PunchLR, 0);
    // Inside the reach of 2.5, so the same press now lands for 1 point, moves PunchLR on and
    // brings the runner almost to a halt.
    engine::GameObject* enemy = enemyAt(2.0f);
    eng.step(1);
    tap(engine::KeyCode::X);
    EXPECT_EQ(hp(enemy), 9);
    EXPECT_EQ(player->PunchLR, 1);
    EXPECT_LT(player->NowSpeed, 0.2f);
}

TEST_F(WeaponsTest, TheKnifeAnimationStrikesAndPutsTheKnifeBackWhenItsStateIsLeft) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    player->GetStatus = Status::idle;
    pickup("BigKnife");
    eng.step(2);
    // The knife was picked up standing still; the swing is then tested while running.
    player->GetStatus = Status::Run;
    engine::GameObject* enemy = enemyAt(4.58f);
    eng.step(1);
    tap(engine::KeyCode::X);
    eng.step(6);
    engine::Animator* a = player->getComponent<engine::Animator>();
    EXPECT_TRUE(a->isInState("knife"));
    seconds(0.2);
    // 10 less the knife's 4, this time dealt by the animation and not by a direct call. About 19
    // frames, 0.32 s, have passed since the press, and the knife is still in its raised pose.
    EXPECT_EQ(hp(enemy), 6) << "the strike frame hit it";
    EXPECT_EQ(player->BigKnife->transform()->localPosition().y, 744);
    seconds(0.5);
    EXPECT_FALSE(a->isInState("knife"));
    EXPECT_EQ(player->BigKnife->transform()->localPosition().y, 110) << "the small pose when the state is left";
}

TEST_F(WeaponsTest, AHitKnocksBackAndShowsItsNumberWhileABlockHalvesItAndTakesNothing) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    engine::Ref<engine::GameObject> s = shot(8);
    eng.step(2);
    EXPECT_FALSE(alive(s));
    EXPECT_EQ(player->NowHP, 92);
    EXPECT_EQ(player->GetStatus, Status::GetHit);
    // Negative speed is the knock-back: the player moves backwards until it has worn off.
    EXPECT_LT(player->NowSpeed, 0);
    ASSERT_EQ(numbers().size(), 1u);
    engine::GameObject* number = numbers()[0];
    EXPECT_EQ(number->getComponentInChildren<engine::Text>()->text, "-8");
    const float y = number->transform()->localPosition().y;
    // The number starts at 5.41 and has already climbed for a frame or so, hence the wide margin.
    // It then rises 5 units while fading to nothing, and is removed some time after that.
    EXPECT_NEAR(y, 5.41f, 0.5f);
    seconds(1.6);
    EXPECT_NEAR(number->transform()->localPosition().y, 5.41f + 5, 0.05);
    EXPECT_NEAR(number->getComponentInChildren<engine::Text>()->color.a, 0, 0.01);
    EXPECT_EQ(player->GetStatus, Status::Run) << "the knock-back has worn off";
    seconds(1.5);
    EXPECT_TRUE(numbers().empty());
    // Blocking: half the knock-back speed, no damage; a trigger shot goes, a solid one stays.
    hold(engine::KeyCode::C);
    eng.step(2);
    ASSERT_EQ(player->GetStatus, Status::Def);
    const float before = player->NowSpeed;
    engine::Ref<engine::GameObject> t = shot(8);
    eng.step(1);
    EXPECT_FALSE(alive(t));
    EXPECT_EQ(player->NowHP, 92);
    // Half of HitSpeed is added to the speed the player had, rather than replacing it; the margin
    // covers the ordinary change of speed within that frame.
    EXPECT_NEAR(player->NowSpeed, before + player->HitSpeed * 0.5f, 0.5f);
    // A solid body of an enemy's attack that carries no damage of its own.
    engine::Ref<engine::GameObject> solid = shot(8, false);
    eng.destroyImmediate(solid.get());
    // Carries the attack tag but no AtkItemMove, so the player has only the tag and the collision
    // to go by.
    solid = engine::GameObject::create("Boulder");
    solid->setTag("EnemyAtk");
    solid->transform()->setPosition(at() + engine::Vector3{0.9f, 0, 0});
    solid->addComponent<engine::Rigidbody2D>()->gravityScale = 0;
    solid->addComponent<engine::CircleCollider2D>()->radius = 0.3f;
    solid->getComponent<engine::Rigidbody2D>()->setVelocity({-8, 0});
    // Ends as soon as the knock-back shows. Ten frames at speed 8 cover about 1.33, more than the
    // 0.9 the body starts from.
    for (int i = 0; i < 10 && player->NowSpeed > -10; ++i) eng.step(1);
    EXPECT_TRUE(alive(solid));
    EXPECT_EQ(player->NowHP, 92);
    EXPECT_TRUE(numbers().empty());
    release(engine::KeyCode::C);
}

TEST_F(WeaponsTest, AtNoHitPointsThePlayerFallsAndLaterHitsStillCount) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    player->NowHP = 10;
    shot(8);
    eng.step(2);
    shot(8);
    eng.step(2);
    EXPECT_TRUE(player->Dead);
    // 10 - 8 - 8: hit points are not held at zero, and the second hit counts in full.
    EXPECT_EQ(player->NowHP, -6);
    // With no axis frozen the body is free to tip over.
    EXPECT_EQ(player->getComponent<engine::Rigidbody2D>()->constraints, engine::kFreezeNone);
    const float x = at().x;
    seconds(1);
    EXPECT_EQ(player->NowSpeed, 0);
    player->GetSoundAtk(6);
    EXPECT_EQ(player->NowHP, -12);
    // All three are still there because little more than a second has passed, and a number lasts
    // longer than 1.6 s.
    EXPECT_EQ(numbers().size(), 3u) << "the later hits show their numbers";
    // The freed body may slide or roll a little, so only a real walk would exceed this.
    EXPECT_NEAR(at().x, x, 3) << "and nothing walks it on";
}

TEST_F(WeaponsTest, ASoundWaveHitsThePlayerOnlyToItsLeftThenFoldsUpAndGoes) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    player->GetStatus = Status::idle;
    const auto emitter = [&](float dx) {
        engine::GameObject* g = engine::GameObject::create("SoundAtk");
        g->transform()->setPosition(at() + engine::Vector3{dx, 0, 0});
        // Turned half round, the emitter sends its wave to the left, so the player is in its path
        // only when dx is positive.
        g->transform()->setEulerAngles({0, 180, 0});
        auto* s = g->addComponent<RunRun2::SoundAtk>();
        s->MaxDis = 6;
        s->IMG_Dis = 1;
        s->Speed = 0.1f;
        return s;
    };
    engine::GameObject* templ = nullptr;
    // Walks the engine's whole object list by name; if several share the name, the last one is
    // used.
    for (const auto& o : eng.objects())
        if (o->name() == "SoundImg") templ = o.get();
    ASSERT_NE(templ, nullptr);
    RunRun2::SoundAtk* right = emitter(4);
    // Set before the first step, so the wave has its picture when it starts to run.
    right->SoundImg = templ;
    // The emitter destroys itself once folded up, after which right must not be used; the Ref
    // shows that it has gone.
    engine::Ref<engine::GameObject> rightObject = right->gameObject();
    seconds(0.55);
    EXPECT_EQ(player->NowHP, 100 - 6);
    EXPECT_EQ(right->GetMode, RunRun2::SoundAtk::Mode::Back);
    seconds(1.5);
    EXPECT_FALSE(alive(rightObject)) << "every image folded back, then the emitter";
    EXPECT_EQ(player->NowHP, 94) << "one hit per wave";
    // The player now stands behind the emitter, so the wave runs out to its full reach and turns
    // back without a hit.
    RunRun2::SoundAtk* left = emitter(-3);
    left->SoundImg = templ;
    seconds(1);
    EXPECT_EQ(player->NowHP, 94);
    EXPECT_EQ(left->GetMode, RunRun2::SoundAtk::Mode::Back) << "past its reach";
}

TEST_F(WeaponsTest, TheLightningRunsToItsTargetFadesAndIsLaidOutAgain) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    player->GetStatus = Status::idle;
    player->InsThunderEffect();
    engine::Transform* bolt = player->transform()->find("ThunderEffect(Clone)");
    ASSERT_NE(bolt, nullptr);
    auto* thunder = bolt->gameObject()->getComponent<RunRun2::Thunder>();
    auto* line = bolt->gameObject()->getComponent<engine::LineRenderer>();
    const engine::Vector3 from = bolt->position();
    const engine::Vector3 to = thunder->target->transform()->position();
    EXPECT_GE(thunder->AlphaSpeed, 5);
    EXPECT_LE(thunder->AlphaSpeed, 10);
    // Read with no step since the call, so the line is already laid out when InsThunderEffect
    // returns.
    const int n = line->positionCount();
    ASSERT_GT(n, 2);
    EXPECT_NEAR(line->getPosition(0).x, from.x, 1e-4);
    // The first and last points are pinned to the bolt and its target. Those between may stray up
    // to 5 sideways from the start but stay between the two heights.
    for (int i = 1; i < n - 1; ++i) {
        EXPECT_LE(std::abs(line->getPosition(i).x - from.x), 5.0001f) << i;
        EXPECT_GE(line->getPosition(i).y, std::min(from.y, to.y) - 1e-4) << i;
        EXPECT_LE(line->getPosition(i).y, std::max(from.y, to.y) + 1e-4) << i;
    }
    EXPECT_NEAR(line->getPosition(n - 1).x, to.x, 1e-4);
    // A copy, because the line's own points are overwritten when it is laid out again.
    const std::vector<engine::Vector3> first = line->positions;
    eng.step(6);
    EXPECT_NE(line->positions[1].x, first[1].x) << "laid out anew after zapTime";
    // Even the slowest fade, 5 a second, takes off 5 × 5/60 ≈ 0.42 in five of the six frames,
    // leaving less than about 0.58.
    EXPECT_LT(line->colorGradient.alphaKeys[0].alpha, 1 - 5 * 5 / 60.0f);
    // A restrike lays it out towards the target with its colour back.
    thunder->Test = true;
    eng.step(1);
    // Exactly 1: the frame that restrikes does not fade as well. The new fade speed comes from a
    // slower range, 1 to 3 in place of 5 to 10.
    EXPECT_EQ(line->colorGradient.alphaKeys[0].alpha, 1);
    EXPECT_GE(thunder->AlphaSpeed, 1);
    EXPECT_LE(thunder->AlphaSpeed, 3);
}

}  // namespace
