#pragma once
// ScrectCodeBut: the access-code box of the hidden switch. The hidden button opens it; its
// confirm control sends what the player typed, and the server decides: an accepted code has
// switched the hidden features on in the member record, which the restart downloads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
class InputField;
}  // namespace engine

class ScrectCodeBut : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ScrectCodeBut>& type);

    static constexpr const char* kOpened = "功能已開啟\n將重新啟動遊戲";
    // The scene box's confirm action that logs out and restarts.
    static constexpr int kRestart = 7;

    engine::Ref<engine::InputField> Input;

    void Open();
    // The confirm control: sends the code; blocks until the server answers.
    void SendCode();
    void Close();
};
