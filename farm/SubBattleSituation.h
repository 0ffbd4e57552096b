#pragma once
// SubBattleSituation: one page of the battle page panel: the fight's number, its prizes and
// the fruit it cost. The panel fills the texts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SubBattleSituation : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SubBattleSituation>& type);

    engine::Ref<engine::Text> NumBer;
    engine::Ref<engine::Text> GetProp;
    engine::Ref<engine::Text> ReduceFruit;
};
