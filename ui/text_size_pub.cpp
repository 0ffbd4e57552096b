/*
 * Captures the start scale as the rest size and eases back to it after each enlargement.
 */
#include "ui/text_size_pub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/Easing.h"

void text_size_pub::start() {
    o_size = transform()->localScale();
    o_pos = transform()->localPosition();
    text = getComponent<engine::Text>();
}

void text_size_pub::update() {
    // Differences of 0.001 or less are left alone, so a text at rest isn't rewritten every frame.
    if (engine::Vector3::distance(transform()->localScale(), o_size) > 0.001f)
        transform()->setLocalScale(ui::easeToward(transform()->localScale(), o_size, speed));
}

void text_size_pub::bind(engine::TypeBuilder<text_size_pub>& type) { type.field("speed", &text_size_pub::speed); }
