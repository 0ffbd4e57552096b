#pragma once
// DeadMessageByStarve (on "ui/DeadMessageByStarve"): the creature starved; the text is the
// panel's own. Its button opens the stage and lets the notice go; the new creature's card
// removes a notice still on screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class button_ani_public;

class DeadMessageByStarve : public engine::Component {
public:
    static void bind(engine::TypeBuilder<DeadMessageByStarve>& type);

    engine::Ref<button_ani_public> button_Ani;

    void ButtonPress();

protected:
    void start() override;

private:
    bool pressed_ = false;
};
