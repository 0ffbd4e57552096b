#include "ui/AutoWidthJudge.h"

#include "engine/core/RectTransform.h"
#include "ui/SceneObjects.h"

void AutoWidthJudge::start() {
    if (auto* r = dynamic_cast<engine::RectTransform*>(transform())) GetWdith = r->rect().width;
}

void AutoWidthJudge::update() {
    if (auto* r = dynamic_cast<engine::RectTransform*>(transform()))
        r->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, GetWdith * (1.77f / ui::screenRatio()));
}
