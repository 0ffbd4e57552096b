/*
 * Remembers the start scale and position, then each frame caps, eases back and realigns x, in that
 * order.
 */
#include "ui/size_con.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/Easing.h"

void size_con::start() {
    o_size = transform()->localScale();
    o_pos = transform()->localPosition();
    // Computed once, so changing MaxSize after start has no effect.
    Max_Size = o_size * MaxSize;
}

void size_con::update() {
    // Only x is tested, but the whole scale is replaced.
    if (MaxSize_Set && transform()->localScale().x > Max_Size.x) transform()->setLocalScale(Max_Size);
    if (engine::Vector3::distance(transform()->localScale(), o_size) > 0.001f)
        transform()->setLocalScale(ui::easeToward(transform()->localScale(), o_size, SizeBackSpeed));
    PosSet();
}

void size_con::PosSet() {
    // A zero start width would divide by zero below.
    if (!Pos_Set || o_size.x == 0) return;
    engine::Vector3 p = transform()->localPosition();
    // With a start x of 100 and scale 1, a jump to 1.2 puts x at 120.
    p.x = o_pos.x * (transform()->localScale().x / o_size.x);
    transform()->setLocalPosition(p);
}

void size_con::bind(engine::TypeBuilder<size_con>& type) {
    type.field("SizeBackSpeed", &size_con::SizeBackSpeed)
        .field("MaxSize", &size_con::MaxSize)
        .field("Pos_Set", &size_con::Pos_Set)
        .field("MaxSize_Set", &size_con::MaxSize_Set)
        .method("PosSet", &size_con::PosSet);
}
