// The reduced farm creature: it stays at its start place while the field is seen, runs to the
// field after four plantings without spending what the creature carries, cheers after a big
// harvest, and turns over by its own angle.
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "creature/s_elf_ai_v2.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"

namespace creaturetest {
namespace {

class ReducedCreature : public CreatureTest {
protected:
    // The component goes on s_elf last, once every named object it could look up stands under the
    // home object, and play(1) then gives it its first frame.
    void rig() {
        build();
        leave();
        engine::GameObject* home = engine::GameObject::create("elf");
        home->transform()->setPosition({4, 5, 0});
        animator = home->addComponent<engine::Animator>();
        animator->setController(engine::AnimatorController::loadResource(eng.resources(), "Nubu/elf"));
        engine::GameObject* s = engine::GameObject::create("s_elf", home->transform());
        engine::GameObject::create("s_elf_rig_target", s->transform());
        target = engine::GameObject::create("s_elf_rig_target_MX", home->transform());
        // A tilt about z alone has a quaternion x of 0, so the non-zero x seen later can only come
        // from rota_phy_v2.
        target->transform()->setLocalEulerAngles({0, 0, -25});
        body = engine::GameObject::create("elf_v7_3d", home->transform());
        body->addComponent<engine::SpriteRenderer>();
        engine::GameObject::create("muck_V1", body->transform())->addComponent<engine::ParticleSystem>();
        v2 = s->addComponent<s_elf_ai_v2>();
        play(1);
    }
    engine::Animator* animator = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* body = nullptr;
    s_elf_ai_v2* v2 = nullptr;
};

TEST_F(ReducedCreature, FertilisesForFreeAfterFourPlantingsAndCheers) {
    rig();
    // A copy of the whole record, so that the comparison below covers each of its compared fields
    // and not only what the creature carries.
    const Member_Mascot before = creature();
    v2->planting_crop = 4;
    bool arrived = false;
    // planting_crop falling back to 0 is the sign of arrival. The limit of 600 frames turns a
    // creature that never arrives into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !arrived; ++i) {
        play(1);
        arrived = v2->planting_crop == 0;
    }
    ASSERT_TRUE(arrived);
    EXPECT_LT(engine::Vector3::distance(body->transform()->position(), engine::Vector3{0, 6, 0}), 0.5f);
    EXPECT_TRUE(engine::GameObject::find("muck_V1"));
    play(1);
    EXPECT_EQ(animator->currentStateName(), "happy");
    EXPECT_EQ(creature(), before) << "nothing carried is spent, no effort charged";
    EXPECT_FALSE(v2->muck_time);

    // The readings rise by 11, from 10 to 21, and harvest_happy is set as soon as the second call
    // returns, before a frame has run.
    v2->update_time(10);
    v2->update_time(21);
    EXPECT_TRUE(v2->harvest_happy);
    // The loop also ends after 600 frames, so the check of the flag after it tells a finished
    // cheer from a timeout.
    for (int i = 0; i < 600 && v2->harvest_happy; ++i) play(1);
    EXPECT_FALSE(v2->harvest_happy);
    EXPECT_LT(engine::Vector3::distance(body->transform()->position(), v2->o_elf_pos), 0.5f);
}

TEST_F(ReducedCreature, TurnsOverByItsOwnAngle) {
    rig();
    v2->rota_phy_v2(true);
    // 0.976296 is cos 12.5°: the x part of a half turn about x combined with a tilt of 25° about
    // z.
    EXPECT_FLOAT_EQ(target->transform()->localRotation().x, 0.976296f);
    v2->rota_phy_v2(false);
    EXPECT_EQ(target->transform()->localRotation().x, 0);
}

}  // namespace
}  // namespace creaturetest
