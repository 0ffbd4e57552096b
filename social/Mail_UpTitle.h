#pragma once
// Mail_UpTitle: the title bar of an older mail panel; a click on its close control slides the
// bar's parent window out (and it is destroyed).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class EventTrigger;
template <class T> class TypeBuilder;
}  // namespace engine

class Mail_UpTitle : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Mail_UpTitle>& type);

    engine::Ref<engine::EventTrigger> Close;

    void CloseBut();

protected:
    void start() override;
};
