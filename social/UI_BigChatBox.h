#pragma once
// UI_BigChatBox ("ui/UI_BigChatBox"): the public channel with names and times, where lines are
// written and sent; another player's line invites its speaker as a friend. On iOS the window
// rises above the on-screen keyboard while the player types.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Chat_PublicInfo.h"
#include "net/QelEventCallBack.h"

namespace engine {
class GameObject;
class InputField;
template <class T> class TypeBuilder;
}  // namespace engine
class BoxMsgJump;
class OtherSay;

class UI_BigChatBox : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_BigChatBox>& type);

    engine::Ref<engine::InputField> InputText;
    engine::Ref<engine::GameObject> TextView;
    engine::Ref<engine::GameObject> OtherSay;
    engine::Ref<engine::GameObject> PlayerSay;
    engine::Ref<BoxMsgJump> AddFriendBox;
    engine::Ref<engine::GameObject> LoadingUI;
    engine::Ref<::OtherSay> GetOtherSay;

    void SendChatText();
    void AddFriendBut();
    void OpenKeyBoard();
    void CallAddFriend(::OtherSay& row);
    void OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void addRow(const Chat_PublicInfo& line);
    QelEventCallBack::Subscription subscription_ = 0;
};
