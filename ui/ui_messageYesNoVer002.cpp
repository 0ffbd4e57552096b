/*
 * Registers the box's text and its two event triggers by name; the box runs no action itself.
 */
#include "ui/ui_messageYesNoVer002.h"

#include "engine/core/Registry.h"

void ui_messageYesNoVer002::bind(engine::TypeBuilder<ui_messageYesNoVer002>& type) {
    type.field("Body", &ui_messageYesNoVer002::Body)
        .field("m_EventTrigger", &ui_messageYesNoVer002::m_EventTrigger)
        .field("m_EventTrigger_No", &ui_messageYesNoVer002::m_EventTrigger_No);
}
