/*
 * Steps single crop objects through an engine on manual clocks, without a farm, database or plot
 * around them. One test holds back the growing flag to see when the animation trigger is set, then
 * checks what set_scale() undoes. The other follows a harvested crop from its first frame to its
 * removal. Frames last a 60th of a second, so step counts stand for time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/draw/SpriteRenderer.h"
#include "farm/crop_dead.h"
#include "farm/crop_info.h"
#include "tests/support/ManualEngine.h"

namespace {

engine::EngineOptions options() {
    return testsupport::manualOptions(1, engine::DateTime::fromParts(2024, 5, 1, 8, 0, 0));
}

TEST(CropObjectTest, GrowAnimationStartsFiveSecondsAfterTheCropOnceGrowing) {
    engine::Engine eng{options()};
    auto controller = std::make_shared<engine::AnimatorController>();
    std::string error;
    // The controller has a single state and no transitions, so nothing uses up the trigger before
    // getBool reads it.
    ASSERT_TRUE(engine::AnimatorController::fromJson(
        nlohmann::json::parse(R"({"parameters":[{"name":"go","type":"trigger"}],"states":[{"name":"idle"}]})"),
        *controller, error))
        << error;
    engine::GameObject* crop = engine::GameObject::create("obj_watermelon_1(Clone)");
    auto* animator = crop->addComponent<engine::Animator>();
    animator->setController(controller);
    auto* info = crop->addComponent<crop_info>();
    eng.step(1);
    eng.step(400);  // 6.7 s, not yet growing
    EXPECT_FALSE(animator->getBool("go"));
    // The trigger is expected on the very next frame, so the wait runs from the crop's own start
    // and not from this flag.
    info->start_growing = true;
    eng.step(1);
    EXPECT_TRUE(animator->getBool("go"));

    // A scale other than 1 is needed here, or the reset by set_scale() would not show.
    crop->transform()->setLocalScale({0.3f, 0.3f, 1});
    info->set_scale();
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(crop->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}

TEST(CropObjectTest, HarvestedCropRisesFadesAndGoesWithinASecond) {
    engine::Engine eng{options()};
    engine::GameObject* crop = engine::GameObject::create("obj_watermelon_4(Clone)");
    crop->transform()->setPosition({2, 3, 0});
    auto* sprite = crop->addComponent<engine::SpriteRenderer>();
    crop->addComponent<crop_dead>();
    engine::Ref<engine::GameObject> alive = crop;
    // Thirty frames are half a second: alpha has halved, and the crop has climbed from 3 to just
    // under 4.
    eng.step(30);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3);
    EXPECT_GT(crop->transform()->position().y, 3.9f);
    EXPECT_LT(crop->transform()->position().y, 4.0f);
    // 61 frames in all, one more than a full second.
    eng.step(31);
    EXPECT_FALSE(alive);
}

}  // namespace
