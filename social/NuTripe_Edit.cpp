/*
 * Recomputes the image's visibility on each update from the current PlayerRoom, so EditItem only
 * has to set InEditMode. Only the image is switched, not its object, so update keeps running and
 * can show it again.
 */
#include "social/NuTripe_Edit.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "social/NuTripe_PlayerRoom.h"

namespace NuTripe {

void Edit::update() {
    const PlayerRoom* room = PlayerRoom::m_PlayerRoom.get();
    if (engine::Image* image = GetImage.get())
        image->setEnabled(room && !room->InEditMode && room->RoomMode == PlayerRoom::Mode::MyRoom);
}

void Edit::EditItem() {
    if (PlayerRoom* room = PlayerRoom::m_PlayerRoom.get()) room->InEditMode = true;
}

void Edit::bind(engine::TypeBuilder<Edit>& type) {
    type.field("GetImage", &Edit::GetImage).method("EditItem", &Edit::EditItem);
}

}  // namespace NuTripe
