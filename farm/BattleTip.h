#pragma once
// BattleTip: the tip shown on a farm other than the raided one ("ui/BattleTip", a sliding
// window): the creature defended fruit on a named farm, with an arrow that loads that farm's
// scene, where its own check reports the fight.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm_Event.h"

namespace engine {
template <class T> class TypeBuilder;
}

class BattleTip : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BattleTip>& type);

    Member_Farm_Event Get_Event;
    engine::Ref<engine::Text> text;
    std::string Mf_Name;
    std::string MF_Code;
    engine::Ref<engine::Image> Mask;

    void CloseMask();
    void TouchArrow();

protected:
    void start() override;

private:
    engine::Routine loadFarm();
    bool leaving_ = false;
};
