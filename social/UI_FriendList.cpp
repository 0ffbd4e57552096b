/*
 * Shows the player's invitations and friends, and handles searching, inviting and opening the chat
 * or gift panels for a friend. Requests go to the server link, and its events come back to
 * OnQelEvent, which redraws the list or pops up a box from the static data exposed through port().
 * searchMode, set just before a search, decides which box the answer fills. Changes to friendships
 * are not applied to GetFriends here: a write or delete event asks the link for the list afresh,
 * and the GetMemberFriend event rebuilds the rows.
 */
#include "social/UI_FriendList.h"

#include <algorithm>

#include "creature/PlayerExe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "engine/core/Utf8.h"
#include "model/Member_Friend.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/UI_FriendListPort.h"
#include "social/GiftRecord.h"
#include "social/InviteYou.h"
#include "social/SendGift.h"
#include "social/SocialWidgets.h"
#include "social/UI_FriendChat.h"
#include "social/YourFriend.h"
#include "state/earth_sql.h"
#include "ui/BoxMsgJump.h"
#include "ui/lerp_move_ani_public.h"

// Holds links of every status, open invitations included, so readers filter by mf_status.
std::vector<Member_FriendInfo> UI_FriendList::GetFriends;
// One slot for the latest search result, shared by this list and the public chat window.
Member_DataInfo UI_FriendList::_SearchFriend;
std::vector<std::string> UI_FriendList::PlayerList;

namespace {

using E = Enum_QelEvent;

// The port gives out references to the statics themselves, so a redraw reads whatever was written
// through it without a copying step.
struct Holders : UI_FriendListPort {
    std::vector<std::string>& PlayerList() override { return UI_FriendList::PlayerList; }
    std::vector<Member_FriendInfo>& GetFriends() override { return UI_FriendList::GetFriends; }
    Member_DataInfo& _SearchFriend() override { return UI_FriendList::_SearchFriend; }
};

std::string levelText(const Member_DataInfo& m) { return "等級：" + std::to_string(PlayerExe::Player_Exe(m.mbr_exe)); }

}  // namespace

UI_FriendListPort& UI_FriendList::port() {
    static Holders holders;
    return holders;
}

void UI_FriendList::awake() {
    if (QelPhoton_Manager* l = social::link()) {
        engine::Ref<UI_FriendList> me(this);
        subscription_ = l->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string& t) {
            if (UI_FriendList* list = me.get()) list->OnQelEvent(e, s, t);
        });
    }
    InitFriendList();
}

void UI_FriendList::onDestroy() {
    if (QelPhoton_Manager* l = social::link(); l && subscription_) l->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

// A friendship is two rows, one seen from each side, with the ids swapped. When invite() passes
// Youinvite and invite, the other player's row gets the status that InitFriendList lists as an
// invitation, and only that row carries the message.
std::vector<Member_Friend> UI_FriendList::linkRows(const Guid& other, int ownStatus, int otherStatus,
                                                   const std::string& message) {
    Member_Friend own;
    own.mbr_gu_id = social::self().gu_id;
    own.mf_gu_id = other;
    own.mf_status = ownStatus;
    Member_Friend theirs;
    theirs.mbr_gu_id = other;
    theirs.mf_gu_id = social::self().gu_id;
    theirs.mf_status = otherStatus;
    theirs.mf_message = message;
    return {own, theirs};
}

// Only links with status friend_ count, so an invitation still open in either direction gives
// false.
bool UI_FriendList::isFriend(const Guid& member) {
    return std::any_of(GetFriends.begin(), GetFriends.end(), [&](const Member_FriendInfo& f) {
        return f.mf_status == static_cast<int>(FriendMode::friend_) && f.mf_gu_id == member;
    });
}

// Matches any status and gives the first hit, or null. The pointer goes into GetFriends and may
// dangle once that vector grows or is refilled, so it must not be kept across events.
Member_FriendInfo* UI_FriendList::rowOf(const std::string& memberId) {
    auto it = std::find_if(GetFriends.begin(), GetFriends.end(),
                           [&](const Member_FriendInfo& f) { return f.mf_mbr_id == memberId; });
    return it == GetFriends.end() ? nullptr : &*it;
}

// Shared with the public chat window; the caller passes its own object as the parent of the answer
// box. Both refusals return before anything is sent.
void UI_FriendList::invite(const Member_DataInfo& found, const std::string& message, engine::GameObject& boxParent) {
    if (isFriend(found.gu_id)) {
        social::messageBox(boxParent.transform(), "已是好友", false);
        return;
    }
    // An invitation to oneself would make a link with no other side.
    if (found.gu_id == social::self().gu_id) {
        social::messageBox(boxParent.transform(), "不能邀請自己", false);
        return;
    }
    if (QelPhoton_Manager* l = social::link())
        l->AddFriend(linkRows(found.gu_id, static_cast<int>(FriendMode::Youinvite),
                              static_cast<int>(FriendMode::invite), message),
                     found.mbr_id);
    social::messageBox(boxParent.transform(), "已送出交友邀請", false);
}

void UI_FriendList::SearchFriend() {
    if (engine::InputField* field = FriendID.get()) SearchFriend(field->text);
}

void UI_FriendList::SearchFriend(const std::string& ID) {
    // Set before the request, since the answer comes back as an event that carries no mode.
    searchMode = SearchMode::Search;
    if (QelPhoton_Manager* l = social::link()) l->SearchFriend(ID);
}

// Counts decoded code points, not bytes, so the cut cannot fall inside a multi-byte one: with
// limit 2, 好友A is 7 bytes but 3 code points and becomes 好友. A text within the limit is not written
// back, and a negative limit does nothing.
void UI_FriendList::TextCheck(int limit) {
    engine::InputField* field = FriendID.get();
    if (!field || limit < 0) return;
    const std::u32string wide = engine::decodeUtf8(field->text);
    if (wide.size() > static_cast<std::size_t>(limit))
        field->setText(engine::encodeUtf8(wide.substr(0, static_cast<std::size_t>(limit))));
}

// Invites whoever the latest search found, so a successful search has to come first.
void UI_FriendList::AddFriendBut() {
    invite(_SearchFriend, FriendText.get() ? FriendText->text : std::string(), *gameObject());
}

// Runs the same search as SearchFriend, but its answer fills GetFriendInfoBox, which also shows
// level and coins.
void UI_FriendList::ClickFriendHead(const std::string& ID) {
    searchMode = SearchMode::FriendInfo;
    if (QelPhoton_Manager* l = social::link()) l->SearchFriend(ID);
}

void UI_FriendList::ClickBreakFriend() {
    if (YourFriend* row = NowFriend.get()) row->Disagree();
}

// With main_canvas present, earth_sql::InsUI makes the window; otherwise it is made under Canvas
// here and placed before its slide is started. With neither canvas no chat opens.
void UI_FriendList::ChatButton(const Member_FriendInfo& info) {
    engine::GameObject* window = nullptr;
    if (engine::GameObject::find("main_canvas")) {
        window = earth_sql::InsUI(FriendChat, true);
    } else if (engine::GameObject* canvas = engine::GameObject::find("Canvas")) {
        auto prefab = engine::Resources::load<engine::Prefab>(FriendChat);
        window = prefab ? engine::instantiate(*prefab, canvas->transform()) : nullptr;
        if (window) {
            window->transform()->setLocalPosition({360, 0, 0});
            if (auto* slide = window->getComponent<lerp_move_ani_public>()) slide->set_go_move();
        }
    }
    // The chat picks its messages and title by FriendInfo in its start(), so the friend is handed
    // over as soon as the window is made.
    if (auto* chat = window ? window->getComponent<UI_FriendChat>() : nullptr) chat->FriendInfo = info;
}

// The gift box and the gift record each get the friend, and either may be missing without
// affecting the other.
void UI_FriendList::SendGiftButton(const Member_FriendInfo& info) {
    if (auto* box = SendGiftObj.get() ? SendGiftObj->getComponent<::SendGift>() : nullptr) {
        box->FriendInfo = info;
        if (engine::Text* t = box->Name.get()) t->text = info.mf_mbr_alias;
        if (engine::Text* t = box->ID.get()) t->text = "ID：" + info.mf_mbr_id;
        if (engine::Image* img = box->Img.get())
            img->sprite = engine::Resources::load<engine::Sprite>("HeadImg/" + info.mf_mbr_sys_img);
    }
    if (auto* record = getComponentInChildren<GiftRecord>(true)) record->member_Friend = info;
}

// Rebuilds all rows in two passes, so invitations come first whatever the order in GetFriends. The
// statuses friend_, invite, friend_ give the invitation, one copy of the _______ template, then
// the two friends. A link of another status, such as Youinvite, gets no row.
void UI_FriendList::InitFriendList() {
    engine::Transform* rows = FriendList.get() ? FriendList->transform() : nullptr;
    social::destroyChildren(rows);
    bool invitations = false;
    for (const Member_FriendInfo& f : GetFriends) {
        if (f.mf_status != static_cast<int>(FriendMode::invite)) continue;
        engine::GameObject* row = social::addRow(Invite.get(), rows);
        if (!row) continue;
        if (auto* invite = row->getComponent<InviteYou>()) invite->ID = f.mf_mbr_id;
        social::setSprite(*row, "Img", "HeadImg/" + f.mf_mbr_sys_img);
        social::setText(*row, "Name", f.mf_mbr_alias);
        social::setText(*row, "Message", f.mf_message);
        // Set only once a row was really made, so the label and the _______ row do not appear
        // without an invitation to go with them.
        invitations = true;
    }
    if (engine::GameObject* label = InviteText.get()) label->setActive(invitations);
    if (invitations) social::addRow(_______.get(), rows);
    for (const Member_FriendInfo& f : GetFriends) {
        if (f.mf_status != static_cast<int>(FriendMode::friend_)) continue;
        engine::GameObject* row = social::addRow(MyFriend.get(), rows);
        if (!row) continue;
        if (auto* mine = row->getComponent<YourFriend>()) mine->Get_FriendInfo = f;
        social::setSprite(*row, "Img", "HeadImg/" + f.mf_mbr_sys_img);
        social::setText(*row, "Name", f.mf_mbr_alias);
        // Only friends found in PlayerList are changed; the others keep the template's status text
        // and colour.
        if (std::find(PlayerList.begin(), PlayerList.end(), f.mf_mbr_id) != PlayerList.end()) {
            engine::Transform* status = row->transform()->find("Status");
            if (auto* text = status ? status->gameObject()->getComponent<engine::Text>() : nullptr) {
                text->text = "在線";
                text->color = OnlineColor;
            }
        }
    }
}

void UI_FriendList::popIn(const std::string& path, bool on) {
    engine::Transform* box = transform()->find(path);
    if (auto* jump = box ? box->gameObject()->getComponent<BoxMsgJump>() : nullptr) jump->JumpOut = on;
}

void UI_FriendList::OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string&) {
    switch (event) {
        case E::GetMemberData2: {
            if (status == Enum_EventStatus::Fail) return popIn("BlackMassk(Clone)/NoFind", true);
            if (status != Enum_EventStatus::Success) return;
            const Member_DataInfo& m = _SearchFriend;
            const char* box = searchMode == SearchMode::FriendInfo ? "GetFriendInfoBox" : "AddFriendBox";
            engine::Transform* t = transform()->find(box);
            if (!t) return;
            engine::GameObject& g = *t->gameObject();
            social::setSprite(g, "Image/Img", "HeadImg/" + m.mbr_sys_img);
            social::setText(g, "Image/Name", m.mbr_alias);
            social::setText(g, "Image/ID", "ID ： " + m.mbr_id);
            if (searchMode == SearchMode::FriendInfo) {
                social::setText(g, "Image/Lv", levelText(m));
                social::setText(g, "Image/Coin/Count", std::to_string(m.mbr_farm_coin));
            }
            return popIn(box, true);
        }
        case E::GetMemberFriend:
        // The online marks are set only while rows are built, so a change in who is online needs a
        // full rebuild too.
        case E::UpdateOnlinePlayer:
            return InitFriendList();
        case E::WriteMemberFriend:
        case E::DelMemberFriend:
            // This only requests the list; the rows stay as they are until GetMemberFriend
            // arrives.
            if (QelPhoton_Manager* l = social::link()) l->GetmemberFriend();
            return;
        default:
            return;
    }
}

// SearchFriend is overloaded, so a cast picks the version for each entry, and the one taking an id
// is registered as SearchFriendID. The registered names are plain strings that do not follow when
// a member is renamed.
void UI_FriendList::bind(engine::TypeBuilder<UI_FriendList>& type) {
    type.field("FriendID", &UI_FriendList::FriendID)
        .field("FriendText", &UI_FriendList::FriendText)
        .field("Invite", &UI_FriendList::Invite)
        .field("MyFriend", &UI_FriendList::MyFriend)
        .field("_______", &UI_FriendList::_______)
        .field("FriendList", &UI_FriendList::FriendList)
        .field("InviteText", &UI_FriendList::InviteText)
        .field("FriendChat", &UI_FriendList::FriendChat)
        .field("SendGiftObj", &UI_FriendList::SendGiftObj)
        .field("OnlineColor", &UI_FriendList::OnlineColor)
        .field("searchMode", &UI_FriendList::searchMode)
        .method("SearchFriend", static_cast<void (UI_FriendList::*)()>(&UI_FriendList::SearchFriend))
        .method("SearchFriendID",
                static_cast<void (UI_FriendList::*)(const std::string&)>(&UI_FriendList::SearchFriend))
        .method("TextCheck", &UI_FriendList::TextCheck)
        .method("AddFriendBut", &UI_FriendList::AddFriendBut)
        .method("ClickFriendHead", &UI_FriendList::ClickFriendHead)
        .method("ClickBreakFriend", &UI_FriendList::ClickBreakFriend)
        .method("InitFriendList", &UI_FriendList::InitFriendList);
}
