#pragma once
// solt3x3UI: the slot machine's entry button on the farm screen. It keeps at most one live panel;
// connected to the production game server it hides itself, so players reach the machine only
// through a system mail's work code there.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class ChatBox;

class solt3x3UI : public engine::Component {
public:
    static void bind(engine::TypeBuilder<solt3x3UI>& type);

    std::string Solt3x3 = "Work/solt3x3";  // the panel's resource path
    engine::Ref<engine::GameObject> InsSolt3x3;
    engine::Vector3 O_Pos;
    engine::Vector3 NextPos;
    float Speed = 0.2f;
    engine::Ref<ChatBox> GetChat;  // the farm screen's public chat box

    void Click();
    // One step of the way toward NextPos while the chat box is open, else back toward O_Pos
    // (no caller of the game's: the button stays where it is).
    void ChatBoxCheck();

protected:
    void start() override;
};
