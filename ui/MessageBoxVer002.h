#pragma once
// MessageBoxVer002: the caller box ("Message/MessageBoxVer002"), created under the caller's
// own object. It wraps itself in a copy of its dimming layer, shows ShowText, and runs the
// OK action the caller appended to ButtonTrigger; its buttons call CancelBut().
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "ui/BoxMsgJump.h"

namespace engine {
template <class T> class TypeBuilder;
}

class MessageBoxVer002 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MessageBoxVer002>& type);

    std::string ShowText;
    engine::Ref<engine::Text> GetText;
    engine::Ref<engine::GameObject> Cancel;
    engine::Ref<engine::EventTrigger> ButtonTrigger;
    engine::Ref<engine::GameObject> BlackMassk;
    engine::Ref<engine::GameObject> ColonObj;
    engine::Ref<BoxMsgJump> GetBoxMsg;

    void CancelBut();

protected:
    void start() override;
    void update() override;
};
