/*
 * Clears static values in five classes, since statics outlive the scene that set them.
 */
#include "ui/UiStatics.h"

#include "ui/SoundManager.h"
#include "ui/animation_evnt.h"
#include "ui/ports/RayCastCheckPort.h"
#include "ui/save_last_ui.h"
#include "ui/text_typewriter.h"

namespace ui {

void resetStatics() {
    save_last_ui::reset();
    SoundManager::m_soundmanager.reset();
    // close_nubu_rota_rota sets this to true.
    text_typewriter::breakk = false;
    RayCastCheckPort::GetClose = nullptr;
    RayCastCheckPort::GetOpen = nullptr;
    animation_evnt::neighbours = {};
}

}  // namespace ui
