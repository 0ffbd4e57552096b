#pragma once
// NuTripe.CanvasEvent: the village canvas's controls: into the village, home to the last farm,
// to the runner, and the speech line sent from the text field.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class InputField;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class CanvasEvent : public engine::Component {
public:
    static void bind(engine::TypeBuilder<CanvasEvent>& type);

    static constexpr const char* kRunner = "3RunRun";
    static constexpr const char* kHousePanel = "NutribeObj/UpdateHomeUI";

    // The open house upgrade panel; empty while none is open.
    engine::Ref<engine::GameObject> HouseUI;
    // The speech field of the send control (data can only name it as a field).
    engine::Ref<engine::InputField> SendInput;

    void ClickNuTribe();
    void ClickLeave();
    void ClickExplore();
    // Opens the house upgrade panel unless one is open.
    void UI_UpdateHouse();
    // Sends the field's text (cleared) as the own avatar's speech to everyone in the room.
    void ClickSendMessage(engine::InputField* input);
    void ClickSendMessage();
};

}  // namespace NuTripe
