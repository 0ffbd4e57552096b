/*
 * Reads the percentage back from the label each frame and switches the image to match.
 */
#include "creature/addHpImgSet.h"

#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void addHpImgSet::awake() { img = getComponent<engine::Image>(); }

void addHpImgSet::update() {
    engine::Text* text = hpText.get();
    engine::Image* image = img.get();
    if (!text || !image) return;
    std::size_t digits = 0;
    for (char c : text->text)
        if (c >= '0' && c <= '9') ++digits;
    // "100%" has three digits and is matched by text. "1000%" has four, is rewritten to "100%",
    // and from the next frame takes the first branch, still hidden.
    if (digits < 4) {
        image->setEnabled(text->text != "100%");
    } else {
        text->text = "100%";
        image->setEnabled(false);
    }
}

void addHpImgSet::bind(engine::TypeBuilder<addHpImgSet>& type) {
    type.field("hpText", &addHpImgSet::hpText).field("img", &addHpImgSet::img);
}
