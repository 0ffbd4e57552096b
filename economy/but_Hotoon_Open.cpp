/*
 * Chooses the picture once, at start: the Image on the same object replaces whatever Renderer
 * held, other flag values keep the existing sprite, and a later change of the flag is not
 * followed.
 */
#include "economy/but_Hotoon_Open.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"

void but_Hotoon_Open::start() {
    Renderer = getComponent<engine::Image>();
    const int flag = HubContext::member().mbr_gift2_order2;
    if (engine::Image* shown = Renderer.get(); shown && (flag == 0 || flag == 1)) shown->sprite = falseTotrue;
}

void but_Hotoon_Open::bind(engine::TypeBuilder<but_Hotoon_Open>& type) {
    type.field("Renderer", &but_Hotoon_Open::Renderer)
        .field("Option", &but_Hotoon_Open::Option)
        .field("falseTotrue", &but_Hotoon_Open::falseTotrue);
}
