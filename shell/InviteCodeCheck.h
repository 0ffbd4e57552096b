#pragma once
// InviteCodeCheck: the invitation-code prompt "obj/TeachPlayer/InviteCodeCheck" a new player
// meets before the tutorial. The question box asks whether the player has a code; the code
// box takes it. A code is checked for being given, not the player's own and naming a member;
// the reward itself is the server's: it answers the invitation record with the player's gold
// as kept after the grant, or refuses (a code already used, an own code, no such member).
// Every way out starts the tutorial.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/QelEventCallBack.h"

class InviteCodeCheckPort;
class ui_messageYesNoVer002;
namespace engine {
template <class T> class TypeBuilder;
class InputField;
}  // namespace engine

class InviteCodeCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<InviteCodeCheck>& type);

    static constexpr const char* kResource = "obj/TeachPlayer/InviteCodeCheck";
    static constexpr const char* kEmptyCode = "邀請碼為空！";
    static constexpr const char* kWrongCode = "邀請碼錯誤！";
    static constexpr const char* kPaid = "邀請碼輸入成功!\n已獲得10金幣";

    engine::Ref<ui_messageYesNoVer002> AskInvite;
    engine::Ref<ui_messageYesNoVer002> SendInviteCode;
    std::function<void()> NoInvite;
    // The code box's text input.
    engine::Ref<engine::InputField> Input;

    // The question box's controls.
    void YesButton();
    void NoButton();
    // The code box's yes: checks the entered code.
    void CheckCode();

    // The hub's offer: the prompt when the invitation campaign is on, the tutorial is not
    // finished, no code was used and the player is no guest.
    static InviteCodeCheckPort& port();
    static bool offered();
    // Started by the prompt's start action.
    void startWaiting();

protected:
    void onDestroy() override;

private:
    // The wait after the prompt appears, until no window of the open-window stack slides.
    engine::Routine waitForWindows();
    // The invitation record with the address the IP-echo service answers, when it is one.
    engine::Routine sendRecord(std::string ownerGuid);
    void onReport(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);
    // A notice; its button reopens the code box, or runs `then` when given.
    void notice(const std::string& text, std::function<void()> then = nullptr);
    void refuse();
    void unsubscribe();
    void openCodeBox(bool open);

    QelEventCallBack::Subscription subscription_ = 0;
    bool waitingForRecord_ = false;
};
