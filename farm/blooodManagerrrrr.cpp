/*
 * Reads the creature's record afresh each frame, so a change to mm_hp shows without any call to
 * this component; with no creature the last text and bar stay.
 */
#include "farm/blooodManagerrrrr.h"

#include <string>

#include "engine/core/Registry.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"

void blooodManagerrrrr::update() {
    const Member_Mascot* creature = HubContext::creature();
    if (!creature) return;
    const float hp = FloatText::toFloat(creature->mm_hp);
    if (engine::Text* text = blooodText.get())
        text->text = "生命" + std::to_string(FloatText::wholeHalfAwayFromZero(hp)) + "%";
    // The bar takes the unrounded value: 62.4 reads 62% but fills 0.624.
    if (engine::Image* bar = blooodImg.get()) bar->fillAmount = hp * 0.01f;
}

void blooodManagerrrrr::bind(engine::TypeBuilder<blooodManagerrrrr>& type) {
    type.field("blooodText", &blooodManagerrrrr::blooodText).field("blooodImg", &blooodManagerrrrr::blooodImg);
}
