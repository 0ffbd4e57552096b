/*
 * Answers a friend invitation from a row that holds just the inviter's member id. Both answers
 * look the record up through UI_FriendList::rowOf at the moment they are carried out and hand it
 * to the QelPhoton_Manager. Without a record or a link they do nothing.
 */
#include "social/InviteYou.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/Member_Friend.h"
#include "net/QelPhoton_Manager.h"
#include "social/SocialWidgets.h"
#include "social/UI_FriendList.h"

namespace {

constexpr int kFriend = static_cast<int>(UI_FriendList::FriendMode::friend_);

}  // namespace

void InviteYou::Agree() {
    // The rows were replaced since this row was built: nothing to answer; the list is rebuilt.
    const Member_FriendInfo* row = UI_FriendList::rowOf(ID);
    QelPhoton_Manager* l = social::link();
    if (!row || !l) return;
    l->AddFriend(UI_FriendList::linkRows(row->mf_gu_id, kFriend, kFriend, std::string()), row->mf_mbr_id);
}

void InviteYou::Disagree() {
    auto* panel = getComponentInParent<UI_FriendList>();
    if (!panel) return;
    // The id is copied because the box's callback runs later, when this row may already have been
    // replaced, so the callback must not use this.
    const std::string id = ID;
    social::messageBox(panel->transform(), "確認要殘忍拒絕嗎？", true, [id] {
        const Member_FriendInfo* row = UI_FriendList::rowOf(id);
        QelPhoton_Manager* l = social::link();
        if (!row || !l) return;
        l->DelFriend(UI_FriendList::linkRows(row->mf_gu_id, kFriend, kFriend, std::string()), row->mf_mbr_id);
    });
}

void InviteYou::bind(engine::TypeBuilder<InviteYou>& type) {
    type.field("ID", &InviteYou::ID).method("Agree", &InviteYou::Agree).method("Disagree", &InviteYou::Disagree);
}
