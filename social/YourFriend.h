#pragma once
// YourFriend: a friend's row of the friend list (chat, gift box, card, delete) with its badge
// of the friend's unread private messages.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Member_FriendInfo.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class YourFriend : public engine::Component {
public:
    static void bind(engine::TypeBuilder<YourFriend>& type);

    Member_FriendInfo Get_FriendInfo;
    engine::Ref<engine::GameObject> NotiCount;
    engine::Ref<engine::Text> CountText;

    void ChatButton();
    void SendGift();
    void ClickFriendHead();
    void Disagree();
    void NotiCheck();

protected:
    void start() override;
    void update() override { NotiCheck(); }
};
