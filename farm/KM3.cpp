/*
 * Looks up the backdrop port once on start, then sets the image's sprite from the current mode on
 * each update.
 */
#include "farm/KM3.h"

#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "farm/ports/background_judgePort.h"
#include "state/HubContext.h"

void KM3::start() { background = HubContext::portOn<background_judgePort>("Game_manager"); }

void KM3::update() {
    engine::Image* image = img.get();
    if (!image || !background) return;
    const int mode = background->NowMode();
    // A mode without a sprite keeps the last picture: with two sprites, mode 2 changes nothing.
    if (mode >= 0 && mode <= 2 && static_cast<std::size_t>(mode) < sprites.size()) image->sprite = sprites[mode];
}

void KM3::bind(engine::TypeBuilder<KM3>& type) { type.field("img", &KM3::img).field("sprites", &KM3::sprites); }
