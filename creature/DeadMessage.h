#pragma once
// DeadMessage (on "ui/BattleDeadMessage"): the creature fell in a pest raid. It tells where, the
// health the raid took and the pest; its button stays pressed while a battle report or message
// is on screen. Pressed, it opens the stage, deletes the raid on the device and the server and
// goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "farm/ports/DeadMessagePort.h"
#include "model/Member_Farm_Event.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class button_ani_public;

class DeadMessage : public engine::Component, public DeadMessagePort {
public:
    static void bind(engine::TypeBuilder<DeadMessage>& type);

    Member_Farm_Event BattleInfo;
    engine::Ref<engine::Text> GetText;
    engine::Ref<button_ani_public> button_;
    bool AlreadyClick = false;

    void setBattleInfo(const Member_Farm_Event& raid) override;
    void ButtonClick();

protected:
    void start() override;
    void update() override;

private:
    void writeText();
};
