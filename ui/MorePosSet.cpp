/*
 * place() puts the marker at the position found for the text's end, then reads that back as local
 * coordinates to replace x, lower y and zero z. start() runs it without the shift for empty text;
 * Reset(), which update() calls too, runs it with the shift.
 */
#include "ui/MorePosSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Canvas.h"
#include "ui/TextSpacing.h"

void MorePosSet::start() {
    // Taken before the first place(), whose setPosition() call overwrites x.
    m_initX = transform()->localPosition().x;
    place(false);
}

void MorePosSet::Reset() { place(true); }

void MorePosSet::place(bool emptyShift) {
    engine::Text* t = t_text.get();
    if (!t) return;
    TextSpacing finder;
    // Counts decoded characters, not bytes: "é" takes two bytes in UTF-8 but is one position.
    int length = static_cast<int>(engine::decodeUtf8(t->text).size());
    transform()->setPosition(finder.GetPosAtText(engine::Canvas::of(*t), t, length));
    engine::Vector3 local = transform()->localPosition();
    local = {m_initX, local.y - Space, 0};
    // The two distances have opposite signs: with Space 10 and AddSpace 4, an empty text moves y
    // by -6 instead of -10.
    if (emptyShift && t->text.empty()) local.y += AddSpace;
    transform()->setLocalPosition(local);
}

void MorePosSet::bind(engine::TypeBuilder<MorePosSet>& type) {
    type.field("t_text", &MorePosSet::t_text)
        .field("Space", &MorePosSet::Space)
        .field("AddSpace", &MorePosSet::AddSpace)
        .method("Reset", &MorePosSet::Reset);
}
