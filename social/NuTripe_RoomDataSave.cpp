/*
 * Finds a furniture piece's record by its index in the room's list and keeps the edit arrow drawn
 * with the piece. While GetRoom is empty, m_data gives null and update hides the arrow.
 */
#include "social/NuTripe_RoomDataSave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "social/NuTripe_PlayerRoom.h"

namespace NuTripe {

// The pointer goes into the vector, so it may dangle once the list grows or is replaced; ask again
// rather than keep it.
Member_House_Item* RoomDataSave::m_data() const {
    PlayerRoom* room = GetRoom.get();
    std::vector<Member_House_Item>* list = room ? room->records() : nullptr;
    return list && m_index < list->size() ? &(*list)[m_index] : nullptr;
}

void RoomDataSave::awake() {
    m_sr = getComponent<engine::SpriteRenderer>();
    if (transform()->childCount() > 0)
        EditArrow = transform()->child(0)->gameObject()->getComponent<engine::SpriteRenderer>();
}

void RoomDataSave::update() {
    engine::SpriteRenderer* arrow = EditArrow.get();
    if (!arrow) return;
    PlayerRoom* room = GetRoom.get();
    arrow->setEnabled(room && room->InEditMode);
    // Copied on each update, so the arrow follows a change in the piece's sorting: a piece at
    // order 7 puts its arrow at 8.
    if (engine::SpriteRenderer* own = m_sr.get()) {
        arrow->sortingLayerName = own->sortingLayerName;
        arrow->sortingOrder = own->sortingOrder + 1;
    }
}

void RoomDataSave::bind(engine::TypeBuilder<RoomDataSave>& type) {
    type.field("EditArrow", &RoomDataSave::EditArrow).field("m_sr", &RoomDataSave::m_sr);
}

}  // namespace NuTripe
