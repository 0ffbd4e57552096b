/*
 * Polls InEditMode of the current PlayerRoom on each update to show or hide the image and texts;
 * Click clears that flag, and the next update hides them.
 */
#include "social/NuTripe_Save.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/NuTripe_PlayerRoom.h"

namespace NuTripe {

void Save::update() {
    const PlayerRoom* room = PlayerRoom::m_PlayerRoom.get();
    const bool shown = room && room->InEditMode;
    // Only the drawing parts are switched off, so this component goes on updating and can show
    // them again.
    if (engine::Image* image = GetImage.get()) image->setEnabled(shown);
    for (const auto& text : GetText)
        if (engine::Text* t = text.get()) t->setEnabled(shown);
}

void Save::Click() {
    if (PlayerRoom* room = PlayerRoom::m_PlayerRoom.get()) room->InEditMode = false;
}

void Save::bind(engine::TypeBuilder<Save>& type) {
    type.field("GetImage", &Save::GetImage).field("GetText", &Save::GetText).method("Click", &Save::Click);
}

}  // namespace NuTripe
