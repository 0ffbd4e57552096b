/*
 * Chooses one of four pictures, and its place, from harvest_count in every frame.
 */
#include "farm/elf_change.h"

#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"

void elf_change::start() {
    if (!image) image = getComponent<engine::Image>();
    // Saved before update moves the picture, as counts of 4 or more return to it.
    o_pos = transform()->localPosition();
}

void elf_change::update() {
    engine::Text* t = text.get();
    engine::Image* picture = image.get();
    // The text is only a gate: while it is empty, or the count is negative, the picture stays as
    // it was.
    if (!t || t->text.empty() || !picture || harvest_count < 0) return;
    if (harvest_count >= 7)
        picture->sprite = _1;
    else if (harvest_count >= 4)
        picture->sprite = _2;
    else if (harvest_count >= 1)
        picture->sprite = _3;
    else
        picture->sprite = _4;
    // Follows the choice of sprite, because the size is taken from it.
    picture->setNativeSize();
    transform()->setLocalScale({0.7f, 0.7f, 1});
    if (harvest_count >= 4)
        transform()->setLocalPosition(o_pos);
    else if (harvest_count >= 1)
        transform()->setLocalPosition({-340, -403, 0});
    else
        transform()->setLocalPosition({-285, -403, 0});
}

void elf_change::bind(engine::TypeBuilder<elf_change>& type) {
    type.field("image", &elf_change::image)
        .field("_1", &elf_change::_1)
        .field("_2", &elf_change::_2)
        .field("_3", &elf_change::_3)
        .field("_4", &elf_change::_4)
        .field("text", &elf_change::text);
}
