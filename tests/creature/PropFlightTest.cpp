// An item's picture flying to the creature: it waits half a second, eases to its size, flies
// once near it, hides on arrival with the creature's call (and jump, at its body), and goes
// 10 s after it was made.
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "ui/prop_move_elf.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace creaturetest {
namespace {

class PropFlight : public CreatureTest {
protected:
    PropFlight() { engine::GameObject::createRect("main_canvas"); }
    // The creature with a voice of its own (the game's sound files are not shipped).
    void build() {
        CreatureTest::build();
        auto voice = engine::AudioClip::named("sound/nubu_voice");
        voice->length = 5;
        object("elf_obj")->getComponent<engine::AudioSource>()->setClip(voice);
    }
    prop_move_elf* fly(int slot, bool seed, engine::Vector3 scale, engine::Vector3 from = {3, 2, 0}) {
        engine::GameObject* icon = earth_sql::InsUI("ui/prop_for_elf", false);
        icon->transform()->setLocalScale(scale);
        icon->transform()->setPosition(from);
        auto* flight = icon->getComponent<prop_move_elf>();
        flight->save_localpos = slot;
        flight->isSeed = seed;
        return flight;
    }
    static engine::GameObject* icon() { return object("prop_for_elf(Clone)"); }
    bool shown() { return icon()->getComponent<engine::Image>()->enabled(); }
    // Seconds of frames of 1/60 s until the picture hides, or -1.
    float untilHidden(float limit) {
        for (float t = 0; t < limit; t += 1.0f / 60) {
            eng.step(1, 1.0 / 60);
            if (!icon()) return -1;
            if (!shown()) return t;
        }
        return -1;
    }
};

TEST_F(PropFlight, ASeedWaitsShrinksToItsSizeAndFliesToTheHead) {
    build();
    prop_move_elf* flight = fly(1, true, {70, 70, 1});
    eng.step(29, 1.0 / 60);
    EXPECT_EQ(icon()->transform()->localScale(), (engine::Vector3{70, 70, 1})) << "still for half a second";
    eng.step(2, 1.0 / 60);
    EXPECT_LT(icon()->transform()->localScale().x, 70);
    EXPECT_GT(icon()->transform()->localScale().x, 40);
    const float arrival = untilHidden(9);
    EXPECT_GT(arrival, 0.3f);
    EXPECT_LT(engine::Vector3::distance(icon()->transform()->position(), positionOf("head_pos")), 0.1f);
    EXPECT_TRUE(object("elf_obj")->getComponent<engine::AudioSource>()->isPlaying());
    eng.step(1, 1.0 / 60);
    EXPECT_EQ(object("elf_obj")->getComponent<engine::Animator>()->currentStateName(), "idle") << "no jump at the head";
    EXPECT_LT(flight->time - flight->time_2, 9.51f);
    eng.step(600, 1.0 / 60);
    EXPECT_EQ(icon(), nullptr) << "gone 10 s after it was made";
}

TEST_F(PropFlight, AnItemThatCannotArriveGoesAfterTenSecondsWithoutACall) {
    build();
    fly(2, false, {20, 20, 1});
    eng.step(9 * 60, 1.0 / 60);
    ASSERT_NE(icon(), nullptr);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(object("elf_obj")->getComponent<engine::AudioSource>()->isPlaying());
    EXPECT_LT(engine::Vector3::distance(icon()->transform()->localScale(), {5, 5, 1}), 0.01f) << "it only grew";
    EXPECT_EQ(icon()->transform()->position(), (engine::Vector3{3, 2, 0}));
    eng.step(70, 1.0 / 60);
    EXPECT_EQ(icon(), nullptr);
}

TEST_F(PropFlight, AnItemArrivingAtTheBodyMakesTheCreatureJump) {
    build();
    fly(0, false, {20, 20, 1});
    EXPECT_GT(untilHidden(9), 0.5f);
    EXPECT_TRUE(object("elf_obj")->getComponent<engine::AudioSource>()->isPlaying());
    eng.step(1, 1.0 / 60);
    EXPECT_EQ(object("elf_obj")->getComponent<engine::Animator>()->currentStateName(), "go");
}

}  // namespace
}  // namespace creaturetest
