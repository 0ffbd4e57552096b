#pragma once
// UI_FriendChat ("ui/UI_FriendChat"): the private chat with one friend. It shows the
// conversation's messages, marks them read in memory and in the history file, follows new
// ones every frame and tells the player when the friend is offline. Every private message of
// the run is static, filled by the server link.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Chat_PrivateInfo.h"
#include "model/Member_FriendInfo.h"
#include "net/QelEventCallBack.h"

namespace engine {
class GameObject;
class InputField;
template <class T> class TypeBuilder;
}  // namespace engine
class UI_FriendChatPort;

class UI_FriendChat : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_FriendChat>& type);

    static constexpr const char* kOffline = "此玩家已離線，無法發送訊息";

    static std::vector<Chat_PrivateInfo> friendChats;

    Member_FriendInfo FriendInfo;
    engine::Ref<engine::InputField> InputText;
    engine::Ref<engine::GameObject> TextView;
    engine::Ref<engine::GameObject> OtherSay;
    engine::Ref<engine::GameObject> PlayerSay;
    engine::Ref<engine::GameObject> Title;
    std::size_t ChatCount = 0;

    void SendChatText();
    void InputIDEdit() {}
    void OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);
    // Every record of the history file between the player and `friendId` marked read; nothing
    // when there is no file. The file is rewritten whole through a temporary file.
    static void rewriteReadMarks(const std::string& friendId);

    // What the server link fills.
    static UI_FriendChatPort& port();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // A row for a message of this conversation (marked read); false for any other message.
    bool show(Chat_PrivateInfo& message);
    QelEventCallBack::Subscription subscription_ = 0;
};
