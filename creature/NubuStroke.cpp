/*
 * Turns drag frames over the creature into intimacy. strokeFrame() adds up frame time in counters
 * that the caller owns, strokeStep() pays out a completed step on the stage, and strokeEnd()
 * decides at the lift whether the leftover time survives. No stroke state is kept here between
 * calls, so whoever drags has to pass the same two counters to the first and the last of these.
 */
#include "creature/NubuStroke.h"

#include <algorithm>

#include "creature/CreatureStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"

namespace creature {

bool strokeFrame(float& touchTime, float& stopTime, bool outImage, float step) {
    if (outImage) return false;
    const float now = static_cast<float>(engine::Time::time());
    touchTime += static_cast<float>(engine::Time::deltaTime());
    // Moves with every counted frame, so strokeEnd() finds it in the past only if no frame was
    // counted for the last half second.
    stopTime = now + 0.5f;
    // With a step of 0.5, a total of exactly 0.5 is not enough yet; 0.52 is, and leaves 0.02. A
    // call reports one step at most, however long the frame was.
    if (touchTime <= step) return false;
    touchTime -= step;
    return true;
}

void strokeEnd(float& touchTime, float stopTime) {
    if (stopTime < static_cast<float>(engine::Time::time())) touchTime = 0;
}

void strokeStep(CreatureStage& stage, const char* anchor) {
    if (engine::SpriteRenderer* boss = stage.find_nubu_boss.get())
        if (engine::Transform* at = boss->transform()->find(anchor))
            if (auto heart = engine::Resources::load<engine::Prefab>("obj/heart")) engine::instantiate(*heart, at);
    // Near the top the gain is cut: 99.99 + 0.0166 becomes 100, not 100.0066.
    stage.intimae = stage.intimae < 100 ? std::min(stage.intimae + kStrokeGain, 100.0f) : 100.0f;
    if (Member_Mascot* m = HubContext::creature()) m->mm_intimate = FloatText::toDecimal(stage.intimae);
    if (engine::Text* text = stage.heart_text.get()) text->text = twoDecimalsText(stage.intimae) + "%";
    // In the small layout the gain and the text still count, but the heart club stays as it is.
    if (stage.Nubu != CreatureStage::NubuMode::Big) return;
    if (engine::GameObject* club = stage.ui_hart_club.get()) {
        club->setActive(true);
        club->transform()->setLocalPosition({0, -60, 0});
        if (engine::Transform* add = club->transform()->find("heartAdd"))
            if (auto* image = add->gameObject()->getComponent<engine::Image>()) image->setEnabled(false);
    }
}

std::string twoDecimalsText(float value) { return FloatText::toDecimal(value).roundedHalfAwayFromZero(2).toString(); }

}  // namespace creature
