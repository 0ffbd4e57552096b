/*
 * Re-places the object on each update from the current length of its level label.
 */
#include "shell/QuestionBUT.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/core/Utf8.h"

void QuestionBUT::update() {
    engine::Text* level = LV.get();
    if (!level) return;
    // Characters are counted, not bytes: "12" gives x -125, "100" gives -101.3.
    const float x = engine::decodeUtf8(level->text).size() < 3 ? -125.0f : -101.3f;
    transform()->setLocalPosition({x, 115.3f, 0});
}

void QuestionBUT::bind(engine::TypeBuilder<QuestionBUT>& type) { type.field("LV", &QuestionBUT::LV); }
