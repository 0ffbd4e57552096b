#pragma once
// ship_Desc (on the notice "Message/ship_Desc"): the gift's shipping text shown before the
// conversion dialog; its button goes on to the dialog of the card that opened it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class SubGiftInfo;

class ship_Desc : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ship_Desc>& type);

    engine::Ref<SubGiftInfo> GetSubGiftInfo;

    void ButtonCLick();
};
