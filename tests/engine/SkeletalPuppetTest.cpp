/*
 * Activating a game object that was filled in while inactive builds the puppet's mesh nodes.
 * Actions handed to the puppet wait for an engine step and run at once after it. Textures go to
 * slots, which several meshes can share, and a skin sets several slots together. Clips play
 * through the Animation component on the same object.
 */
#include "engine/animation/SkeletalPuppet.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

TEST(SkeletalPuppet, SlotsTakeTexturesSkinsSwapAndReadyActionsWaitForStart) {
    Engine e(enginetest::manualOptions());
    GameObject* g = GameObject::create("NURU45");
    // Meshes, slots and the clip are set before activation, since the nodes are looked up straight
    // after it.
    g->setActive(false);
    auto* puppet = g->addComponent<SkeletalPuppet>();
    puppet->puppetName = "NURU45";
    puppet->meshes = {"body", "face", "hat"};
    // Slots pair with meshes by index: body and face share Image, so setting that slot returns 2.
    puppet->slots = {"Image", "Image", "Hat"};
    auto* clips = g->addComponent<Animation>();
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "idle";
    idle->loop = true;
    idle->length = 1;
    clips->addClip(idle);
    g->setActive(true);

    ASSERT_NE(g->transform()->find("Root Unit 0/face"), nullptr);
    std::vector<std::string> log;
    puppet->whenReady(
        [&] { log.push_back(puppet->setSlotTexture("Image", "Nuru_Skin/m_skin_3_45") == 2 ? "ok" : "bad"); });
    EXPECT_TRUE(log.empty());
    e.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(puppet->meshTexture("face"), "Nuru_Skin/m_skin_3_45");
    EXPECT_EQ(puppet->meshTexture("hat"), "");

    puppet->addSkin("xmas", {{"Hat", "Skin/xmas_hat"}, {"Image", "Nuru_Skin/xmas"}});
    EXPECT_FALSE(puppet->setSkin("summer"));
    EXPECT_TRUE(puppet->setSkin("xmas"));
    EXPECT_EQ(puppet->meshTexture("hat"), "Skin/xmas_hat");
    EXPECT_EQ(puppet->meshTexture("body"), "Nuru_Skin/xmas");

    EXPECT_TRUE(puppet->play("idle"));
    EXPECT_TRUE(clips->isPlaying("idle"));
    EXPECT_FALSE(puppet->play("dance"));
    EXPECT_EQ(puppet->currentAnimation(), "idle");
    puppet->whenReady([&] { log.push_back("now"); });
    EXPECT_EQ(log.back(), "now");
}

}  // namespace
}  // namespace engine
