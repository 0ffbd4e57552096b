#pragma once
// UI_BellyOverSize (on the notice "ui/UI_BellyOverSize"): the belly is full. As a pop-up it
// stays until closed; inside the creature stage it shows exactly while the belly has no
// space, and once hidden stays so until the stage opens again. Its expand button opens the
// belly expansion.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class button_ani_public;

class UI_BellyOverSize : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_BellyOverSize>& type);

    engine::Ref<button_ani_public> Button;
    engine::Ref<engine::GameObject> Hand;

    void Close();
    void OpenBellySize();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine settleButton();
    void followBelly();
};
