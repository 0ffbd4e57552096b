#pragma once
// UI_FriendList ("ui/UI_FriendList"): finding members by id, invitations sent and answered,
// the friend rows with their online marks, a friend's card, and the ways into a friend's
// private chat and gift box. The rows, the last search and the players online are static,
// filled by the server link, and read by the badges, the chat and the large chat window.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"
#include "model/Member_DataInfo.h"
#include "model/Member_FriendInfo.h"
#include "net/QelEventCallBack.h"

namespace engine {
class GameObject;
class InputField;
template <class T> class TypeBuilder;
}  // namespace engine
class UI_FriendListPort;
class YourFriend;
struct Member_Friend;

class UI_FriendList : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_FriendList>& type);

    // `friend` is a keyword here: the friend status is `friend_`.
    enum class FriendMode { Youinvite = 0, friend_ = 1, invite = 2 };
    enum class SearchMode { Search = 0, FriendInfo = 1 };

    static std::vector<Member_FriendInfo> GetFriends;
    static Member_DataInfo _SearchFriend;
    static std::vector<std::string> PlayerList;

    engine::Ref<engine::InputField> FriendID;
    engine::Ref<engine::InputField> FriendText;
    engine::Ref<engine::GameObject> Invite;
    engine::Ref<engine::GameObject> MyFriend;
    engine::Ref<engine::GameObject> _______;
    engine::Ref<engine::GameObject> FriendList;
    engine::Ref<engine::GameObject> InviteText;
    std::string FriendChat = "ui/UI_FriendChat";
    engine::Ref<engine::GameObject> SendGiftObj;
    engine::Color OnlineColor = engine::Color::fromBytes(60, 170, 60);
    SearchMode searchMode = SearchMode::Search;
    engine::Ref<YourFriend> NowFriend;

    void SearchFriend();
    void SearchFriend(const std::string& ID);
    void TextCheck(int limit);
    void AddFriendBut();
    void ClickFriendHead(const std::string& ID);
    void ClickBreakFriend();
    void ChatButton(const Member_FriendInfo& info);
    void SendGiftButton(const Member_FriendInfo& info);
    void InitFriendList();
    void OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);

    // The two rows of a link, the own side first.
    static std::vector<Member_Friend> linkRows(const Guid& other, int ownStatus, int otherStatus,
                                               const std::string& message);
    // A row of GetFriends with status 1 for this member GUID.
    static bool isFriend(const Guid& member);
    // The first row of GetFriends with this member id, or null.
    static Member_FriendInfo* rowOf(const std::string& memberId);
    // Sends the invitation to `found` with its message; "已是好友" instead when already friends.
    // The box that tells the player goes under `boxParent`.
    static void invite(const Member_DataInfo& found, const std::string& message, engine::GameObject& boxParent);

    // What the server link fills.
    static UI_FriendListPort& port();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void popIn(const std::string& path, bool on);
    QelEventCallBack::Subscription subscription_ = 0;
};
