#pragma once
// FCT_UpTitle (on the catalogue's title bar): its close control closes the gift catalogue.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class EventTrigger;
template <class T> class TypeBuilder;
}  // namespace engine

class FCT_UpTitle : public engine::Component {
public:
    static void bind(engine::TypeBuilder<FCT_UpTitle>& type);

    engine::Ref<engine::EventTrigger> Close;

    void CloseBut(engine::PointerEventData& data);

protected:
    void start() override;
};
