/*
 * Forwards a friend row's buttons to the `UI_FriendList` found among its parents, passing the
 * row's own `Get_FriendInfo`; without such a parent the buttons do nothing. The unread badge works
 * apart from the panel: `update` recounts it every frame from the shared
 * `UI_FriendChat::friendChats`.
 */
#include "social/YourFriend.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "model/Member_Friend.h"
#include "net/QelPhoton_Manager.h"
#include "social/SendGift.h"
#include "social/SocialWidgets.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"
#include "ui/BoxMsgJump.h"

void YourFriend::start() {
    if (engine::GameObject* badge = NotiCount.get()) CountText = badge->getComponentInChildren<engine::Text>(true);
}

void YourFriend::NotiCheck() {
    // Matches on the sender, so the player's own messages to this friend are not counted.
    const auto n = std::count_if(
        UI_FriendChat::friendChats.begin(), UI_FriendChat::friendChats.end(),
        [&](const Chat_PrivateInfo& m) { return !m.Read && m.From_MemberID == Get_FriendInfo.mf_mbr_id; });
    engine::GameObject* badge = NotiCount.get();
    if (!badge) return;
    // At zero the old number stays in the text, since the badge is hidden anyway.
    if (n > 0)
        if (engine::Text* t = CountText.get()) t->text = std::to_string(n);
    badge->setActive(n > 0);
}

void YourFriend::ChatButton() {
    if (auto* panel = getComponentInParent<UI_FriendList>()) panel->ChatButton(Get_FriendInfo);
}

void YourFriend::SendGift() {
    auto* panel = getComponentInParent<UI_FriendList>();
    if (!panel) return;
    panel->SendGiftButton(Get_FriendInfo);
    // Read after `SendGiftButton`, so it is the box the panel holds once that call has returned.
    engine::GameObject* box = panel->SendGiftObj.get();
    if (auto* jump = box ? box->getComponent<BoxMsgJump>() : nullptr) jump->JumpOut = true;
}

void YourFriend::ClickFriendHead() {
    auto* panel = getComponentInParent<UI_FriendList>();
    if (!panel) return;
    panel->ClickFriendHead(Get_FriendInfo.mf_mbr_id);
    panel->NowFriend = this;
}

void YourFriend::Disagree() {
    auto* panel = getComponentInParent<UI_FriendList>();
    if (!panel) return;
    // The answer comes later, when this row or the panel may be gone. The callback therefore takes
    // a copy of the friend's data and a `Ref` to the panel, and does not use `this`.
    const Member_FriendInfo info = Get_FriendInfo;
    engine::Ref<UI_FriendList> list(panel);
    social::messageBox(panel->transform(), "確認要刪除好友嗎？", true, [info, list] {
        constexpr int kFriend = static_cast<int>(UI_FriendList::FriendMode::friend_);
        if (QelPhoton_Manager* l = social::link())
            l->DelFriend(UI_FriendList::linkRows(info.mf_gu_id, kFriend, kFriend, std::string()), info.mf_mbr_id);
        // The card is told to close even when there was no server link to send the deletion
        // through.
        UI_FriendList* owner = list.get();
        engine::Transform* card = owner ? owner->transform()->find("GetFriendInfoBox") : nullptr;
        if (auto* jump = card ? card->gameObject()->getComponent<BoxMsgJump>() : nullptr) jump->JumpOut = false;
    });
}

void YourFriend::bind(engine::TypeBuilder<YourFriend>& type) {
    type.field("NotiCount", &YourFriend::NotiCount)
        .method("ChatButton", &YourFriend::ChatButton)
        .method("SendGift", &YourFriend::SendGift)
        .method("ClickFriendHead", &YourFriend::ClickFriendHead)
        .method("Disagree", &YourFriend::Disagree);
}
