#pragma once
// ui_messageYesNoVer002: the yes/no box with caller actions ("ui/ui_messageYesNoVer002", on a
// ui_message panel): the caller writes Body and appends its Yes and No actions to the two
// event triggers; closing it is the caller's business.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_messageYesNoVer002 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_messageYesNoVer002>& type);

    engine::Ref<engine::Text> Body;
    engine::Ref<engine::EventTrigger> m_EventTrigger;
    engine::Ref<engine::EventTrigger> m_EventTrigger_No;
};
