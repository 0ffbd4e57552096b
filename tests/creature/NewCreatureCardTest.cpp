// A player's first creature on the farm: its card introduces the drawn kind, and its button
// sends the picture home to the farm creature, which shows again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreatureSceneFixture.h"
#include "creature/UI_NewNubuTip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/Finger.h"

namespace creaturetest {
namespace {

TEST_F(CreatureSceneTest, TheFirstCreaturesCardShowsItsKindAndSendsItHome) {
    eng.addSystem(std::make_unique<engine::InputSystem>());
    std::vector<std::string> errors;
    engine::Log::setSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    load();
    engine::Log::setSink(nullptr);
    for (const std::string& e : errors) EXPECT_EQ(e.find("UI_NewNubuTip"), std::string::npos) << e;

    engine::GameObject* card = engine::GameObject::find("UI_NewNubuTip(Clone)");
    ASSERT_TRUE(card);
    play(1);
    auto* tip = card->getComponent<UI_NewNubuTip>();
    EXPECT_FALSE(tip->Mascot.sm_code.empty());
    EXPECT_EQ(tip->StyleName->text, tip->Mascot.sm_name);
    EXPECT_EQ(tip->VIT->text, "體質 " + std::to_string(tip->Mascot.sm_vit));
    EXPECT_EQ(tip->STR->text, "體力" + tip->Mascot.sm_str.toString());
    EXPECT_EQ(tip->MP->text, "魔力 " + std::to_string(tip->Mascot.sm_mp));
    EXPECT_EQ(tip->DESC->text, "性格 " + tip->Mascot.sm_style + "\n" + tip->Mascot.sm_style_desc);
    play(20);
    EXPECT_EQ(tip->ani->getComponent<engine::Animator>()->currentStateName(), "go");

    ai->UIFindNubu = true;
    // The screen mask is on below the card, not over its button.
    engine::GameObject* ok = engine::GameObject::find("UI_NewNubuTip(Clone)/ok");
    EXPECT_EQ(testsupport::Finger::covering(*ok), "");
    testsupport::Finger(eng).tap(testsupport::Finger::pointOf(*ok));
    for (int i = 0; i < 300 && engine::GameObject::find("UI_NewNubuTip(Clone)"); ++i) play(1);
    EXPECT_FALSE(engine::GameObject::find("UI_NewNubuTip(Clone)"));
    EXPECT_FALSE(ai->UIFindNubu);
    EXPECT_EQ(shownPictures().size(), 1u) << "the farm creature is shown again";
}

}  // namespace
}  // namespace creaturetest
